#pragma once
// EffectLifetime: a one-shot effect that removes itself. Put it on the root of an effect
// template; the clone is destroyed `seconds` after it is made, once its particles are done.
#include "engine/core/Component.h"
#include "game/scene/ContentHooks.h"

namespace game {

class EffectLifetime : public engine::Component {
public:
    float seconds = 2.0f;

    void Start() override;

    static void Fields(FieldTable<EffectLifetime>& table);

private:
    engine::Routine RemoveLater();
};

}  // namespace game
