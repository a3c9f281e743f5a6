#pragma once
// SpecialHallStudent: the hallway student hitting a classmate who stands behind him. Taken up
// by the teacher's look, the classmate gets up and walks away, he turns to the teacher and the
// special panel opens (SpecialHallManager). Punishing him is an aim: the view's centre held on
// him for two seconds of frame time in a row, then a projectile flies from the teacher to him,
// he stands stunned for 3.5 s and walks off sad. Whichever way he goes, his exit counts him as
// one of the hallway's three students.
//
// Services it looks up in its first frame: SpecialHallManager, PlayerMovement, GameUiManager,
// HallManager, AudioManager. Its face is the renderer of its second child, with the hall
// manager's faceExpression.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager;
class GameUiManager;
class HallManager;
class PlayerMovement;
class SpecialHallManager;

class SpecialHallStudent : public engine::Component {
public:
    static constexpr float holdDuration = 2.0f;
    static constexpr float flightDuration = 0.5f;
    static constexpr float stunDuration = 3.5f;

    // The hurt classmate, with its own Animator; set by the scene.
    engine::Ref<engine::GameObject> studentBehind;
    float moveDistance = 5.0f;
    float moveDuration = 1.5f;
    float turnDuration = 0.3f;
    engine::Ref<engine::Animator> anim;
    bool triggered = false;
    bool isBeingPunished = false;

    SpecialHallManager* specialManager = nullptr;
    PlayerMovement* player = nullptr;
    GameUiManager* gameUiManager = nullptr;
    HallManager* hallManager = nullptr;
    AudioManager* audioManager = nullptr;

    // Called by the teacher's look check, once it has locked interaction.
    void TriggerInteraction();
    void StartPunishRaycast();
    engine::Routine PunishRoutine();
    engine::Routine StudentBehind();
    void FacePlayer(const engine::Transform& teacher);
    // Walks off along the world's forward axis; counted and removed at the end.
    void Finish();
    void PlayAnimation(std::string_view state);

    void Awake() override;
    void Start() override;

    static void Fields(FieldTable<SpecialHallStudent>& table);

private:
    void SetHold(float fraction);
    // The projectile cloned at the teacher's fire position, or none.
    engine::Ref<engine::GameObject> LaunchProjectile();
    void OnExitDone();
};

}  // namespace game
