#pragma once
// EntryPoints: the glowing trigger volume at a room's door. The day planner keeps one of the
// five switched on; when the teacher (tagged "Player") walks in, it switches itself off and
// asks the avatar to carry the teacher into the room its own tag names:
//     "Class1" 0, "Class2" 1, "Science" 2 (academic rooms), "Cafe" 3 (hallway),
//     "Class3" 4 (exam hall).
// The object needs a trigger collider. Entry points do not register with the registry.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/scene/ContentHooks.h"

namespace game {

class PlayerMovement;

class EntryPoints : public engine::Component {
public:
    // The glow; the scene may leave it empty.
    engine::Ref<engine::ParticleSystem> auraParticle;
    PlayerMovement* playerMovement = nullptr;

    // Switches the entry point on and restarts its glow from empty.
    void ActivateEntryPoint();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Fields(FieldTable<EntryPoints>& table);
};

}  // namespace game
