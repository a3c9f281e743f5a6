/*
 * Turns a picture held in memory into a PNG on disk in two stages. stb first encodes it into a
 * byte vector through a callback, and only a fully encoded picture goes on to the file writer, so
 * a failed encoding leaves a file already at that path untouched. Each failure returns false with
 * its reason in the caller's string.
 */
#include "engine/platform/PngFile.h"

#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Adds each piece at the end, so the picture is whole however many calls stb makes.
void Append(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

// The whole file or nothing: a short write (a full disk) removes what was written.
bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0;
    // fclose may overwrite errno, so the failed write's reason is kept first.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    error = "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
    std::remove(path.c_str());
    return false;
}

}  // namespace

bool PngFile::Write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& bottomUpRgba, std::string& error) {
    if (width <= 0 || height <= 0 || bottomUpRgba.size() != size_t(width) * height * 4) {
        error = "no picture to save";
        return false;
    }
    // Start at the top row and walk up the buffer with a negative stride.
    const size_t stride = size_t(width) * 4;
    // For 2 x 3 pixels the stride is 8 and the top row starts at byte 16; steps of -8 then reach
    // bytes 8 and 0.
    const uint8_t* topRow = bottomUpRgba.data() + stride * (height - 1);
    std::vector<uint8_t> encoded;
    if (!stbi_write_png_to_func(&Append, &encoded, width, height, 4, topRow,
                                -static_cast<int>(stride))) {
        error = "cannot encode the picture";
        return false;
    }
    return WriteWhole(path, encoded, error);
}

}  // namespace engine
