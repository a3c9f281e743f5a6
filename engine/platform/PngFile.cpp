#include "engine/platform/PngFile.h"

#include <stb/stb_image_write.h>

namespace engine {

bool PngFile::Write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& bottomUpRgba, std::string& error) {
    if (width <= 0 || height <= 0 || bottomUpRgba.size() != size_t(width) * height * 4) {
        error = "no picture to save";
        return false;
    }
    // Start at the top row and walk up the buffer with a negative stride.
    const size_t stride = size_t(width) * 4;
    const uint8_t* topRow = bottomUpRgba.data() + stride * (height - 1);
    if (!stbi_write_png(path.c_str(), width, height, 4, topRow, -static_cast<int>(stride))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
