/*
 * Start launches a single routine that waits out the lifetime, then asks the scene to destroy the
 * whole object, this component included.
 */
#include "game/presentation/EffectLifetime.h"

#include "engine/core/Scene.h"
#include "game/scene/FieldTable.h"

namespace game {

void EffectLifetime::Start() { StartRoutine(RemoveLater()); }

engine::Routine EffectLifetime::RemoveLater() {
    co_await engine::Wait(seconds);
    scene().Destroy(gameObject());
}

void EffectLifetime::Fields(FieldTable<EffectLifetime>& table) {
    table.Add("seconds", &EffectLifetime::seconds);
}

}  // namespace game
