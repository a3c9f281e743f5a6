#pragma once
// HumanoidRig: the skeleton definition an Animator plays on a figure: every bone's path and a
// state per HumanoidStates name, entering "Idle" by default. `bonePrefix` places the figure
// under the animated object: "" when the Animator sits on the figure's root, "Female
// Teacher/" when it sits on a parent that holds the figure as a child of that name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Rig.h"
#include "game/art/HumanoidProportions.h"

namespace game {

class HumanoidRig {
public:
    static std::shared_ptr<const engine::Rig> Make(std::string name,
                                                   const HumanoidProportions& proportions,
                                                   std::string_view bonePrefix = "");
};

}  // namespace game
