#pragma once
// HallManager: hallway monitoring. When the teacher arrives it stands two ordinary students and
// the special student at the spawn points; when the activity starts it closes the doors and
// lets the look check run. Each ordinary student the teacher looks at gets three habits drawn
// from the good and bad lists, shown on badges in the habit panel, and the panel's controls
// judge it: punishing is right with at least one bad habit, letting go only with three good
// ones, spraying counts like punishing but is quiet. When the last of the three students (the
// special one included, see SpecialHallManager) has gone, the result panel rates the wrong
// decisions (each told at once in a toast), the doors open and the camera flies round to face
// the teacher.
//
// Services it looks up in its first frame: PlayerMovement, GameUiManager, SimpleJoystick,
// AudioManager, GameManager, CharacterSelection, and the first-person look on the main camera
// (FirstPersonCameraController), which the hallway switches on and off. The habit panel's
// controls call PunishStudent, LetGoStudent and SprayStudent.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/hallway/HallwayStudent.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager;
class CharacterSelection;
class FirstPersonCameraController;
class GameManager;
class GameUiManager;
class PlayerMovement;
class SimpleJoystick;

class HallManager : public engine::Component {
public:
    // One third of the bar in single precision: three steps fill it exactly.
    static constexpr float ProgressStep = 1.0f / 3.0f;
    static constexpr int StudentsPerHallway = 3;

    // Set by the scene.
    std::vector<const engine::Template*> simpleHallwayStudent;
    std::vector<const engine::Template*> specialHallwayStudent;
    // Entries 0 and 1 take ordinary students, entry 2 the special one; the rest are ignored.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    std::vector<std::string> goodHabits;
    std::vector<std::string> badHabits;
    // The habit panel's three lines, each inside its badge image.
    engine::Ref<engine::Text> habitText1;
    engine::Ref<engine::Text> habitText2;
    engine::Ref<engine::Text> habitText3;
    std::string goodHabitSprite;
    std::string badHabitSprite;
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    float doorSwingDuration = 1.0f;
    // Student faces: 0 at spawn, 1 sent off sad, 2 stunned.
    std::vector<std::shared_ptr<engine::Material>> faceExpression;

    engine::Ref<HallwayStudent> activeStudent;
    // How many of the active student's habits came from each list.
    int goodHabitCount = 0;
    int badHabitCount = 0;
    // Wrong decisions in this hallway, ordinary and special students together.
    int incorrectMonitor = 0;
    // Students still to be handled; the way back out of the hallway sets it to 3 again.
    int studentCheck = StudentsPerHallway;

    PlayerMovement* playerMovement = nullptr;
    GameUiManager* gameUiManager = nullptr;
    SimpleJoystick* simpleJoystick = nullptr;
    AudioManager* audioManager = nullptr;
    GameManager* gameManager = nullptr;
    CharacterSelection* characterSelection = nullptr;
    FirstPersonCameraController* fppCamController = nullptr;

    bool HasActiveStudent() const { return static_cast<bool>(activeStudent); }

    // Called by the hallway arrival, one second after the teacher is moved in.
    void SpawnHallwayStudent();
    // Called by the level-start panel's control through the day planner.
    void InitializeHallwayModule();
    // Takes up `student` for monitoring unless one is already being handled.
    void InteractWithStudent(HallwayStudent& student);

    // The habit panel's controls; nothing happens without an active student.
    void PunishStudent();
    void LetGoStudent();
    void SprayStudent();

    // Three distinct habits, each good with probability 0.8; counts them by list.
    std::vector<std::string> GetRandomHabits();
    void ShowHabits(const std::vector<std::string>& habits);
    // Writes `habit` into the label and gives the badge around it the sprite of its list.
    void SetHabitText(engine::Text* textComponent, const std::string& habit);
    engine::Routine ProgressBarSound();
    void OnStudentFinished();
    // Fills the result panel from incorrectMonitor; the special student's exit runs it too.
    void HallywayResult();

    // Shared with the students and the special hallway.
    void SwitchLook(bool on);
    // Gives the face of a student (its second child) faceExpression[entry].
    void ShowFace(engine::GameObject& student, int entry);
    // After the last student: the bar and the stick put away, the result, the closing shot, the
    // doors open.
    void CloseHallway(std::string_view logLine);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Bindings(engine::BindingTable& table);
    static void Fields(FieldTable<HallManager>& table);

private:
    // One decision's feedback and progress step; `aloud` adds the sounds and the bell waves.
    // A wrong decision shows `whyWrong` as a toast.
    void Judge(bool right, bool aloud, std::string_view whyWrong);
    void Spawn(const std::vector<const engine::Template*>& templates, const engine::Transform& at,
               bool ordinary);
    void SwingDoors();
};

}  // namespace game
