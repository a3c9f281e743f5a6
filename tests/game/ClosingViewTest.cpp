// Every room that hosts an activity ends it on a closing view of its own teacher: the camera
// in that room, the teacher's face on screen and no wall between. Classroom 2's glide was once
// authored for where the room used to stand and ended in the room next door.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/avatar/PlayerMovement.h"
#include "game/classroom/QuestionManager.h"
#include "game/exam/CheatStudentManager.h"
#include "game/scene/SolidScenery.h"
#include "support/WorksheetSchoolTest.h"

namespace {

using Activity = game::GameManager::ActivityType;
using engine::Vec3;

struct RoomCase {
    const char* name;
    Activity activity;
    int room;
};

class ClosingViewTest : public test::WorksheetSchoolTest,
                        public ::testing::WithParamInterface<RoomCase> {
protected:
    // How each activity ends its room: the lesson's ending picks the room's closing view the
    // way the worksheets' does.
    void EndTheActivity(Activity activity) {
        switch (activity) {
            case Activity::Hallway:
                Service<game::PlayerMovement>().MoveCameraFrontCinematic();
                break;
            case Activity::Cheating:
                Service<game::CheatStudentManager>().CheatingTaskComplete();
                break;
            default: {
                auto& lesson = Service<game::QuestionManager>();
                lesson.StartRoutine(lesson.LevelComplete());
            }
        }
    }
};

TEST_P(ClosingViewTest, ShowsTheRoomsOwnTeacher) {
    ASSERT_TRUE(ArriveFor(GetParam().activity, GetParam().room));
    EndTheActivity(GetParam().activity);
    ASSERT_TRUE(RunUntilShown(ui->levelEndPanel, 8.0f));
    RunSeconds(0.5f);

    const engine::Camera& camera = *engine::Camera::main();
    const auto& teacher = Service<game::PlayerMovement>();
    const Vec3 face = teacher.transform().position() + Vec3(0.0f, 1.6f, 0.0f);
    const Vec3 seen = camera.WorldToViewportPoint(face);
    EXPECT_GT(seen.z, camera.nearClipPlane);
    EXPECT_GT(seen.x, 0.05f);
    EXPECT_LT(seen.x, 0.95f);
    EXPECT_GT(seen.y, 0.05f);
    EXPECT_LT(seen.y, 0.95f);

    // Walls and the school's furniture only: students may stand about.
    const uint32_t solid = 1u << 0 | 1u << game::SolidScenery::SceneryLayer;
    const Vec3 from = camera.transform().position();
    const float gap = glm::distance(from, face);
    const auto wall = engine::Physics::Raycast({from, face - from}, gap, solid);
    EXPECT_FALSE(wall) << "the view of the teacher is blocked by "
                       << wall->collider->gameObject().name << " " << wall->distance
                       << " along the way of " << gap;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoom, ClosingViewTest,
    ::testing::Values(RoomCase{"Classroom1", Activity::Classroom, 0},
                      RoomCase{"Classroom2", Activity::Classroom, 1},
                      RoomCase{"Science", Activity::Classroom, 2},
                      RoomCase{"Cafeteria", Activity::Hallway, 3},
                      RoomCase{"ExamHall", Activity::Cheating, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
