#pragma once
// HallwaySchoolTest: the real school from content/, with the teacher standing in the cafeteria
// hallway where the arrival puts him and the camera at his eyes, the students spawned and the
// activity started as the level-start panel starts it. The teacher is given a face mesh, and
// the selection two faces when it has none, so the result can dress him.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/appearance/CharacterSelection.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/ServiceLocator.h"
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
    static constexpr float EyeHeight = 1.7f;

    void SetUp() override {
        game::ServiceLocator::Clear();
        engine::Random::Seed(11);
        scene.Load([this](engine::Scene& built) {
            game::SchoolScene::Build(built);
            AddStandIns(built);
        });
        RunFrames(1);
    }
    void TearDown() override {
        SceneTest::TearDown();
        game::ServiceLocator::Clear();
    }

    // The hallway arrival and the level-start panel's control, as the room cycle runs them.
    void EnterAndStart(int spawnFrames = 1) {
        for (engine::Transform* teacher :
             {&player().transform(), &scene.Find("Player")->transform()}) {
            teacher->SetPosition(TeacherSpot);
            teacher->SetRotation(engine::math::Identity);
        }
        LookFrom(TeacherSpot + engine::Vec3(0.0f, EyeHeight, 0.0f), engine::math::Forward);
        hall().SpawnHallwayStudent();
        RunFrames(spawnFrames);
        hall().InitializeHallwayModule();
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

    // The teacher's two faces, when the selection has none of its own.
    std::shared_ptr<engine::Material> happyTeacher =
        std::make_shared<engine::Material>("Happy Teacher", engine::Color(1.0f));
    std::shared_ptr<engine::Material> sadTeacher =
        std::make_shared<engine::Material>("Sad Teacher", engine::Color(1.0f));

private:
    void AddStandIns(engine::Scene& built) {
        auto* selection =
            built.Find("CharacterSelection")->GetComponent<game::CharacterSelection>();
        if (selection->teacherExpression.size() < 2) {
            selection->teacherExpression = {happyTeacher, sadTeacher};
        }
        engine::GameObject& face =
            built.CreateObject("TeacherFace", &built.Find("Player")->transform());
        face.AddComponent<engine::MeshRenderer>();
        built.Find("PlayerMovement")->GetComponent<game::PlayerMovement>()->faceMaterial = face;
    }
};

}  // namespace test
