/*
 * Handles the decisions on the special student, who is held in activeStudent from the opening of
 * the panel until FinishStudent. Lecture and Spray move the progress bar and finish the student at
 * once. Punish closes the panel, shows the crosshair and hands over to the student's raycast,
 * leaving the bar and activeStudent untouched. The look, the wrong-decision count and the level
 * sound belong to HallManager and are shared with the ordinary students.
 */
#include "game/hallway/SpecialHallManager.h"

#include "engine/ui/BindingTable.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/ServiceLookup.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/SpecialHallStudent.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

constexpr std::string_view Self = "SpecialHallManager";

}  // namespace

void SpecialHallManager::OpenSpecialPanel(SpecialHallStudent& student) {
    // Replaces any student already held, unlike HallManager::InteractWithStudent, which refuses a
    // second one.
    activeStudent = student;
    if (joystick) joystick->JoystickStop();
    if (Present(gameUiManager, Self)) {
        gameUiManager->ShowPanel(gameUiManager->specialHallwayPanel.Get());
        gameUiManager->HidePanel(gameUiManager->joyStickPanel.Get());
    }
    if (hallManager) hallManager->SwitchLook(false);
}

void SpecialHallManager::Punish() {
    if (!activeStudent) return;
    if (audioManager) audioManager->PlayOneShot(audioManager->correctMarkSound);
    if (Present(gameUiManager, Self)) {
        gameUiManager->HidePanel(gameUiManager->specialHallwayPanel.Get());
        gameUiManager->ShowPanel(gameUiManager->crossHairPanel.Get());
    }
    // The look was turned off with the panel and has to be back on for the teacher to aim.
    if (hallManager) hallManager->SwitchLook(true);
    activeStudent->StartPunishRaycast();
}

void SpecialHallManager::Lecture() {
    if (!activeStudent) return;
    if (audioManager) audioManager->PlayOneShot(audioManager->correctMarkSound);
    const bool filled = StepProgress();
    if (Present(hallManager, Self)) {
        // No bell waves for a lecture, only the sound.
        if (filled) hallManager->StartRoutine(hallManager->ProgressBarSound());
        // A lecture counts as a wrong decision: with no other mistake the hallway is rated "Nice"
        // instead of "Perfect". It is added before FinishStudent, so a result worked out during
        // the exit includes it.
        hallManager->incorrectMonitor += 1;
    }
    activeStudent->PlayAnimation("Walk");
    FinishStudent();
}

void SpecialHallManager::Spray() {
    if (!activeStudent) return;
    // The result is ignored, so a spray that fills the bar makes no sound.
    StepProgress();
    FinishStudent();
}

// Returns true when this step has filled the bar exactly, and false when there is no interface
// manager or no fill image.
bool SpecialHallManager::StepProgress() {
    if (!Present(gameUiManager, Self)) return false;
    gameUiManager->ProgressBar(HallManager::ProgressStep);
    const auto& fill = gameUiManager->progressBarFill;
    return fill && fill->fillAmount() == 1.0f;
}

void SpecialHallManager::FinishStudent() {
    if (!activeStudent) return;
    if (Present(gameUiManager, Self)) {
        gameUiManager->HidePanel(gameUiManager->specialHallwayPanel.Get());
        gameUiManager->ShowPanel(gameUiManager->joyStickPanel.Get());
    }
    if (hallManager) hallManager->SwitchLook(true);
    // Finish is called through activeStudent, so the reference is cleared only afterwards. Once it
    // is cleared, further decisions return early.
    activeStudent->Finish();
    activeStudent.Reset();
}

void SpecialHallManager::Awake() { ServiceLocator::Register(this); }

void SpecialHallManager::Start() {
    LookUp(gameUiManager);
    LookUp(joystick);
    LookUp(hallManager);
    LookUp(audioManager);
}

void SpecialHallManager::OnDestroy() { ServiceLocator::Unregister<SpecialHallManager>(); }

void SpecialHallManager::Bindings(engine::BindingTable& table) {
    table.Add("SpecialHallManager.Punish", &SpecialHallManager::Punish);
    table.Add("SpecialHallManager.Lecture", &SpecialHallManager::Lecture);
    table.Add("SpecialHallManager.Spray", &SpecialHallManager::Spray);
}

void SpecialHallManager::Fields(FieldTable<SpecialHallManager>& table) {
    table.Add("holdFillImage", &SpecialHallManager::holdFillImage);
}

}  // namespace game
