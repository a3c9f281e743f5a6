/*
 * Moves a playhead through the current clip and writes the sampled positions and rotations to the
 * bones. Play, SetRig and Update lead to Pose, and Enter must come first whenever the clip
 * changes, because it rebuilds trackBones_ for that clip. A track finds its object in two steps:
 * trackBones_ gives an index, and bones_, kept in the rig's bone order, gives the object there.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetRig(std::shared_ptr<const Rig> rig) {
    rig_ = std::move(rig);
    bonesBound_ = false;
    // The clip came from the old rig. If the new rig lacks the state, this stays null and Update
    // does nothing until a Play succeeds. time_ is kept, so a state found again goes on from the
    // same second.
    clip_ = nullptr;
    if (!stateName_.empty() && Enter(stateName_)) Pose();
}

bool Animator::HasState(std::string_view state) const {
    return rig_ && rig_->FindState(state);
}

bool Animator::Enter(std::string_view state) {
    const AnimationClip* clip = rig_ ? rig_->FindState(state) : nullptr;
    if (!clip) {
        if (warned_.insert(std::string(state)).second) {
            const std::string owner = "Animator on '" + gameObject().name + "'";
            Log::Warning(rig_ ? owner + ": state '" + std::string(state) + "' is not in rig '" +
                                    rig_->name + "'"
                              : owner + " has no rig to play '" + std::string(state) + "'");
        }
        return false;
    }
    clip_ = clip;
    stateName_ = state;
    BindTracks();
    return true;
}

void Animator::Play(std::string_view state) {
    if (clip_ && state == stateName_) return;
    if (Enter(state)) {
        time_ = 0.0f;
        Pose();
    }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (Enter(state)) {
        // A normalized time of 0.25 in a 2 s clip puts the playhead at 0.5 s.
        time_ = normalizedTime * clip_->length;
        Pose();
    }
}

float Animator::normalizedTime() const {
    return clip_ && clip_->length > 0.0f ? time_ / clip_->length : 0.0f;
}

void Animator::Update() {
    // The default state is for an animator that has never entered one. It shows its first pose
    // this frame, with no time added.
    if (!clip_ && stateName_.empty() && rig_ && !rig_->defaultState.empty()) {
        Play(rig_->defaultState);
        return;
    }
    if (!clip_) return;
    time_ += Time::deltaTime * speed;
    Pose();
}

void Animator::BindBones() {
    bones_.clear();
    for (const std::string& path : rig_->bones) {
        Transform* bone = path.empty() ? &transform() : transform().Find(path);
        if (!bone) {
            Log::Warning("Animator on '" + gameObject().name + "': bone '" + path + "' of rig '" +
                         rig_->name + "' is not under it");
        }
        // A missing bone still takes a slot, so the indices in trackBones_ keep matching bones_.
        bones_.emplace_back(bone);
    }
    bonesBound_ = true;
}

void Animator::BindTracks() {
    trackBones_.clear();
    for (const AnimationClip::Track& track : clip_->tracks) {
        trackBones_.push_back(rig_->BoneIndex(track.bone));
    }
}

// Needs clip_ set and trackBones_ built for it. The bones are looked up here, on the first pose
// after a rig change.
void Animator::Pose() {
    if (!bonesBound_) BindBones();
    const float clipTime = clip_->ClipTime(time_);
    for (size_t i = 0; i < clip_->tracks.size(); ++i) {
        if (trackBones_[i] < 0) continue;
        Transform* bone = bones_[static_cast<size_t>(trackBones_[i])].Get();
        if (!bone) continue;
        const AnimationClip::Track& track = clip_->tracks[i];
        if (!track.positions.empty()) {
            bone->localPosition = AnimationClip::Sample(track.positions, clipTime);
        }
        if (!track.rotations.empty()) {
            bone->localRotation = AnimationClip::Sample(track.rotations, clipTime);
        }
    }
}

}  // namespace engine
