/*
 * Holds two constant tables, one for entering a room and one for leaving it, with the room's index
 * as the row number in both. Poses are stored as pointers to members, so a row names a field of
 * PlayerMovement without holding a scene object, and the reader applies it to the player at hand.
 * Each table is built on the first call and shared by reference afterwards.
 */
#include "game/avatar/RoomTransitions.h"

#include "game/avatar/PlayerMovement.h"
#include "game/flow/StoredKeys.h"

namespace game {

using H = RoomTransitions::HandOver;
using C = RoomTransitions::CleanUp;

const std::array<RoomTransitions::Arrival, RoomTransitions::RoomCount>&
RoomTransitions::Arrivals() {
    // Values are matched to Arrival's members by position, so a member added in the middle of the
    // struct shifts the ones after it. A row with no tutorial key lists SelectionQuestionTask
    // instead. Row 4 uses class3PlayerTransform, while row 2 has sciPlayerTransform, so the
    // field's number is not the room's index.
    static const std::array<Arrival, RoomCount> rows{{
        // TeleportPlayerCoroutinue
        {{&PlayerMovement::class1PlayerTransform, "class1PlayerTransform"},
         {H::PlayIdle, H::StartLevelPrompt, H::SelectionQuestionTask, H::HideJoystick},
         true, {}, 82.0f, false, std::nullopt},
        // TeleportStatementPlayerCoroutinue
        {{&PlayerMovement::class2PlayerTransform, "class2PlayerTransform"},
         {H::PlayIdle, H::StartLevelPrompt, H::SelectionQuestionTask, H::HideJoystick},
         true, {}, 82.0f, false, std::nullopt},
        // TeleportSciencePlayerCoroutinue
        {{&PlayerMovement::sciPlayerTransform, "sciPlayerTransform"},
         {H::HideJoystick, H::StartLevelPrompt, H::PlayIdle, H::SelectionQuestionTask},
         false, {}, 92.0f, false, std::nullopt},
        // TeleportHallwayPlayerCoroutinue
        {{&PlayerMovement::cafePlayerTransform, "cafePlayerTransform"},
         {H::PlayIdle, H::SpawnHallwayStudent, H::StartLevelPrompt, H::HideJoystick},
         false, StoredKeys::HALLWAY_TUTORIAL, std::nullopt, true, std::nullopt},
        // TeleportCheatingPlayerCoroutinue
        {{&PlayerMovement::class3PlayerTransform, "class3PlayerTransform"},
         {H::PlayIdle, H::StartLevelPrompt, H::SpawnCheatingStudents, H::HideJoystick},
         true, StoredKeys::CHEATING_TUTORIAL, 82.0f, false, -4.3f},
    }};
    return rows;
}

const std::array<RoomTransitions::WayBack, RoomTransitions::RoomCount>&
RoomTransitions::WayBacks() {
    // A row that lists SwitchOffBlackboard needs a blackboard index, here 0 to 2; the others carry
    // -1. In each row the room's students are removed or reset before StartNextActivity. Leaving
    // out a row would still compile and give that room an empty clean-up list and a null pose
    // field.
    static const std::array<WayBack, RoomCount> rows{{
        // TeleportPlayerBackCoroutinue
        {{C::RemoveAllStudents, C::RemoveAllQueueStudents, C::StartNextActivity,
          C::SwitchOffBlackboard, C::ClearCorrectChecks},
         0, {&PlayerMovement::class1PlayerTransform, "class1PlayerTransform"}, false},
        // TeleportStatementPlayerBackCoroutinue
        {{C::RemoveAllStudents, C::RemoveAllQueueStudents, C::StartNextActivity,
          C::SwitchOffBlackboard, C::ClearCorrectChecks, C::ClearCorrectAnswers},
         1, {&PlayerMovement::class2PlayerTransform, "class2PlayerTransform"}, false},
        // TeleportSciencePlayerBackCoroutinue
        {{C::RemoveAllStudents, C::RemoveAllQueueStudents, C::StartNextActivity,
          C::SwitchOffBlackboard, C::ClearCorrectChecks, C::ClearCorrectAnswers},
         2, {&PlayerMovement::sciPlayerTransform, "sciPlayerTransform"}, false},
        // TeleportHallwayPlayerBackCoroutinue
        {{C::EmptyProgressBar, C::ResetHallwayStudents, C::StartNextActivity},
         -1, {&PlayerMovement::cafePlayerTransform, "cafePlayerTransform"}, true},
        // TeleportCheatingPlayerBackCoroutinue: the rotation is the second room's, not the
        // exam hall's own.
        {{C::RemoveAllCheatingStudents, C::StartNextActivity, C::EmptyProgressBar,
          C::ResetCheaters},
         -1, {&PlayerMovement::class2PlayerTransform, "class2PlayerTransform"}, false},
    }};
    return rows;
}

}  // namespace game
