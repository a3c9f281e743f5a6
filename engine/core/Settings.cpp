#include "engine/core/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::map<std::string, int, std::less<>> values;
    std::string path;  // empty: in memory only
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

// Write a sibling temporary, flush it to the disk, then rename it over the file: readers see
// either the whole old file or the whole new one.
bool ReplaceAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError();
        return false;
    }
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = SystemError();
    ::close(fd);
    if (!ok) return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError();
        return false;
    }
    // Make the rename itself durable.
    const std::string directory = fs::path(path).parent_path().string();
    const int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::string DamagedName(const std::string& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::string name = path + ".damaged-" + std::to_string(stamp);
    for (int n = 1; fs::exists(name); ++n) {
        name = path + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    return name;
}

void KeepDamagedFile(const std::string& path, const std::string& reason) {
    const std::string aside = DamagedName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("Settings file " + path + " is damaged (" + reason +
                   ") and could not be moved aside: " + ec.message() + "; starting from defaults");
    } else {
        Log::Warning("Settings file " + path + " is damaged (" + reason + "); kept it as " +
                     aside + " and started from defaults");
    }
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
    return value.is_structured() ? std::string("an ") + value.type_name() : value.dump();
}

void Load(Store& store) {
    std::ifstream file(store.path, std::ios::binary);
    if (!file) return;  // first run: nothing stored yet
    std::stringstream text;
    text << file.rdbuf();
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) return KeepDamagedFile(store.path, "not valid JSON");
    if (!parsed.is_object()) return KeepDamagedFile(store.path, "not a JSON object");
    for (const auto& [key, value] : parsed.items()) {
        if (IsStoredInt(value)) {
            store.values[key] = value.get<int>();
        } else {
            Log::Warning("Settings key \"" + key + "\" holds " + Described(value) +
                         ", not a 32-bit integer; it reads as its default");
        }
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
}

void Settings::Close() { TheStore() = Store{}; }

void Settings::EndFrame() {
    if (TheStore().dirty) Save();
}

const std::string& Settings::filePath() { return TheStore().path; }

const std::map<std::string, int, std::less<>>& Settings::values() { return TheStore().values; }

}  // namespace engine
