/*
 * Mounts a folder of Emscripten's in-memory file system on IndexedDB through IDBFS and copies it
 * both ways with FS.syncfs. The C++ methods are thin calls into page functions that share one
 * state object, created by Mount(). Until the first load ends, both sync calls do nothing, so a
 * half-loaded folder is never copied over the stored one.
 */
#include "engine/platform/browser/BrowserStorage.h"

#include <emscripten.h>

// The page side keeps its state on Module.zandrelStorage; the page's script (shell) shows the
// message element when the browser refuses to keep what the game writes.
EM_JS(void, zandrel_storage_mount, (const char* folderText), {
    var folder = UTF8ToString(folderText);
    var state = Module.zandrelStorage = {folder : folder, ready : false, busy : false, again : false,
                                         stamp : "", warned : false, copies : 0};
    state.fail = function(error) {
        console.error('zandrel: the browser would not keep the saved game: ' + error);
        // Each failure is logged, but the page is told once. The flag also ends the copying in
        // SyncIfChanged(), while SyncNow() still tries.
        if (state.warned) return;
        state.warned = true;
        if (Module.zandrelShowStorageProblem) Module.zandrelShowStorageProblem(String(error));
    };
    // What the folder holds, as names, sizes and the stamps MEMFS puts on every write: any
    // change, a deleted file included, changes this text.
    state.latest = function() {
        var parts = [];
        var walk = function(path) {
            var names;
            try { names = FS.readdir(path); } catch (e) { return; }
            for (var i = 0; i < names.length; ++i) {
                if (names[i] === '.' || names[i] === '..') continue;
                var child = path + '/' + names[i];
                var stat = FS.stat(child);
                parts.push(child + ':' + stat.size + ':' + stat.mtime.getTime());
                if (FS.isDir(stat.mode)) walk(child);
            }
        };
        walk(folder);
        return parts.join('|');
    };
    state.sync = function() {
        // One copy runs at a time. Requests made meanwhile fold into one: three calls during a
        // copy lead to a single further copy when it ends.
        if (state.busy) { state.again = true; return; }
        state.busy = true;
        // Taken before the copy starts, so a file written while it runs differs from the stamp and
        // is copied next time.
        state.stamp = state.latest();
        FS.syncfs(false, function(error) {
            state.busy = false;
            if (error) state.fail(error);
            else state.copies++;
            if (state.again) { state.again = false; state.sync(); }
        });
    };
    try { FS.mkdir(folder); } catch (e) {}
    try {
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        state.fail(e);
        // Ready even without the mount, or a caller waiting on Ready() would wait forever.
        state.ready = true;
        return;
    }
    FS.syncfs(true, function(error) {
        if (error) state.fail(error);
        // The files just loaded become the baseline, otherwise they would count as a change.
        state.stamp = state.latest();
        state.ready = true;
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function() {});
});

EM_JS(int, zandrel_storage_ready, (), { return Module.zandrelStorage && Module.zandrelStorage.ready ? 1 : 0; });

EM_JS(void, zandrel_storage_sync_if_changed, (), {
    var state = Module.zandrelStorage;
    if (!state || !state.ready || state.warned) return;
    if (state.latest() !== state.stamp) state.sync();
});

EM_JS(void, zandrel_storage_sync_now, (), {
    var state = Module.zandrelStorage;
    if (state && state.ready) state.sync();
});

namespace engine {

void BrowserStorage::Mount(const std::string& folder) {
    zandrel_storage_mount(folder.c_str());
}

bool BrowserStorage::Ready() {
    return zandrel_storage_ready() != 0;
}

void BrowserStorage::SyncIfChanged() {
    zandrel_storage_sync_if_changed();
}

void BrowserStorage::SyncNow() {
    zandrel_storage_sync_now();
}

}  // namespace engine
