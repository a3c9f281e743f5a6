#pragma once
// CheatStudent: one seated student of the exam hall. It shows and clears the cheating look (an
// animation state and a face) when its manager picks it, and walks out of the hall once
// caught. Looks up CheatStudentManager in its first frame; the faces are the manager's.
// While it cheats, its child "CheatCue" (when the template has one) shows above the head and
// pulses, so the look reads from the front of the hall even on the back row; the cue goes with
// the look, never earlier or later.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace game {

class CheatStudentManager;

class CheatStudent : public engine::Component {
public:
    // The student's animation controller, taken from its own object on creation.
    engine::Ref<engine::Animator> anim;
    // True while the student is cheating.
    bool IsHighlighted = false;
    // Set when the aim catches the student; a caught student keeps its look.
    bool isCaught = false;
    CheatStudentManager* cheatStudentManager = nullptr;

    // Starts cheating: the "Cheat" state and the cheating face.
    void Highlight();
    // Stops cheating, unless caught.
    void ResetColor();
    // The caught student stands up, turns and walks out, then is destroyed.
    void RemoveStudent();

    void Awake() override;
    void Start() override;

private:
    void Play(std::string_view state);
    void ShowFace(int expression);
    void ShowCue(bool shown);
    engine::Routine WalkOut();

    engine::Ref<engine::GameObject> cue_;
    engine::Vec3 cueScale_{1.0f};
    engine::Tween cuePulse_;
};

}  // namespace game
