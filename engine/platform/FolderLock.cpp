/*
 * Takes a non-blocking exclusive flock on a file in the folder and holds it through the open
 * descriptor until destruction.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A failure here is not checked, because the open below then fails and gives the reason.
    fs::create_directories(folder, ec);
    const std::string file = (fs::path(folder) / "quillmoor.lock").string();
    // O_NOFOLLOW refuses a symbolic link as the lock file; O_CLOEXEC keeps a program started with
    // exec from inheriting the descriptor, and the lock with it.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    int result;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        outcome_ = Outcome::Held;
    } else if (errno == EWOULDBLOCK) {
        outcome_ = Outcome::InUse;
    } else {
        error_ = std::strerror(errno);
    }
}

FolderLock::~FolderLock() {
    // Closing drops the lock; the file stays, as removing it would race a starting program.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
