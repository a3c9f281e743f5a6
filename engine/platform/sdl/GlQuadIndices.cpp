#include "engine/platform/sdl/GlQuadIndices.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

void GlQuadIndices::Bind(int quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_);
    if (quads <= capacity_) return;
    // Grow to the next power of two so a slowly growing count does not re-upload every frame.
    int capacity = 256;
    while (capacity < quads) capacity *= 2;
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<size_t>(capacity) * 6);
    for (uint32_t q = 0; q < static_cast<uint32_t>(capacity); ++q) {
        for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    capacity_ = capacity;
}

}  // namespace engine
