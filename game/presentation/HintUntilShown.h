#pragma once
// HintUntilShown: keeps a hint on screen until the control it stands in for appears, such as
// "Tap a teacher to choose" until the pick's select button shows.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scene/ContentHooks.h"

namespace game {

class HintUntilShown : public engine::Component {
public:
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> until;

    void Update() override;

    static void Fields(FieldTable<HintUntilShown>& table);
};

}  // namespace game
