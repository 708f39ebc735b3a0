/*
 * Takes an exclusive flock on a file in the data folder and ties it to the life of one object.
 * Acquire reports through an outcome and a readable problem instead of throwing on a failed open
 * or lock. The open descriptor is the lock itself: moves hand it on, and Release closes it.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

DataDirectoryLock DataDirectoryLock::Acquire(const std::filesystem::path& dataDir) {
    std::error_code error;
    // The error is not examined here, because a folder that could not be made shows up as a failed
    // open below.
    std::filesystem::create_directories(dataDir, error);
    const std::filesystem::path file = dataDir / kFileName;
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return {-1, Outcome::Unavailable, "cannot open " + file.string() + ": " + std::strerror(errno)};
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other holder to end.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int cause = errno;
        ::close(descriptor);
        if (cause == EWOULDBLOCK)
            return {-1, Outcome::HeldElsewhere,
                    "another copy of the game is using the data folder " + dataDir.string()};
        return {-1, Outcome::Unavailable, "cannot lock " + file.string() + ": " + std::strerror(cause)};
    }
    return {descriptor, Outcome::Held, {}};
}

DataDirectoryLock::DataDirectoryLock(int descriptor, Outcome outcome, std::string problem)
    : descriptor_(descriptor), outcome_(outcome), problem_(std::move(problem)) {}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      outcome_(other.outcome_),
      problem_(std::move(other.problem_)) {}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far must go before its descriptor is overwritten, or it would stay open
        // with no owner.
        Release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        outcome_ = other.outcome_;
        problem_ = std::move(other.problem_);
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    Release();
}

void DataDirectoryLock::Release() {
    // Closing the only descriptor of the open file drops the flock.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
}

}  // namespace engine
