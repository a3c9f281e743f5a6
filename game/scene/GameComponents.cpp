/*
 * Registers the game's component classes with a ComponentTypes table, which is how content gets to
 * name them. It keeps no state of its own: everything goes into the table the caller passes in.
 * The long include list belongs to the registrations, since each Add is a template instantiated
 * with the class itself. A new component therefore needs both its header above and an Add call
 * below before content can use it through this table.
 */
#include "game/scene/GameComponents.h"

#include "game/appearance/CharacterSelection.h"
#include "game/appearance/CharacterVisuals.h"
#include "game/appearance/ShopFraming.h"
#include "game/appearance/ShopManager.h"
#include "game/avatar/FirstPersonCameraController.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/ThirdPersonCameraController.h"
#include "game/avatar/WayPoint.h"
#include "game/classroom/BlackboardEraser.h"
#include "game/classroom/QuestionManager.h"
#include "game/classroom/Student.h"
#include "game/classroom/StudentManager.h"
#include "game/classroom/WipeGuide.h"
#include "game/exam/CameraAimAndStudentRaycast.h"
#include "game/exam/CheatStudent.h"
#include "game/exam/CheatStudentManager.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/hallway/HallManager.h"
#include "game/hallway/HallwayStudent.h"
#include "game/hallway/SpecialHallManager.h"
#include "game/hallway/SpecialHallStudent.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BackButton.h"
#include "game/presentation/CoinCounter.h"
#include "game/presentation/DaySummary.h"
#include "game/presentation/Dismissable.h"
#include "game/presentation/EffectLifetime.h"
#include "game/presentation/FeedbackPopup.h"
#include "game/presentation/GameUiManager.h"
#include "game/presentation/HintUntilShown.h"
#include "game/presentation/ToggleManager.h"
#include "game/presentation/WayGuide.h"
#include "game/scene/StudentFigure.h"
#include "game/scene/Figure.h"
#include "game/worksheet/QueueQuestionManager.h"
#include "game/worksheet/QueueStudent.h"
#include "game/worksheet/QueueStudentManager.h"
#include "game/worksheet/SimpleShapeRecognizerUI.h"

namespace game {

// Add receives only the type, with no name string, so the name content uses is tied to the class.
// Check the content files before renaming or removing a class listed here.
void GameComponents::AddTo(ComponentTypes& types) {
    types.Add<GameManager>();
    types.Add<EntryPoints>();
    types.Add<WayPoint>();
    types.Add<WayGuide>();
    types.Add<GameUiManager>();
    types.Add<AudioManager>();
    types.Add<ToggleManager>();
    types.Add<BackButton>();
    types.Add<Dismissable>();
    types.Add<CoinCounter>();
    types.Add<DaySummary>();
    types.Add<HintUntilShown>();
    types.Add<FeedbackPopup>();
    types.Add<PlayerMovement>();
    types.Add<ThirdPersonCameraController>();
    types.Add<FirstPersonCameraController>();
    types.Add<SimpleJoystick>();
    types.Add<CharacterSelection>();
    types.Add<CharacterVisuals>();
    types.Add<ShopManager>();
    types.Add<ShopFraming>();
    types.Add<QuestionManager>();
    types.Add<StudentManager>();
    types.Add<Student>();
    types.Add<StudentFigure>();
    types.Add<BlackboardEraser>();
    types.Add<WipeGuide>();
    types.Add<EffectLifetime>();
    types.Add<QueueQuestionManager>();
    types.Add<QueueStudentManager>();
    types.Add<QueueStudent>();
    types.Add<SimpleShapeRecognizerUI>();
    types.Add<HallManager>();
    types.Add<HallwayStudent>();
    types.Add<SpecialHallManager>();
    types.Add<SpecialHallStudent>();
    types.Add<StudentFigure>();
    types.Add<CheatStudentManager>();
    types.Add<CheatStudent>();
    types.Add<CameraAimAndStudentRaycast>();
    // Shows how an entry is used: for {"type": "Figure", "model": "student3"}, the "model" key is
    // compiled by the table that Figure::Fields fills, and the resulting setter builds the figure
    // on the new component.
    types.Add<Figure>();
}

}  // namespace game
