#pragma once
// HallwayStudent: an ordinary student in the hallway. Taken up by the teacher's look, it is
// given three habits and turns to the teacher; a decision sends it walking off to the left
// (sad when punished), after a 1.5 s wait when sprayed, during which a second decision still
// counts. When its walk ends the hallway counts it as handled and it is removed.
//
// Services it looks up in its first frame: HallManager, GameUiManager, PlayerMovement. Its
// face is the renderer of its second child.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/scene/ContentHooks.h"

namespace game {

class GameUiManager;
class HallManager;
class PlayerMovement;

class HallwayStudent : public engine::Component {
public:
    static constexpr float exitDistance = 5.0f;
    static constexpr float exitDuration = 1.5f;
    static constexpr float sprayDuration = 1.5f;

    bool isActive = false;
    // An exit has begun; no further decision takes effect.
    bool actionDone = false;
    std::vector<std::string> habits;
    float turnDuration = 0.3f;
    engine::Ref<engine::Animator> anim;

    HallManager* hallManager = nullptr;
    GameUiManager* gameUiManager = nullptr;
    PlayerMovement* player = nullptr;

    void SetActive(bool value) { isActive = value; }
    bool CanAct() const { return isActive && !actionDone; }
    void AssignHabits(std::vector<std::string> newHabits);
    const std::vector<std::string>& GetHabits() const { return habits; }
    void FacePlayer(const engine::Transform& teacher);

    void Punish();
    void LetGO();
    void Spray();
    engine::Routine SprayRoutine();
    void Finish();
    void MoveLeftAndDestroy();

    // Turns `who` over `duration` to look along the level way to `target`; a target (nearly)
    // straight above or below leaves it as it is. The special student turns the same way.
    static void TurnToFace(engine::Transform& who, const engine::Transform& target,
                           float duration);

    void Awake() override;
    void Start() override;

    static void Fields(FieldTable<HallwayStudent>& table);

private:
    void Play(std::string_view state);
    void OnExitDone();
};

}  // namespace game
