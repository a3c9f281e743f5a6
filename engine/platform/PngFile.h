#pragma once
// PngFile: writes RGBA8 pixels (rows bottom first, as GL reads them) to a PNG file. False,
// with the reason, unless the whole file reached it; a partly written file is removed.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& bottomUpRgba, std::string& error);
};

}  // namespace engine
