#pragma once
// FolderLock: an exclusive hold on a folder for as long as the object lives, so two programs
// never share one data folder. The hold is an advisory lock (flock) on a lock file inside it;
// the system drops it when the process ends, however it ends, so a killed run never leaves
// the folder locked.
#include <string>

namespace engine {

class FolderLock {
public:
    enum class Outcome { Held, InUse, Failed };

    // Creates the folder when needed and tries the lock once, without waiting.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return outcome_; }
    // Why the lock could not be taken (Failed): the system's words.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Failed;
    std::string error_;
};

}  // namespace engine
