#pragma once
// SpecialHallManager: the choice panel of the special hallway student, the one hitting a
// classmate. Punish is carried out by aiming (the student's hold routine fills holdFillImage);
// lecture sends him off at once and counts as a wrong decision of the hallway; spray sends him
// off at once and counts as neither.
//
// Services it looks up in its first frame: GameUiManager, SimpleJoystick, HallManager,
// AudioManager. The special panel's controls call Punish, Lecture and Spray.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager;
class GameUiManager;
class HallManager;
class SimpleJoystick;
class SpecialHallStudent;

class SpecialHallManager : public engine::Component {
public:
    // The hold-to-punish ring, 0 to 1; set by the scene.
    engine::Ref<engine::Image> holdFillImage;
    engine::Ref<SpecialHallStudent> activeStudent;

    GameUiManager* gameUiManager = nullptr;
    SimpleJoystick* joystick = nullptr;
    HallManager* hallManager = nullptr;
    AudioManager* audioManager = nullptr;

    // Called by the student when the teacher takes it up.
    void OpenSpecialPanel(SpecialHallStudent& student);
    // The special panel's controls; nothing happens without an active student.
    void Punish();
    void Lecture();
    void Spray();
    void FinishStudent();
    // One step of the bar; true when that step filled it. The punish routine steps it too.
    bool StepProgress();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<SpecialHallManager>& table);
};

}  // namespace game
