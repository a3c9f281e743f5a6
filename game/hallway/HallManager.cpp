/*
 * Runs a hallway from spawning its students to filling the result panel. InteractWithStudent makes
 * one student active, draws its habits and leaves the good and bad counts in members; the three
 * decision methods put those counts through Judge and then pass the decision on to the student.
 * When the student has walked off, OnStudentFinished frees the place for the next one, and the
 * exit that brings studentCheck to zero calls CloseHallway. Wrong decisions add up in
 * incorrectMonitor, which HallywayResult turns into a word, a teacher face and a number. The
 * service pointers are null until Start has run.
 */
#include "game/presentation/StudentFace.h"
#include "game/hallway/HallManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/BindingTable.h"
#include "engine/ui/Image.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

using engine::Log;

// What a wrong decision missed, told on screen.
constexpr std::string_view NoBadHabitToast = "Wrong: that student had no bad habits";
constexpr std::string_view BadHabitLetGoToast = "Wrong: that student had a bad habit";

// Names this component in its error messages, including those Present logs for a missing service.
constexpr std::string_view Self = "HallManager";
constexpr int HabitsPerStudent = 3;
// A draw above this is a good habit, so each draw is good with probability 0.8.
constexpr float BadHabitChance = 0.2f;
constexpr int SpecialSpawnPoint = 2;

struct Rating {
    std::string_view word;
    int teacherFace;  // 0 happy, 1 sad
};

// By wrong decisions; more than three (a decision repeated on one student) rate as three.
constexpr std::array<Rating, 4> Ratings{{{"Perfect", 0}, {"Nice", 0}, {"Great", 1}, {"Oopss", 1}}};

bool Contains(const std::vector<std::string>& list, const std::string& text) {
    return std::ranges::find(list, text) != list.end();
}

// With no renderer on the object this logs an error, naming it by `what`, and changes nothing.
void SetMaterial(engine::GameObject& object, const std::shared_ptr<engine::Material>& material,
                 std::string_view what) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        Log::Error(std::string(Self) + ": " + std::string(what) + " has no renderer");
        return;
    }
    renderer->SetSharedMaterial(material);
}

}  // namespace

void HallManager::SpawnHallwayStudent() {
    for (size_t i = 0; i < spawnPoints.size() && i <= SpecialSpawnPoint; ++i) {
        // An empty point is skipped without a log and studentCheck is not lowered to match. The
        // hallway closes after three exits, so the scene has to set all three points.
        if (!spawnPoints[i]) continue;
        const bool ordinary = i != SpecialSpawnPoint;
        Spawn(ordinary ? simpleHallwayStudent : specialHallwayStudent, *spawnPoints[i], ordinary);
    }
}

void HallManager::Spawn(const std::vector<const engine::Template*>& templates,
                        const engine::Transform& at, bool ordinary) {
    // The upper bound is exclusive: with four templates the pick is 0 to 3.
    const int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
    if (templates.empty() || !templates[pick]) {
        Log::Error(std::string(Self) + ": no " + (ordinary ? "simple" : "special") +
                   "HallwayStudent template to spawn");
        return;
    }
    engine::GameObject& student =
        scene().Instantiate(*templates[pick], at.position(), engine::math::Identity);
    // A special student keeps the face its template came with.
    if (ordinary) ShowFace(student, 0);
}

void HallManager::InitializeHallwayModule() {
    // The doors snap shut without a tween, undoing the turn SwingDoors gave them at the end of an
    // earlier hallway.
    for (const auto* door : {&leftDoor, &rightDoor}) {
        if (*door) (*door)->localRotation = engine::math::Identity;
    }
    if (Present(playerMovement, Self)) playerMovement->canIntractwithHallStudent = true;
    if (Present(gameUiManager, Self)) {
        gameUiManager->ShowPanel(gameUiManager->progressBarPanel.Get());
        gameUiManager->HidePanel(gameUiManager->levelStartPanel.Get());
        gameUiManager->ShowPanel(gameUiManager->joyStickPanel.Get());
    }
    // The look stays on while the teacher walks; ShowHabits turns it off while a student is being
    // judged.
    SwitchLook(true);
}

void HallManager::InteractWithStudent(HallwayStudent& student) {
    // The habit counts describe one student at a time. Taking up a second here would overwrite
    // them, and the first would be judged by the wrong habits.
    if (activeStudent) return;
    if (simpleJoystick) simpleJoystick->JoystickStop();
    activeStudent = student;
    const std::vector<std::string> habits = GetRandomHabits();
    student.AssignHabits(habits);
    // Until this is set, the student's CanAct is false and it ignores every decision.
    student.SetActive(true);
    if (playerMovement) student.FacePlayer(playerMovement->transform());
    ShowHabits(habits);
    Log::Info("Interacting with " + student.gameObject().name);
}

// Draws by rejection: choose a list, choose an entry from it, and drop the pick if its text is
// already taken. The counts restart at zero and rise only for accepted habits, so after a full
// draw they add up to three. For example, random values 0.5, 0.1 and 0.9 that each bring a new
// text give two good habits and one bad, which makes punishing right and letting go wrong.
std::vector<std::string> HallManager::GetRandomHabits() {
    goodHabitCount = 0;
    badHabitCount = 0;
    std::vector<std::string> habits;
    std::vector<std::string> distinct = goodHabits;
    for (const std::string& habit : badHabits) {
        if (!Contains(distinct, habit)) distinct.push_back(habit);
    }
    // Either list empty, or too few texts, would leave the draw below without an end.
    if (goodHabits.empty() || badHabits.empty() || distinct.size() < HabitsPerStudent) {
        Log::Error(std::string(Self) + ": goodHabits and badHabits need an entry each and " +
                   std::to_string(HabitsPerStudent) + " different texts between them");
        // The list is empty and both counts are zero here; ShowHabits leaves the panel closed for
        // an empty list.
        return habits;
    }
    while (habits.size() < HabitsPerStudent) {
        const bool good = engine::Random::value() > BadHabitChance;
        const std::vector<std::string>& list = good ? goodHabits : badHabits;
        const std::string& habit = list[engine::Random::Range(0, static_cast<int>(list.size()))];
        // A repeat also redraws the choice of list, so the next try may come from the other one.
        if (Contains(habits, habit)) continue;
        habits.push_back(habit);
        (good ? goodHabitCount : badHabitCount) += 1;
    }
    Log::Info("Good Habits== " + std::to_string(goodHabitCount));
    Log::Info("Bad Habits== " + std::to_string(badHabitCount));
    return habits;
}

void HallManager::ShowHabits(const std::vector<std::string>& habits) {
    if (habits.empty()) return;
    if (Present(gameUiManager, Self)) {
        gameUiManager->ShowPanel(gameUiManager->hallwayStudentPanel.Get());
        gameUiManager->HidePanel(gameUiManager->joyStickPanel.Get());
    }
    SwitchLook(false);
    // One entry per habit: raising HabitsPerStudent also needs another text field here, or the
    // extra line is null and SetHabitText logs it.
    const std::array<engine::Text*, HabitsPerStudent> lines{habitText1.Get(), habitText2.Get(),
                                                            habitText3.Get()};
    for (size_t i = 0; i < lines.size(); ++i) {
        SetHabitText(lines[i], i < habits.size() ? habits[i] : std::string());
    }
}

void HallManager::SetHabitText(engine::Text* textComponent, const std::string& habit) {
    if (!textComponent) {
        Log::Error(std::string(Self) + ": a habit line is not set");
        return;
    }
    textComponent->text = habit;
    engine::Image* badge = nullptr;
    // The search starts at the parent, so an image on the label's own object is passed over, and
    // it stops at the nearest ancestor that has one.
    for (engine::Transform* up = textComponent->transform().parent(); up && !badge;
         up = up->parent()) {
        badge = up->gameObject().GetComponent<engine::Image>();
    }
    if (!badge) return;
    // The good list is tested first, so a text found in both lists shows the good badge. A text in
    // neither keeps the sprite the badge already had.
    if (Contains(goodHabits, habit)) {
        badge->sprite = goodHabitSprite;
    } else if (Contains(badHabits, habit)) {
        badge->sprite = badHabitSprite;
    }
}

// The decision is judged before the student acts on it. activeStudent stays set until the walk off
// ends, so a second call in that time is judged and moves the bar again, although a student
// already leaving ignores it.
void HallManager::PunishStudent() {
    if (!activeStudent) return;
    Judge(badHabitCount > 0, true, NoBadHabitToast);
    activeStudent->Punish();
}

void HallManager::LetGoStudent() {
    if (!activeStudent) return;
    // This asks for three good habits, not for zero bad ones, so after a failed draw with both
    // counts at zero, letting go is judged wrong.
    Judge(goodHabitCount == HabitsPerStudent, true, BadHabitLetGoToast);
    activeStudent->LetGO();
}

void HallManager::SprayStudent() {
    if (!activeStudent) return;
    // Being quiet also covers the end of the bar: a spray that fills it brings neither bell waves
    // nor the level-complete sound.
    Judge(badHabitCount > 0, false, NoBadHabitToast);
    activeStudent->Spray();
}

// Counting the mistake and playing the sound do not depend on the interface manager, so without
// one the rating still comes out right and just the toast and the bar are lost.
void HallManager::Judge(bool right, bool aloud, std::string_view whyWrong) {
    Log::Info(right ? "Perfect" : "Incorrect ");
    if (!right) incorrectMonitor += 1;
    if (!right && gameUiManager) gameUiManager->ShowToast(std::string(whyWrong));
    if (aloud && audioManager) {
        audioManager->PlayOneShot(right ? audioManager->correctMarkSound
                                        : audioManager->badMarkingSound);
    }
    if (!Present(gameUiManager, Self)) return;
    gameUiManager->ProgressBar(ProgressStep);
    const auto& fill = gameUiManager->progressBarFill;
    // Exact equality works because of rounding: a third in single precision is slightly too large,
    // and adding it three times to zero rounds to exactly 1. Another step size could miss this
    // test.
    if (aloud && fill && fill->fillAmount() == 1.0f) {
        gameUiManager->PlayBellWaves();
        StartRoutine(ProgressBarSound());
    }
}

// Runs as a routine so that the half-second wait holds up nothing else. SpecialHallManager starts
// it on this component too.
engine::Routine HallManager::ProgressBarSound() {
    co_await engine::Wait(0.5f);
    if (audioManager) audioManager->PlayOneShot(audioManager->levelCompleteSound);
}

// Clearing activeStudent lets InteractWithStudent accept the next student; the player's lock is
// released with it.
void HallManager::OnStudentFinished() {
    activeStudent.Reset();
    if (playerMovement) playerMovement->interactionLocked = false;
}

void HallManager::HallywayResult() {
    if (!Present(gameUiManager, Self)) return;
    if (gameManager) gameUiManager->MarkDayProgress(gameManager->currentActivityIndex - 1);
    // Two wrong decisions give "Great", the sad teacher face and "1 Students were Disciplined
    // Correctly". Five are clamped to entry 3, "Oopss", and the number below stops at 0.
    const Rating& rating = Ratings[std::clamp(incorrectMonitor, 0, 3)];
    if (gameUiManager->ratingTxt) gameUiManager->ratingTxt->text = rating.word;
    // With too few teacher expressions the face is left as it is instead of reading past the end
    // of the list.
    if (characterSelection && playerMovement && playerMovement->faceMaterial &&
        rating.teacherFace < static_cast<int>(characterSelection->teacherExpression.size())) {
        SetMaterial(*playerMovement->faceMaterial,
                    characterSelection->teacherExpression[rating.teacherFace], "faceMaterial");
    }
    if (gameUiManager->feedBackTxt) {
        gameUiManager->feedBackTxt->text =
            std::to_string(std::max(0, StudentsPerHallway - incorrectMonitor)) +
            " Students were Disciplined Correctly";
    }
}

void HallManager::SwitchLook(bool on) {
    if (fppCamController) fppCamController->SetEnabled(on);
}

void HallManager::ShowFace(engine::GameObject& student, int entry) {
    StudentFace::Show(student, faceExpression, entry, Self);
}

void HallManager::CloseHallway(std::string_view logLine) {
    Log::Info(logLine);
    if (Present(gameUiManager, Self)) {
        gameUiManager->HidePanel(gameUiManager->progressBarPanel.Get());
        // Emptied so that the next hallway's three steps start from zero and can reach exactly 1.
        if (gameUiManager->progressBarFill) gameUiManager->progressBarFill->SetFillAmount(0.0f);
        // A lectured or sprayed last student gave the stick back; the teacher stays put for
        // the closing shot and the result, and the way back shows the stick again.
        gameUiManager->HidePanel(gameUiManager->joyStickPanel.Get());
    }
    HallywayResult();
    if (Present(playerMovement, Self)) playerMovement->MoveCameraFrontCinematic();
    SwingDoors();
}

// The leaves turn opposite ways about the vertical axis, left to -90 degrees and right to +90,
// over the same time. A door that is not set is skipped.
void HallManager::SwingDoors() {
    constexpr float Open = 90.0f;
    if (leftDoor) {
        engine::Tween::LocalRotate(*leftDoor, engine::Vec3(0.0f, -Open, 0.0f), doorSwingDuration)
            .SetEase(engine::Ease::InOutSine);
    }
    if (rightDoor) {
        engine::Tween::LocalRotate(*rightDoor, engine::Vec3(0.0f, Open, 0.0f), doorSwingDuration)
            .SetEase(engine::Ease::InOutSine);
    }
}

void HallManager::Awake() { ServiceLocator::Register(this); }

// Services register in Awake and are looked up here, so the order in which components are created
// does not matter. A pointer may still be null afterwards, which is why each use tests it.
void HallManager::Start() {
    LookUp(playerMovement);
    LookUp(gameUiManager);
    LookUp(simpleJoystick);
    LookUp(audioManager);
    LookUp(gameManager);
    LookUp(characterSelection);
    LookUp(fppCamController);
}

// The registry outlives the scene, and Add throws while a live HallManager is registered, so the
// place is given up here.
void HallManager::OnDestroy() { ServiceLocator::Unregister<HallManager>(); }

void HallManager::Bindings(engine::BindingTable& table) {
    table.Add("HallManager.PunishStudent", &HallManager::PunishStudent);
    table.Add("HallManager.LetGoStudent", &HallManager::LetGoStudent);
    table.Add("HallManager.SprayStudent", &HallManager::SprayStudent);
}

void HallManager::Fields(FieldTable<HallManager>& table) {
    table.Add("simpleHallwayStudent", &HallManager::simpleHallwayStudent);
    table.Add("specialHallwayStudent", &HallManager::specialHallwayStudent);
    table.Add("spawnPoints", &HallManager::spawnPoints);
    table.Add("goodHabits", &HallManager::goodHabits);
    table.Add("badHabits", &HallManager::badHabits);
    table.Add("habitText1", &HallManager::habitText1);
    table.Add("habitText2", &HallManager::habitText2);
    table.Add("habitText3", &HallManager::habitText3);
    // The sprite members are plain strings like other text, so AddSprite rather than Add marks
    // them as sprites for the table.
    table.AddSprite("goodHabitSprite", &HallManager::goodHabitSprite);
    table.AddSprite("badHabitSprite", &HallManager::badHabitSprite);
    table.Add("leftDoor", &HallManager::leftDoor);
    table.Add("rightDoor", &HallManager::rightDoor);
    table.Add("doorSwingDuration", &HallManager::doorSwingDuration);
    table.Add("faceExpression", &HallManager::faceExpression);
}

}  // namespace game
