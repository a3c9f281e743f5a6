#pragma once
// ContentAssets: how the loader turns an asset's name in the content into the asset. The game
// fills in one look-up per kind from what its art made at start-up; a look-up that is missing,
// or answers nullptr (false for sprites), makes the name unknown, which stops loading.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Rig.h"

namespace game {

struct ContentAssets {
    std::function<std::shared_ptr<engine::Mesh>(std::string_view name)> mesh;
    std::function<std::shared_ptr<engine::Material>(std::string_view name)> material;
    std::function<std::shared_ptr<engine::AudioClip>(std::string_view name)> audioClip;
    // A skeleton definition whose bone paths start with `bonePrefix` ("" when the Animator sits
    // on the figure's own root, "Female Teacher/" when it sits on that figure's parent).
    std::function<std::shared_ptr<const engine::Rig>(std::string_view name,
                                                     std::string_view bonePrefix)>
        rig;
    // Images name their sprite, so only its existence is checked.
    std::function<bool(std::string_view name)> sprite;
};

}  // namespace game
