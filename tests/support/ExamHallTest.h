#pragma once
// ExamHallTest: the real school with the teacher arrived in the exam hall through the room
// transition: the main camera at the hall's eyes looking along the world axes, the students
// seated, the level-start panel up and the fade lifted.
// A finger rests on the screen, so an aim is one drag away; AimAt turns the view in one move,
// DragUntilUnderCrossHair finds a point on screen frame by frame as a player's eye would.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/exam/CameraAimAndStudentRaycast.h"
#include "game/exam/CheatStudent.h"
#include "game/avatar/PlayerMovement.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/flow/StoredKeys.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/SchoolScene.h"
#include "support/SceneTest.h"

namespace test {

class ExamHallTest : public SceneTest {
protected:
    static constexpr int Finger = 0;
    // The room transition's field of view on arrival in the hall.
    static constexpr float ArrivalFieldOfView = 82.0f;
    // Where a seated student is aimed at: the head, which shows over the rows in front.
    static constexpr float AimHeight = 1.1f;
    static constexpr int ExamHallRoom = 4;
    // The room transition puts the teacher in the hall a second after the door.
    static constexpr float ArrivalSeconds = 1.05f;
    // The loading screen's time, after which the menus open.
    static constexpr float LoadingSeconds = 5.1f;

    ExamHallTest() {
        game::ServiceLocator::Clear();
        engine::Random::Seed(11);
    }
    ~ExamHallTest() override { game::ServiceLocator::Clear(); }

    void BuildSchool() {
        scene.Load(&game::SchoolScene::Build);
        RunFrames(1);
        manager = &Component<game::CheatStudentManager>("Systems/CheatStudentManager");
        aim = &Component<game::CameraAimAndStudentRaycast>("Main Camera/ExamAim");
        camera = &Component<engine::Camera>("Main Camera");
        ui = &Component<game::GameUiManager>("HUD/Systems");
        planner = &Component<game::GameManager>("Systems/GameManager");
        audio = &Component<game::AudioManager>("Systems/AudioManager");
    }

    // What the day and the walk into the hall leave: the loading screen over and the menu
    // left, the exam the day's third activity, the camera at the eyes, the hall seated and its
    // level-start panel up; with `fingerDown`, a finger resting on the screen.
    void Arrive(bool fingerDown = true) {
        RunSeconds(LoadingSeconds);
        if (planner->todayActivities.size() < 3 ||
            planner->todayActivities[2] != game::GameManager::ActivityType::Cheating) {
            throw std::runtime_error("the first day's third activity is not the exam");
        }
        planner->currentActivityIndex = 2;
        planner->StartNextActivity();
        for (const auto& panel : {ui->mainMenuPanel, ui->characterSelectionPanel, ui->tutorialPanel,
                                  ui->joyStickPanel, ui->activityPanel}) {
            if (panel) panel->SetActive(false);
        }
        // Seen the tutorial before, so the arrival opens the level-start panel.
        engine::Settings::SetInt(game::StoredKeys::CHEATING_TUTORIAL, 0);
        Component<game::PlayerMovement>("Player").TeleportPlayer(ExamHallRoom);
        RunSeconds(ArrivalSeconds);
        // The fade lifts before a finger can reach the panel.
        for (int frame = 0; frame < Frames(3.0f) && ui->fadeScreenPanel->activeSelf(); ++frame) {
            RunFrames(1);
        }
        if (fingerDown) RestFinger();
        RunFrames(1);
    }

    // The school and the arrival, with the highlight and hold the classes give rather than
    // the scene's, for the rules told in the classes' own tuning.
    void ArriveWithTheClassTuning() {
        BuildSchool();
        manager->highlightDuration = 2.0f;
        aim->holdTime = 2.0f;
        Arrive();
    }

    // Puts a finger down mid-screen, where later drags start; it is down from the next frame.
    void RestFinger() {
        fingerAt = engine::Screen::size() * 0.5f;
        engine::Input::PressFinger(Finger, fingerAt);
    }

    // The exam as the level-start control starts it.
    void StartExam() { manager->InitializedCheatingState(); }

    // The student cheating now and not yet caught, or nullptr.
    game::CheatStudent* Cheater() const {
        game::CheatStudent* current = manager->CurrentStudent();
        return current && current->IsHighlighted && !current->isCaught ? current : nullptr;
    }

    // A seated student other than `than`.
    game::CheatStudent* SomeoneElse(const game::CheatStudent* than) const {
        for (const auto& student : manager->students) {
            if (student.Get() != than) return student.Get();
        }
        return nullptr;
    }

    // Runs until someone cheats (at most `seconds`); the cheater or nullptr.
    game::CheatStudent* RunUntilCheating(float seconds = 6.0f) {
        for (int frame = 0; frame < Frames(seconds) && !Cheater(); ++frame) RunFrames(1);
        return Cheater();
    }

    // Aims at the next cheater the frame after it starts and holds until it is caught (at
    // most `seconds`); the cheater, caught or not, or nullptr when nobody cheated.
    game::CheatStudent* CatchNextCheater(float seconds = 2.5f) {
        game::CheatStudent* cheater = RunUntilCheating();
        if (!cheater) return nullptr;
        AimAt(*cheater);
        for (int frame = 0; frame < Frames(seconds) && !cheater->isCaught; ++frame) RunFrames(1);
        return cheater;
    }

    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
    void RunSeconds(float seconds) { RunFrames(Frames(seconds)); }

    static engine::Vec3 AimPoint(const game::CheatStudent& student) {
        return student.transform().position() + engine::Vec3(0.0f, AimHeight, 0.0f);
    }

    // One drag, taking effect next frame, that turns the view from its offsets onto `point`.
    void AimAt(const engine::Vec3& point) {
        const engine::Vec3 to = point - camera->transform().position();
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
        const float degreesPerPixel = aim->sensitivity * 0.1f;
        Drag({(yaw - aim->yawOffset) / degreesPerPixel, (aim->pitchOffset - pitch) / degreesPerPixel});
    }
    void AimAt(const game::CheatStudent& student) { AimAt(AimPoint(student)); }

    // Drags a little every frame until `point` shows under the cross-hair, reading where it is
    // drawn; true when it got there within `frames`.
    bool DragUntilUnderCrossHair(const engine::Vec3& point, int frames = 90) {
        for (int frame = 0; frame < frames; ++frame) {
            const engine::Vec3 seen = camera->WorldToScreenPoint(point);
            const engine::Vec2 off = engine::Vec2(seen) - engine::Screen::size() * 0.5f;
            if (std::abs(off.x) < 3.0f && std::abs(off.y) < 3.0f) return true;
            // Pixels on screen to degrees of view, then to pixels of drag; half a step at a
            // time, as a hand eases onto a target.
            const float focal = 0.5f * camera->pixelHeight() /
                                std::tan(glm::radians(camera->fieldOfView * 0.5f));
            const float degreesPerPixel = aim->sensitivity * 0.1f;
            const engine::Vec2 turn{glm::degrees(std::atan(off.x / focal)),
                                    glm::degrees(std::atan(off.y / focal))};
            Drag(turn * (0.5f / degreesPerPixel));
            RunFrames(1);
        }
        return false;
    }

    void Drag(const engine::Vec2& by) {
        fingerAt += by;
        engine::Input::MoveFinger(Finger, fingerAt);
    }

    // Taps a control where the display draws it.
    void Tap(engine::GameObject& control) {
        const engine::Vec2 at = control.GetComponent<engine::RectTransform>()->ScreenRect().center();
        engine::Input::PressFinger(Finger + 1, at);
        RunFrames(1);
        engine::Input::ReleaseFinger(Finger + 1, at);
        RunFrames(1);
    }

    engine::GameObject& Object(const std::string& path) {
        const auto slash = path.find('/');
        for (auto* root : scene.roots()) {
            if (root->gameObject().name != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return root->gameObject();
            if (auto* found = root->Find(path.substr(slash + 1))) return found->gameObject();
        }
        throw std::runtime_error("no object " + path);
    }

    template <typename T>
    T& Component(const std::string& path) {
        T* found = Object(path).GetComponent<T>();
        if (!found) throw std::runtime_error(path + " has no such component");
        return *found;
    }

    game::CheatStudentManager* manager = nullptr;
    game::CameraAimAndStudentRaycast* aim = nullptr;
    engine::Camera* camera = nullptr;
    game::GameUiManager* ui = nullptr;
    game::GameManager* planner = nullptr;
    game::AudioManager* audio = nullptr;
    engine::Vec2 fingerAt{0.0f};
};

}  // namespace test
