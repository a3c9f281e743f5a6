/*
 * Assembles a rig from the skeleton's bone paths and the clips made for the given proportions,
 * passing the same prefix to both so that they refer to the same objects.
 */
#include "game/art/HumanoidRig.h"

#include "game/art/HumanoidClips.h"
#include "game/art/HumanoidSkeleton.h"
#include "game/art/HumanoidStates.h"

namespace game {

std::shared_ptr<const engine::Rig> HumanoidRig::Make(std::string name,
                                                     const HumanoidProportions& proportions,
                                                     std::string_view bonePrefix) {
    std::vector<std::string> bones;
    // Bones() runs in enum order, so a bone's place in this list equals
    // HumanoidSkeleton::Index(bone).
    for (const HumanoidBone bone : HumanoidSkeleton::Bones()) {
        bones.push_back(std::string(bonePrefix) + HumanoidSkeleton::Path(bone));
    }
    auto rig = std::make_shared<engine::Rig>(std::move(name), std::move(bones));
    for (auto& clip : HumanoidClips::Make(proportions, bonePrefix)) {
        rig->AddState(clip->name, clip);
    }
    rig->defaultState = HumanoidStates::Idle;
    return rig;
}

}  // namespace game
