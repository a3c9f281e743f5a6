#pragma once
// ParticleSystem: a CPU simulation of camera-facing billboards.
//
// Play() starts emitting: `rateOverTime` particles a second plus the `bursts`, over cycles of
// `duration` seconds (repeated while `looping`). Each particle starts at the object's position
// (within `radius` across the axis), moves at a start speed in a direction within `coneAngle`
// of the object's up axis, falls with `gravityModifier` × 9.81 m/s², and blends its size and
// colour from start to end over its lifetime. Particles live in world space, so moving the
// object leaves them where they are. Stop() stops emitting and lets the live particles finish;
// Clear() removes them. `isPlaying` holds while emitting or while any particle lives.
// Play, Stop and Clear reach the systems below this object too unless told otherwise.
// Deactivating the object clears the system; activating it plays again with `playOnAwake`.
// All randomness comes from engine::Random, so a seeded run repeats exactly. A renderer reads
// `particles()` and `material`.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        Color color{1.0f};
        float size = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 0;
    };
    // A start value drawn uniformly from [min, max] for each particle.
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
        Range(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
        Range(float low, float high) : min(low), max(high) {}
        float Pick() const;
    };

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    Range startLifetime{5.0f};
    Range startSpeed{5.0f};
    float coneAngle = 25.0f;  // degrees
    float radius = 0.0f;
    float gravityModifier = 0.0f;

    float startSize = 1.0f;
    float endSize = 1.0f;
    Color startColor{1.0f};
    Color endColor{1.0f};
    std::shared_ptr<Material> material;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, emitting or not.
    void Emit(int count);

    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One simulation step; Update runs it with the frame's time.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Emitter {
        Vec3 position;
        Quat rotation;
    };

    template <typename Action>
    void ForEachSystem(bool withChildren, Action action);
    void Age(float seconds);
    void EmitOver(float seconds);
    void Spawn(int count, const Emitter& emitter);
    Emitter emitter() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    // Fractions of a particle owed by the rate, carried between steps.
    float owed_ = 0.0f;
};

}  // namespace engine
