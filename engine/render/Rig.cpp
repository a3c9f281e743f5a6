/*
 * Keeps a rig's clips in a map by state name and finds bones by their place in a list.
 */
#include "engine/render/Rig.h"

#include <algorithm>

namespace engine {

void Rig::AddState(std::string state, std::shared_ptr<const AnimationClip> clip) {
    states_[std::move(state)] = std::move(clip);
}

const AnimationClip* Rig::FindState(std::string_view state) const {
    const auto found = states_.find(state);
    return found == states_.end() ? nullptr : found->second.get();
}

// Searches from the front, so a repeated path gives its first index.
int Rig::BoneIndex(std::string_view bone) const {
    const auto found = std::find(bones.begin(), bones.end(), bone);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace engine
