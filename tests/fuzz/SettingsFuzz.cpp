// Arbitrary bytes as settings.json: opened, every key read back, one changed, written and
// opened again. A damaged file, or one whose values the store had to skip, must be kept aside
// whole, and what the store wrote must read back as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

void Require(bool condition) {
    if (!condition) std::abort();
}

// A folder of this process's own, on a memory-backed file system where there is one: the
// store syncs every write.
fs::path Folder() {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path folder = base / ("quillmoor-settings-fuzz-" + std::to_string(::getpid()));
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    return folder;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The files the store kept aside as damaged.
int CheckDamagedCopies(const fs::path& folder, std::string_view original) {
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.path().filename().string().starts_with("settings.json.damaged-")) continue;
        Require(Read(entry.path()) == original);
        ++copies;
    }
    return copies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = Folder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fs::remove_all(folder);
    fs::create_directories(folder);
    Write(folder / "settings.json", bytes);

    Settings::Open(folder.string());
    const int damaged = CheckDamagedCopies(folder, bytes);
    Require(damaged <= 1);
    for (const auto& [key, value] : Settings::values()) {
        Require(Settings::HasKey(key));
        Require(Settings::GetInt(key, value ^ 1) == value);
    }
    Require(!Settings::HasKey("FuzzMissingKey"));
    Require(Settings::GetInt("FuzzMissingKey", 42) == 42);

    Settings::SetInt("TotalDays", static_cast<int>(size));
    Require(Settings::Save());
    const std::map<std::string, int, std::less<>> saved = Settings::values();
    Settings::Close();

    Settings::Open(folder.string());
    Require(Settings::values() == saved);
    Require(CheckDamagedCopies(folder, bytes) == damaged);
    Settings::Close();
    return 0;
}
