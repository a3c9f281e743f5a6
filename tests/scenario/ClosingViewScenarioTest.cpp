// The closing shot of an activity exists to show the teacher's face with the result: in every
// room's closing view, at a phone's 16:9 and 20:9, the result card stands beside the teacher,
// who is on screen from head to knee.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLocator.h"
#include "game/presentation/GameUiManager.h"
#include "support/AutoplayTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;

template <typename T>
T& Service() {
    T* service = nullptr;
    game::ServiceLocator::TryGet(service);
    if (!service) throw std::runtime_error("a service is missing");
    return *service;
}

class ClosingViewScenarioTest : public test::AutoplayTest {
protected:
    // The teacher's outline on screen: the head, the shoulders and the knees, as points.
    static std::vector<Vec3> TeacherOnScreen(const engine::Camera& camera) {
        auto& teacher = Service<game::PlayerMovement>();
        const engine::Transform& body =
            teacher.playerFbx ? teacher.playerFbx->transform() : teacher.transform();
        const Vec3 feet = body.position();
        const Vec3 side = camera.transform().right() * 0.3f;
        std::vector<Vec3> points;
        for (const Vec3& point : {feet + Vec3(0.0f, 1.7f, 0.0f), feet + Vec3(0.0f, 1.35f, 0.0f) + side,
                                  feet + Vec3(0.0f, 1.35f, 0.0f) - side, feet + Vec3(0.0f, 0.5f, 0.0f)}) {
            points.push_back(camera.WorldToScreenPoint(point));
        }
        return points;
    }

    // At the screen size of the moment: the teacher in view and clear of the card.
    void ExpectTheCardBesideTheTeacher(const std::string& where) {
        SCOPED_TRACE(where + " at " + std::to_string(engine::Screen::width()) + "x" +
                     std::to_string(engine::Screen::height()));
        const auto& ui = Service<game::GameUiManager>();
        const engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const auto* card = ui.levelEndPanel->GetComponent<engine::RectTransform>();
        const engine::Rect cardRect = card->ScreenRect();
        float left = 1e9f, right = -1e9f;
        for (const Vec3& point : TeacherOnScreen(*camera)) {
            EXPECT_GT(point.z, 0.0f) << "the teacher is behind the camera";
            EXPECT_GE(point.x, 0.0f);
            EXPECT_LE(point.x, engine::Screen::width());
            EXPECT_GE(point.y, 0.0f);
            EXPECT_LE(point.y, engine::Screen::height());
            left = std::min(left, point.x);
            right = std::max(right, point.x);
        }
        const bool clear = right < cardRect.min.x || left > cardRect.max().x;
        EXPECT_TRUE(clear) << "the teacher spans x " << left << " to " << right
                           << ", the card " << cardRect.min.x << " to " << cardRect.max().x;
    }

    void ExpectAtPhoneSizes(const std::string& where) {
        for (const Vec2 size : {Vec2(1920, 1080), Vec2(2400, 1080)}) {
            engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
            ExpectTheCardBesideTheTeacher(where);
        }
        engine::Screen::SetSize(1920, 1080);
    }
};

// Which closing shot an activity ends on, and where.
std::string ClosingView(game::GameManager::ActivityType activity, int room) {
    using Activity = game::GameManager::ActivityType;
    const std::string shot = activity == Activity::Classroom ? "lesson"
                             : activity == Activity::Hallway ? "hallway"
                             : activity == Activity::Cheating ? "exam hall"
                                                              : "worksheet";
    return shot + " in room " + std::to_string(room);
}

TEST_F(ClosingViewScenarioTest, EveryRoomsClosingViewShowsTheTeacherBesideTheResultCard) {
    // Eight days of this draw hold every closing view: the lesson's and the worksheets' in each
    // academic room, the hallway's and the exam hall's.
    Start({.days = 8, .skill = 1.0f, .seed = 8}, 8);
    std::set<std::string> views;
    bool shown = false;
    RunUntil(
        [&] {
            game::GameUiManager* ui = nullptr;
            game::ServiceLocator::TryGet(ui);
            const bool now = ui && ui->levelEndPanel && ui->levelEndPanel->activeInHierarchy();
            if (now && !shown) {
                const auto& planner = Service<game::GameManager>();
                const std::string view = ClosingView(
                    planner.todayActivities[static_cast<size_t>(planner.currentActivityIndex - 1)],
                    planner.entryPointIndex);
                views.insert(view);
                ExpectAtPhoneSizes(view);
            }
            shown = now;
            return false;
        },
        60 * 60 * 60);
    EXPECT_EQ(bot->status(), game::AutoPlayer::Status::Done);
    EXPECT_EQ(views, (std::set<std::string>{"lesson in room 0", "lesson in room 1",
                                            "lesson in room 2", "worksheet in room 0",
                                            "worksheet in room 1", "worksheet in room 2",
                                            "hallway in room 3", "exam hall in room 4"}));
}

}  // namespace
