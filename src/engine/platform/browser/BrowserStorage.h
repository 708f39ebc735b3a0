#pragma once
// The saved game in the browser: a folder of the page's file system kept in IndexedDB. Mount()
// loads what an earlier visit left there; from then on every change to the folder is copied
// back after the frame that made it (and at once when the page goes hidden). Storage that is
// full or refused shows the player one message and the game plays on.
#include <string>

namespace engine {

class BrowserStorage {
  public:
    // Starts loading the folder's copy; Ready() turns true when it has arrived (or failed,
    // in which case the folder starts empty).
    static void Mount(const std::string& folder);
    static bool Ready();
    // Copies the folder to IndexedDB when anything in it changed since the last copy.
    static void SyncIfChanged();
    // Copies now, whatever changed (the page is going away or to the background).
    static void SyncNow();
};

}  // namespace engine
