#pragma once
// Tweens: values moved over time along an easing curve.
//
//   Tween::Move(transform(), target, 1.0f).SetEase(Ease::InOutSine).OnComplete([this] { Sit(); });
//   Tween::LocalRotate(door, Vec3{0, -90, 0}, 0.5f);          // each Euler angle the shortest way
//   Tween::LocalMove(marker, Axis::Y, y + 0.15f, 0.6f).SetLoops(-1, LoopType::Yoyo);
//   Sequence::Create()                                       // see Sequence.h
//       .Append(Tween::Scale(stamp, 2.0f, 0.2f))
//       .AppendInterval(1.2f)
//       .Append(Tween::Scale(stamp, 0.0f, 0.2f).SetEase(Ease::InBack))
//       .OnComplete([this] { HideStamp(); });
//   TweenSystem::Kill(camera.transform());                   // every tween on a target
//
// Kinds: world or local position, one coordinate of either, world or local rotation (to Euler
// angles or to a quaternion), look-at, scale, local path, and any float or colour (or just its
// alpha) through a getter and a setter. The target of a transform tween is the Transform; the
// getter kinds name the Object that owns the value.
//
// Options, set in the frame the tween is built: SetEase (default OutQuad), SetDelay, SetLoops
// (a count, or -1 for without end; Restart jumps back to the start each loop, Yoyo runs every
// other loop backwards in time), OnComplete, SetLink.
//
// Values. The end value is fixed when the tween is built. The start value is read when the
// tween starts running: at its first advance once its delay is over, or when its sequence
// reaches it. A look-at works out its end rotation then too; a path starts where the
// transform stands then.
//
// Timing. Tweens advance once a frame, after the routines and before LateUpdate, by
// Time::deltaTime. A tween built during frame N (in a hook, a routine or a tween callback)
// counts from frame N+1: its first advance adds frame N+1's time. It completes in the first
// frame whose accumulated time reaches delay + duration x loops (within a microsecond), which
// is the frame in which a routine's Wait of that length begun in frame N resumes: at 1/60 s a
// 1.78 s tween built in frame N completes in frame N+107. Completion sets the exact final value
// (the end, or the start after an even number of yoyo loops), then runs OnComplete once.
//
// Lifetimes. A Tween is a small handle (slot and generation); it reads as inactive once the
// tween has completed or been killed, and every call on an inactive handle does nothing.
// Kill() stops a tween where it stands and never runs its completion. A tween dies the same
// silent way when its target is destroyed, or the object given to SetLink (link the component
// whose members OnComplete uses, when that component may go before the target). Callbacks may
// build tweens and kill any tween, their own included. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Object;
class Transform;
class TweenTrack;

enum class LoopType { Restart, Yoyo };
enum class Axis { X, Y, Z };

class Tween : public TweenHandle<Tween> {
public:
    // No tween: inactive.
    Tween() = default;

    static Tween Move(Transform& transform, const Vec3& end, float duration);
    static Tween LocalMove(Transform& transform, const Vec3& end, float duration);
    // One coordinate; the other two stay free for other tweens or code to move.
    static Tween Move(Transform& transform, Axis axis, float end, float duration);
    static Tween LocalMove(Transform& transform, Axis axis, float end, float duration);

    static Tween Rotate(Transform& transform, const Vec3& endDegrees, float duration);
    static Tween LocalRotate(Transform& transform, const Vec3& endDegrees, float duration);
    // Along the shorter arc.
    static Tween Rotate(Transform& transform, const Quat& end, float duration);
    static Tween LocalRotate(Transform& transform, const Quat& end, float duration);
    // Turns to look at `point` from where the transform stands when the tween starts.
    static Tween LookAt(Transform& transform, const Vec3& point, float duration,
                        const Vec3& up = math::Up);

    static Tween Scale(Transform& transform, const Vec3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);

    // A Catmull-Rom curve from the local position through `points` in order, at constant
    // speed along it; its length is measured with `resolution` samples per segment and the
    // ease applies to the fraction of the way. With no points the transform stays put.
    static Tween LocalPath(Transform& transform, std::vector<Vec3> points, float duration,
                           int resolution = 10);

    // A value reached through a getter and a setter, which are called only while `target`
    // exists: a float (a fill amount, a volume), a colour, or a colour's alpha alone.
    static Tween To(const Object& target, std::function<float()> getter,
                    std::function<void(float)> setter, float end, float duration);
    static Tween To(const Object& target, std::function<Color()> getter,
                    std::function<void(const Color&)> setter, const Color& end, float duration);
    static Tween Fade(const Object& target, std::function<Color()> getter,
                      std::function<void(const Color&)> setter, float endAlpha, float duration);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    // `count` loops in all (1 plays once), or -1 for loops without end (never completes).
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
private:
    explicit Tween(TweenId id) : TweenHandle(id) {}
    static Tween Build(const Object& target, float duration, std::unique_ptr<TweenTrack> track);
};

}  // namespace engine
