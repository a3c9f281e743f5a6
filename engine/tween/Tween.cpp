/*
 * Turns each kind of tween into a record: a factory picks a track, and Build stores it with the
 * target's handle and the duration in TweenSystem. Plain values share PropertyTrack and differ
 * only in the access object that reads and writes them; rotations and paths have tracks of their
 * own. The option setters look the record up again by id and change it in place. No factory reads
 * a start value, since the tracks do that when the system first plays them.
 */
#include "engine/tween/Tween.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/EulerTrack.h"
#include "engine/tween/PathTrack.h"
#include "engine/tween/PropertyTrack.h"
#include "engine/tween/SlerpTrack.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// The cast is unchecked, so an access that uses it must only be paired with a Transform target, as
// the factories taking a Transform& do.
Transform& AsTransform(Object& target) { return static_cast<Transform&>(target); }

// Where the values of PropertyTrack live.
struct PositionAccess {
    bool local;
    Vec3 Get(Object& target) const {
        const Transform& transform = AsTransform(target);
        return local ? transform.localPosition : transform.position();
    }
    void Set(Object& target, const Vec3& value) const {
        Transform& transform = AsTransform(target);
        if (local) {
            transform.localPosition = value;
        } else {
            transform.SetPosition(value);
        }
    }
};

// One coordinate: the others are read afresh each time, so other movers keep theirs.
struct CoordinateAccess {
    PositionAccess position;
    int axis;
    float Get(Object& target) const { return position.Get(target)[axis]; }
    void Set(Object& target, float value) const {
        // With axis 1 and value 5, a position of (2, 3, 4) is written back as (2, 5, 4).
        Vec3 moved = position.Get(target);
        moved[axis] = value;
        position.Set(target, moved);
    }
};

struct ScaleAccess {
    Vec3 Get(Object& target) const { return AsTransform(target).localScale; }
    void Set(Object& target, const Vec3& value) const { AsTransform(target).localScale = value; }
};

// Ignores the target, because the functions themselves know where the value lives. The target
// still governs the tween's life: PlayTween resolves it before the track calls either function.
template <typename T, typename Setter>
struct FunctionAccess {
    std::function<T()> getter;
    Setter setter;
    T Get(Object&) const { return getter(); }
    void Set(Object&, const T& value) const { setter(value); }
};

using FloatAccess = FunctionAccess<float, std::function<void(float)>>;
using ColorAccess = FunctionAccess<Color, std::function<void(const Color&)>>;

// Animates alpha as a plain float. Set fetches the colour again, so changes made to red, green or
// blue during the fade are kept.
struct AlphaAccess {
    std::function<Color()> getter;
    std::function<void(const Color&)> setter;
    float Get(Object&) const { return getter().a; }
    void Set(Object&, float alpha) const {
        Color color = getter();
        color.a = alpha;
        setter(color);
    }
};

// T comes from the end value, so that must have the type the access reads and writes: Vec3 for
// PositionAccess, float for CoordinateAccess.
template <typename T, typename Access>
std::unique_ptr<TweenTrack> Track(const T& end, Access access) {
    return std::make_unique<PropertyTrack<T, Access>>(end, std::move(access));
}

}  // namespace

Tween Tween::Build(const Object& target, float duration, std::unique_ptr<TweenTrack> track) {
    // Negated to catch NaN as well. Zero is allowed: playLength is then just the delay, and the
    // tween takes its end value at the first advance that reaches it.
    if (!(duration >= 0.0f)) {
        Log::Warning("A tween's duration must be zero or more, not " + std::to_string(duration) +
                     "; it ends at once");
        duration = 0.0f;
    }
    TweenRecord record;
    // Held as a handle, not a pointer, so each advance can find out that the target is gone
    // instead of dereferencing it.
    record.target = target.handle();
    record.duration = duration;
    record.track = std::move(track);
    return Tween(TweenSystem::Add(std::move(record)));
}

Tween Tween::Move(Transform& transform, const Vec3& end, float duration) {
    return Build(transform, duration, Track(end, PositionAccess{false}));
}

Tween Tween::LocalMove(Transform& transform, const Vec3& end, float duration) {
    return Build(transform, duration, Track(end, PositionAccess{true}));
}

Tween Tween::Move(Transform& transform, Axis axis, float end, float duration) {
    // The order X, Y, Z of Axis gives the indices 0, 1, 2 into a Vec3; the inner {false} selects
    // world space.
    return Build(transform, duration,
                 Track(end, CoordinateAccess{{false}, static_cast<int>(axis)}));
}

Tween Tween::LocalMove(Transform& transform, Axis axis, float end, float duration) {
    return Build(transform, duration, Track(end, CoordinateAccess{{true}, static_cast<int>(axis)}));
}

Tween Tween::Rotate(Transform& transform, const Vec3& endDegrees, float duration) {
    return Build(transform, duration, std::make_unique<EulerTrack>(endDegrees, false));
}

Tween Tween::LocalRotate(Transform& transform, const Vec3& endDegrees, float duration) {
    return Build(transform, duration, std::make_unique<EulerTrack>(endDegrees, true));
}

Tween Tween::Rotate(Transform& transform, const Quat& end, float duration) {
    return Build(transform, duration, std::make_unique<SlerpTrack>(end, false));
}

Tween Tween::LocalRotate(Transform& transform, const Quat& end, float duration) {
    return Build(transform, duration, std::make_unique<SlerpTrack>(end, true));
}

Tween Tween::LookAt(Transform& transform, const Vec3& point, float duration, const Vec3& up) {
    return Build(transform, duration, std::make_unique<SlerpTrack>(SlerpTrack::LookAt{point, up}));
}

Tween Tween::Scale(Transform& transform, const Vec3& end, float duration) {
    return Build(transform, duration, Track(end, ScaleAccess{}));
}

Tween Tween::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vec3(end), duration);
}

Tween Tween::LocalPath(Transform& transform, std::vector<Vec3> points, float duration,
                       int resolution) {
    // Only a warning, because PathTrack puts the starting position in front, which leaves the
    // curve one point to stand on.
    if (points.empty()) {
        Log::Warning("A path tween on '" + transform.gameObject().name +
                     "' has no points; it stays where it is");
    }
    if (resolution < 1) {
        Log::Warning("A path tween's resolution must be at least 1, not " +
                     std::to_string(resolution) + "; using 1");
        resolution = 1;
    }
    return Build(transform, duration, std::make_unique<PathTrack>(std::move(points), resolution));
}

Tween Tween::To(const Object& target, std::function<float()> getter,
                std::function<void(float)> setter, float end, float duration) {
    return Build(target, duration, Track(end, FloatAccess{std::move(getter), std::move(setter)}));
}

Tween Tween::To(const Object& target, std::function<Color()> getter,
                std::function<void(const Color&)> setter, const Color& end, float duration) {
    return Build(target, duration, Track(end, ColorAccess{std::move(getter), std::move(setter)}));
}

Tween Tween::Fade(const Object& target, std::function<Color()> getter,
                  std::function<void(const Color&)> setter, float endAlpha, float duration) {
    return Build(target, duration,
                 Track(endAlpha, AlphaAccess{std::move(getter), std::move(setter)}));
}

// Like the other setters, returns a copy of the handle; it carries the same id, so a chain keeps
// changing one record.
Tween Tween::SetEase(Ease ease) {
    if (TweenRecord* record = TweenSystem::Find(id_)) record->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    TweenRecord* record = TweenSystem::Find(id_);
    if (!record) return *this;
    if (!(seconds >= 0.0f)) {
        Log::Warning("A tween's delay must be zero or more, not " + std::to_string(seconds) +
                     "; using none");
        seconds = 0.0f;
    }
    // Counted once, before the first loop, not per loop: a delay of 0.5 with 3 loops of 1 second
    // gives a playLength of 3.5.
    record->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    TweenRecord* record = TweenSystem::Find(id_);
    if (!record) return *this;
    // Zero loops would leave playLength at the bare delay, and PlayTween treats any negative count
    // as endless, so -1 is the one negative value let through.
    if (count == 0 || count < -1) {
        Log::Warning("A tween's loop count must be -1 or at least 1, not " +
                     std::to_string(count) + "; it plays once");
        count = 1;
    }
    record->loops = count;
    record->loopType = type;
    return *this;
}

}  // namespace engine
