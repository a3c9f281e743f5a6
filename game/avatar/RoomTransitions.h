#pragma once
// RoomTransitions: what the arrival and the way back of each room do differently. Both run on
// one template each (PlayerMovement::Arrive and PlayerMovement::GoBack); a row here is one
// room, indexed like the entry points: 0 to 2 the academic rooms, 3 the hallway, 4 the exam
// hall.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class PlayerMovement;

struct RoomTransitions {
    static constexpr int RoomCount = 5;

    // A room pose of PlayerMovement, with its field's name for messages.
    struct Pose {
        engine::Ref<engine::Transform> PlayerMovement::*field;
        std::string_view name;
    };

    // The calls that hand a room over to its activity, in the order a row lists them.
    enum class HandOver {
        PlayIdle,
        StartLevelPrompt,
        SelectionQuestionTask,
        HideJoystick,
        SpawnHallwayStudent,
        SpawnCheatingStudents,
    };

    // The calls that clear a room on the way back, in the order a row lists them.
    enum class CleanUp {
        RemoveAllStudents,
        RemoveAllQueueStudents,
        StartNextActivity,
        SwitchOffBlackboard,  // the row's blackboard
        ClearCorrectChecks,
        ClearCorrectAnswers,
        EmptyProgressBar,
        ResetHallwayStudents,
        RemoveAllCheatingStudents,
        ResetCheaters,
    };

    struct Arrival {
        Pose pose;
        std::vector<HandOver> handOver;
        // Stops the walk and pulls the follow camera into the head.
        bool freeze = false;
        // The room's shown-once tutorial key; empty where SelectionQuestionTask picks the panel.
        std::string_view tutorialKey;
        // Empty: the field of view is left as it was.
        std::optional<float> fieldOfView;
        bool hidePlayerFbx = false;
        // The camera's world height, where the room fixes it.
        std::optional<float> cameraHeight;
    };

    struct WayBack {
        std::vector<CleanUp> cleanUp;
        int blackboard = -1;
        // The teacher's rotation at the entry point is this pose's.
        Pose rotationFrom;
        bool endsHallwayLook = false;
    };

    static const std::array<Arrival, RoomCount>& Arrivals();
    static const std::array<WayBack, RoomCount>& WayBacks();
};

}  // namespace game
