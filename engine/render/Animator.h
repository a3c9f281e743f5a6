#pragma once
// Animator: plays its Rig's animation states on the bone objects under its own object.
//
// Play(state) switches at once (the bones take the new state's first pose before Play
// returns); playing the current state again carries on where it is unless a normalized time
// is given. Every Update advances the playhead by the frame's time × `speed` and poses the
// bones. SetRig swaps the skeleton definition: the bones are bound anew by path (at the first
// pose after it) and the current state goes on, by name, in the new rig. A state the rig
// lacks is logged as a warning once per name and changes nothing. A bone that is missing or
// destroyed is skipped.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Rig.h"

namespace engine {

class Animator : public Component {
public:
    float speed = 1.0f;

    Animator() = default;
    explicit Animator(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {}

    const std::shared_ptr<const Rig>& rig() const { return rig_; }
    void SetRig(std::shared_ptr<const Rig> rig);

    void Play(std::string_view state);
    void Play(std::string_view state, float normalizedTime);
    bool HasState(std::string_view state) const;

    // The state playing, empty before the first.
    const std::string& stateName() const { return stateName_; }
    // Seconds since the state began (times speed).
    float time() const { return time_; }
    // time over the clip's length: 0 at the start, 1 after one pass, 2.5 halfway through a
    // looping clip's third pass.
    float normalizedTime() const;

    void Update() override;

private:
    bool Enter(std::string_view state);
    void BindBones();
    void BindTracks();
    void Pose();

    std::shared_ptr<const Rig> rig_;
    const AnimationClip* clip_ = nullptr;
    std::string stateName_;
    float time_ = 0.0f;
    bool bonesBound_ = false;
    // Per rig bone, the object it moves.
    std::vector<Ref<Transform>> bones_;
    // Per track of the clip, its place in bones_, or -1.
    std::vector<int> trackBones_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
