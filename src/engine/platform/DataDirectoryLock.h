#pragma once
// Holds the data folder for one copy of the game, so that a second copy started on the same
// folder stops instead of silently writing over the first one's progress. The lock is an
// flock on a file in the folder: the system drops it when the holder ends, even by a kill,
// so a crashed game never leaves the folder locked.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class DataDirectoryLock {
  public:
    static constexpr const char* kFileName = "zandrel.lock";

    enum class Outcome { Held, HeldElsewhere, Unavailable };
    // Held: this copy owns the folder. HeldElsewhere: another copy does. Unavailable: the folder
    // or its lock file cannot be made (the store will then live in memory and write nothing).
    static DataDirectoryLock Acquire(const std::filesystem::path& dataDir);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    Outcome outcome() const { return outcome_; }
    const std::string& problem() const { return problem_; }

  private:
    DataDirectoryLock(int descriptor, Outcome outcome, std::string problem);
    void Release();

    int descriptor_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string problem_;
};

}  // namespace engine
