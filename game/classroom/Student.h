#pragma once
// Student: one seated student of the classroom lesson. Its hand goes up (HandRaiseStudents)
// with a bobbing marker above the head (ShowArrow); only a student whose hand is up may be
// tapped, and the tapped one stands and answers (Answer). HandDownStudents puts it back in its
// seat pose a moment later, undoing the stand-up.
//
// In the template the Student sits on the figure whose second child is the face renderer;
// the figure's parent has the marker as its third child.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"


namespace engine {
class Animator;
}

namespace game {

class GameUiManager;
class PlayerMovement;
class QuestionManager;

class Student : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    bool isHandRaised = false;
    std::string givenAnswer;
    // The seated pose, taken on creation.
    engine::Vec3 initialLocalPos{0.0f};
    engine::Quat initialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Tween arrowTween;
    engine::Ref<engine::GameObject> arrow;

    QuestionManager* questionManager = nullptr;
    PlayerMovement* playerMovement = nullptr;
    GameUiManager* gameUiManager = nullptr;

    void HandRaiseStudents();
    void HandDownStudents();
    bool CanAnswer() const { return isHandRaised; }
    // Called by the teacher's tap on a raised hand.
    void Answer();
    void ShowArrow();
    void HideArrow();
    engine::Routine ResetPosition();

    void Awake() override;
    void Start() override;

};

}  // namespace game
