#pragma once
// AnyShown: whether any of the panels is on screen; the lists of panels under which a piece of
// the interface stays away.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

inline bool AnyShown(const std::vector<engine::Ref<engine::GameObject>>& panels) {
    return std::ranges::any_of(panels, [](const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeInHierarchy();
    });
}

}  // namespace game
