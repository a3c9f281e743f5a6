#pragma once
// Rig: a model's skeleton definition: its bones (paths of child objects under the animated
// object, such as "Hips/Spine/Head") and its animation states, each a clip played by name.
// An Animator plays a Rig; giving the Animator another Rig swaps the definition. Share a rig
// as a std::shared_ptr<const Rig>.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

class Rig {
public:
    std::string name;
    std::vector<std::string> bones;
    // Entered by an Animator that has not been told to play anything.
    std::string defaultState;

    Rig(std::string rigName, std::vector<std::string> bonePaths)
        : name(std::move(rigName)), bones(std::move(bonePaths)) {}

    // A later clip for the same state replaces the earlier one.
    void AddState(std::string state, std::shared_ptr<const AnimationClip> clip);
    // The state's clip, or nullptr when the rig has no such state.
    const AnimationClip* FindState(std::string_view state) const;
    // The bone's place in `bones`, or -1.
    int BoneIndex(std::string_view bone) const;

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> states_;
};

}  // namespace engine
