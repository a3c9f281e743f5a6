#pragma once
// Settings: the persistent store of integers by key (the player's progress and switches).
//
// Open(dir) reads `dir/settings.json`, one JSON object mapping each key to its integer; when
// that is a link, its target is the file from then on. Writes replace the file atomically
// (write a temporary of this process's own, fsync, rename), so a crash leaves either the old
// or the new file, never a torn one. Save() writes at once; otherwise the frame loop calls
// EndFrame() and any frame that changed something reaches the disk at its end, and pause or
// quit flush too. A damaged file (not JSON, not an object, more than a few megabytes) is kept
// aside under another name, logged, and the store starts from defaults; a value that is not a
// 32-bit integer is logged and skipped, and a copy of the original goes aside before any save
// can drop it. A file that is there but cannot be read (no permission, an I/O error, not a
// regular file) is logged and never written over: the store runs in memory. Before Open, or
// when the folder cannot be written, the store works in memory and says so once in the log.
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    // Writes the store now. False (and logged) when the file could not be written.
    static bool Save();

    static void Open(const std::string& directory);
    // Forgets every key and the file; the store is in-memory until the next Open.
    static void Close();
    static void EndFrame();
    static const std::string& filePath();
    static const std::map<std::string, int, std::less<>>& values();
};

}  // namespace engine
