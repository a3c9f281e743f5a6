#pragma once
// NextAssetId: ids for meshes and textures, unique for the life of the process.
#include <atomic>
#include <cstdint>

namespace engine {

inline uint64_t NextAssetId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace engine
