#pragma once
// HumanoidClips: the procedural animation clips of every state in HumanoidStates, for figures
// of given proportions (the hips' heights depend on the legs). Each clip keys every bone's
// rotation and the hips' position, so a state fully replaces the one before. Tracks are named
// `bonePrefix` + the bone's path, so a rig can animate a figure that lies deeper under the
// animated object ("Female Teacher/Hips/...").
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "game/art/HumanoidProportions.h"

namespace game {

class HumanoidClips {
public:
    static std::vector<std::shared_ptr<const engine::AnimationClip>> Make(
        const HumanoidProportions& proportions, std::string_view bonePrefix = "");
};

}  // namespace game
