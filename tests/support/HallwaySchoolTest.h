#pragma once
// HallwaySchoolTest: the real school from content/, for a returning player on the second day
// (the hallway second) who picked the female teacher and has seen the hallway's tutorial.
// Enter() plays the day up to the hallway
// and walks in through the room transition: the loading screen over, the planner at the
// hallway, the teacher carried to the cafeteria's teacher spot with the camera at his eyes,
// the students spawned by the arrival and the fade lifted. EnterAndStart() then starts the
// activity as the level-start panel's control does.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallManager.h"
#include "game/hallway/SpecialHallStudent.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneQuery.h"
#include "support/SceneTest.h"

namespace test {

class HallwaySchoolTest : public SceneTest {
protected:
    // Where the hallway's teacher stands (the cafeteria's teacher spot), and his eyes.
    static inline const engine::Vec3 TeacherSpot{30.0f, -6.0f, -2.0f};
    static constexpr float EyeHeight = 1.65f;
    static constexpr int HallwayRoom = 3;
    // The loading screen's time, after which the menu opens.
    static constexpr float LoadingSeconds = 5.1f;
    // The room transition puts the teacher in the hallway a second after the door.
    static constexpr float ArrivalSeconds = 1.05f;

    void SetUp() override {
        game::ServiceLocator::Clear();
        engine::Random::Seed(11);
        engine::Settings::SetInt(game::StoredKeys::CHARACTER_INDEX_KEY, 0);
        engine::Settings::SetInt(game::StoredKeys::TotalDaysKey, 1);
        engine::Settings::SetInt(game::StoredKeys::HALLWAY_TUTORIAL, 0);
        scene.Load(&game::SchoolScene::Build);
        RunFrames(1);
    }
    void TearDown() override {
        SceneTest::TearDown();
        game::ServiceLocator::Clear();
    }

    // The day played up to the hallway and the teacher carried in by the room transition.
    void Enter() {
        RunSeconds(LoadingSeconds);
        game::GameManager& planner = Service<game::GameManager>();
        if (planner.todayActivities.size() < 2 ||
            planner.todayActivities[1] != game::GameManager::ActivityType::Hallway) {
            throw std::runtime_error("the second day's second activity is not the hallway");
        }
        // The day's first activity is done.
        planner.StartNextActivity();
        for (const auto& panel : {ui().mainMenuPanel, ui().characterSelectionPanel,
                                  ui().tutorialPanel, ui().activityPanel}) {
            if (panel) panel->SetActive(false);
        }
        player().TeleportPlayer(HallwayRoom);
        RunSeconds(ArrivalSeconds);
        // The fade lifts before a finger can reach the panel.
        for (int frame = 0; frame < 3 * 60 && ui().fadeScreenPanel->activeSelf(); ++frame) {
            RunFrames(1);
        }
    }

    // Entered, and started as the level-start panel's control starts it.
    void EnterAndStart() {
        Enter();
        Service<game::GameManager>().StartLevel();
        RunFrames(1);
    }

    void LookFrom(const engine::Vec3& eye, const engine::Vec3& direction) {
        engine::Transform& camera = player().mainCamera->transform();
        camera.SetPosition(eye);
        camera.SetRotation(engine::math::LookRotation(direction));
    }
    // The view's centre on `object`'s chest from `distance` away, on the teacher's side.
    void AimAt(const engine::GameObject& object, float distance = 2.0f) {
        const engine::Vec3 chest = object.transform().position() + engine::Vec3(0, 1.1f, 0);
        LookFrom(chest - engine::math::Forward * distance, engine::math::Forward);
    }
    void LookAway() {
        LookFrom(TeacherSpot + engine::Vec3(0, EyeHeight, 0), -engine::math::Forward);
    }

    std::vector<game::HallwayStudent*> Students() const {
        return All<game::HallwayStudent>(scene);
    }
    std::vector<game::SpecialHallStudent*> SpecialStudents() const {
        return All<game::SpecialHallStudent>(scene);
    }
    // The ordinary student nearest the teacher's left.
    game::HallwayStudent& FirstStudent() const { return *Students().at(0); }
    game::SpecialHallStudent& Special() const { return *SpecialStudents().at(0); }

    // Takes a student up as the teacher's look check does.
    void TakeUp(game::HallwayStudent& student) {
        player().interactionLocked = true;
        hall().InteractWithStudent(student);
    }
    void TakeUp(game::SpecialHallStudent& student) {
        player().interactionLocked = true;
        student.PlayAnimation("StandIdle");
        student.TriggerInteraction();
    }
    // Gives the active student habits of these kinds, whatever was drawn.
    void HabitsAre(int good, int bad) {
        hall().goodHabitCount = good;
        hall().badHabitCount = bad;
    }

    // Runs until `seconds` of frames have passed.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    game::HallManager& hall() const { return Service<game::HallManager>(); }
    game::SpecialHallManager& special() const { return Service<game::SpecialHallManager>(); }
    game::GameUiManager& ui() const { return Service<game::GameUiManager>(); }
    game::PlayerMovement& player() const { return Service<game::PlayerMovement>(); }
    game::AudioManager& audio() const { return Service<game::AudioManager>(); }
    game::FirstPersonCameraController& look() const {
        return Service<game::FirstPersonCameraController>();
    }

    // Whether `clip` sounds on the effects channel now.
    bool Sounding(const std::shared_ptr<engine::AudioClip>& clip) const {
        for (const engine::AudioClip* playing : audio().sfxAudioSource->oneShotClips()) {
            if (playing == clip.get()) return true;
        }
        return false;
    }
    bool BellWavesPlaying() const { return ui().leftBellWave->activeSelf(); }
    float Fill() const { return ui().progressBarFill->fillAmount(); }
    const engine::Material* FaceOf(const engine::GameObject& student) const {
        return student.transform().GetChild(1)->gameObject().GetComponent<engine::MeshRenderer>()
            ->sharedMaterial().get();
    }
    const engine::Material* TeacherExpression(int entry) const {
        return Service<game::CharacterSelection>().teacherExpression.at(entry).get();
    }
    const engine::Material* TeacherFace() const {
        return player().faceMaterial->GetComponent<engine::MeshRenderer>()->sharedMaterial().get();
    }
    static std::string StateOf(const engine::GameObject& object) {
        return object.GetComponent<engine::Animator>()->stateName();
    }
};

}  // namespace test
