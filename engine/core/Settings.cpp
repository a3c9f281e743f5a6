#include "engine/core/Settings.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A store is a few kilobytes; anything past this is not one.
constexpr size_t MaxFileBytes = 4 * 1024 * 1024;
constexpr const char* TemporaryInfix = ".tmp.";

struct Store {
    std::map<std::string, int, std::less<>> values;
    std::string path;  // empty: in memory only
    // The file is there but could not be read or kept aside: never write over it.
    bool leftAlone = false;
    bool dirty = false;
    bool failureLogged = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string SystemError() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Creates `name` afresh, never through a link and never over an existing file, and writes
// `text` to the disk. False with errno set when it cannot (EEXIST: the name is taken).
bool WriteNewFile(const std::string& name, const std::string& text, std::string& error) {
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError();
        return false;
    }
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = SystemError();
    ::close(fd);
    if (!ok) ::unlink(name.c_str());
    return ok;
}

// A temporary of this process only, so two writers never share one.
std::string WriteTemporary(const std::string& path, const std::string& text, std::string& error) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path + TemporaryInfix + std::to_string(::getpid()) + "." +
                                 std::to_string(++counter);
        if (WriteNewFile(name, text, error)) return name;
        if (errno != EEXIST) return "";
    }
    return "";
}

void SyncFolderOf(const std::string& path) {
    const std::string directory = fs::path(path).parent_path().string();
    const int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Write a sibling temporary, flush it to the disk, then rename it over the file: readers see
// either the whole old file or the whole new one.
bool ReplaceAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = WriteTemporary(path, text, error);
    if (temporary.empty()) return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError();
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    SyncFolderOf(path);
    return true;
}

// Temporaries left by writers that were killed before their rename.
void RemoveStaleTemporaries(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + TemporaryInfix;
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

std::string DamagedName(const std::string& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::string name = path + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec) && !ec; ++n) {
        name = path + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return name;
}

void LeaveAlone(Store& store, const std::string& problem) {
    Log::Error("Settings file " + store.path + " " + problem +
               "; progress is kept in memory and the file is left as it is");
    store.values.clear();
    store.leftAlone = true;
}

void KeepDamagedFile(Store& store, const std::string& reason) {
    const std::string aside = DamagedName(store.path);
    std::error_code ec;
    fs::rename(store.path, aside, ec);
    if (ec) {
        return LeaveAlone(store, "is damaged (" + reason + ") and could not be moved aside (" +
                                     ec.message() + ")");
    }
    Log::Warning("Settings file " + store.path + " is damaged (" + reason + "); kept it as " +
                 aside + " and started from defaults");
}

// The file loaded but lost something on the way: the next save would drop it for good, so a
// copy of the original goes aside first.
void KeepCopy(Store& store, const std::string& text, const std::string& reason) {
    const std::string aside = DamagedName(store.path);
    std::string error;
    if (!WriteNewFile(aside, text, error)) {
        return LeaveAlone(store, "lost " + reason + " and could not be copied aside (" + error + ")");
    }
    Log::Warning("Settings file " + store.path + " lost " + reason + "; kept the original as " +
                 aside);
}

bool IsStoredInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    const auto v = value.get<int64_t>();
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT32_MAX)) return false;
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// A value as the log names it: a list or an object by its kind only, since writing one out
// recurses once a level and a damaged file may nest deeper than the stack allows.
std::string Described(const nlohmann::json& value) {
    return value.is_structured() ? std::string("an ") + value.type_name() : Excerpt(value.dump());
}

// A link is followed once, here: saves then replace its target, not the link.
bool FollowLink(Store& store) {
    struct stat info {};
    if (::lstat(store.path.c_str(), &info) != 0) {
        if (errno == ENOENT) return true;
        LeaveAlone(store, "could not be examined (" + SystemError() + ")");
        return false;
    }
    if (!S_ISLNK(info.st_mode)) return true;
    char* target = ::realpath(store.path.c_str(), nullptr);
    if (!target) {
        LeaveAlone(store, "is a link that cannot be followed (" + SystemError() + ")");
        return false;
    }
    Log::Info("Settings file " + store.path + " is a link; using " + target);
    store.path = target;
    std::free(target);
    return true;
}

enum class Reading { Absent, Read, TooLarge, Failed };

// The file's bytes: a regular file only (a FIFO or a device would block or never end) and at
// most MaxFileBytes of it.
Reading ReadFile(Store& store, std::string& text) {
    const int fd = ::open(store.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Reading::Absent;
        LeaveAlone(store, "could not be read (" + SystemError() + ")");
        return Reading::Failed;
    }
    struct stat info {};
    Reading result = Reading::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        LeaveAlone(store, "is not a regular file");
        result = Reading::Failed;
    }
    char buffer[65536];
    while (result == Reading::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            LeaveAlone(store, "could not be read (" + SystemError() + ")");
            result = Reading::Failed;
        } else if (n == 0) {
            break;
        } else if (text.size() + static_cast<size_t>(n) > MaxFileBytes) {
            result = Reading::TooLarge;
        } else {
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return result;
}

void Load(Store& store) {
    if (!FollowLink(store)) return;
    std::string text;
    switch (ReadFile(store, text)) {
        case Reading::Absent:  // first run: nothing stored yet
        case Reading::Failed:
            return;
        case Reading::TooLarge:
            return KeepDamagedFile(store, "larger than " + std::to_string(MaxFileBytes) + " bytes");
        case Reading::Read:
            break;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return KeepDamagedFile(store, "not valid JSON");
    if (!parsed.is_object()) return KeepDamagedFile(store, "not a JSON object");
    int skipped = 0;
    for (const auto& [key, value] : parsed.items()) {
        if (IsStoredInt(value)) {
            store.values[key] = value.get<int>();
        } else {
            ++skipped;
            Log::Warning("Settings key \"" + Excerpt(key) + "\" holds " + Described(value) +
                         ", not a 32-bit integer; it reads as its default");
        }
    }
    // The parser stops at a NUL byte: whatever follows it was never read.
    if (text.find('\0') != std::string::npos) {
        KeepCopy(store, text, "the bytes after a NUL");
    } else if (skipped > 0) {
        KeepCopy(store, text, std::to_string(skipped) + " value(s) that are not 32-bit integers");
    }
}

}  // namespace

int Settings::GetInt(std::string_view key, int defaultValue) {
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

bool Settings::HasKey(std::string_view key) { return TheStore().values.contains(key); }

void Settings::SetInt(std::string_view key, int value) {
    Store& store = TheStore();
    auto found = store.values.find(key);
    if (found == store.values.end()) {
        store.values.emplace(std::string(key), value);
    } else if (found->second == value) {
        return;
    } else {
        found->second = value;
    }
    store.dirty = true;
}

bool Settings::Save() {
    Store& store = TheStore();
    store.dirty = false;
    if (store.leftAlone) return false;
    if (store.path.empty()) {
        if (!store.failureLogged) Log::Warning("Settings are kept in memory only: no data folder");
        store.failureLogged = true;
        return false;
    }
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : store.values) object[key] = value;
    std::string error;
    if (!ReplaceAtomically(store.path, object.dump(2) + "\n", error)) {
        if (!store.failureLogged) Log::Error("Could not save settings to " + store.path + ": " + error);
        store.failureLogged = true;
        return false;
    }
    store.failureLogged = false;
    return true;
}

void Settings::Open(const std::string& directory) {
    Store& store = TheStore();
    store = Store{};
    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) Log::Error("Could not create the data folder " + directory + ": " + ec.message());
    store.path = (fs::path(directory) / "settings.json").string();
    Load(store);
    if (!store.leftAlone) RemoveStaleTemporaries(store.path);
}

void Settings::Close() { TheStore() = Store{}; }

void Settings::EndFrame() {
    if (TheStore().dirty) Save();
}

const std::string& Settings::filePath() { return TheStore().path; }

const std::map<std::string, int, std::less<>>& Settings::values() { return TheStore().values; }

}  // namespace engine
