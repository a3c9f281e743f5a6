/*
 * Simulates particles in steps: the live ones are aged, moved and removed first, then new ones are
 * emitted, so a newcomer keeps its start values until the next step. Emission splits the step at
 * cycle ends, adds up bursts and the rate's share for each piece, and passes the total to the same
 * spawning routine that direct emission uses, which enforces the particle limit.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;
// A cycle never shorter than this, so a zero duration cannot stall a step.
constexpr float MinDuration = 0.001f;

// A number of particles as an int. Spawn keeps it within the free room, so a count past the
// int range (an enormous rate, or many bursts) is as good as the largest int.
int WholeCount(double wanted) {
    // Written as a negation so that NaN also gives zero.
    if (!(wanted > 0.0)) return 0;
    constexpr int most = std::numeric_limits<int>::max();
    return wanted >= static_cast<double>(most) ? most : static_cast<int>(wanted);
}

}  // namespace

float ParticleSystem::Range::Pick() const { return Random::Range(min, max); }

template <typename Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A system already emitting keeps its place in the cycle, so playing it again does not
        // repeat its early bursts.
        if (system.emitting_) return;
        system.emitting_ = true;
        system.cycleTime_ = 0.0f;
        system.owed_ = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Emit(int count) { Spawn(count, emitter()); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Update() { Advance(Time::deltaTime); }

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    Age(seconds);
    if (emitting_) EmitOver(seconds);
}

void ParticleSystem::Age(float seconds) {
    const Vec3 fall = math::Up * (-Gravity * gravityModifier * seconds);
    for (Particle& p : particles_) {
        p.age += seconds;
        // The velocity is updated before the position, so a particle already moves by this step's
        // fall.
        p.velocity += fall;
        p.position += p.velocity * seconds;
        // A lifetime of zero or less counts as fully lived, which avoids the division; the
        // particle is removed below in the same step.
        const float life = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        p.size = math::Lerp(startSize, endSize, life);
        p.color = glm::mix(startColor, endColor, math::Clamp01(life));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitOver(float seconds) {
    const Emitter source = emitter();
    const float cycle = std::max(duration, MinDuration);
    // With a duration of 5, a 2 second step from 4 runs as 1 second to the cycle's end and 1
    // second of the next. A piece has zero length only when the playhead is at or past the end,
    // and that resets it, so the loop moves on.
    while (seconds > 0.0f && emitting_) {
        const float from = cycleTime_;
        // A duration shortened below the playhead ends the cycle at once.
        const float step = std::clamp(cycle - from, 0.0f, seconds);
        const float to = from + step;
        double count = 0.0;
        for (const Burst& burst : bursts) {
            // The interval is half open, so a burst falling on the border of two steps fires once,
            // in the later one.
            if (burst.time >= from && burst.time < to) count += burst.count;
        }
        // At 10 a second, steps of 0.016 owe 0.16 each: the seventh brings the sum to 1.12, which
        // spawns one particle and carries 0.12.
        owed_ += rateOverTime * step;
        const float whole = std::floor(owed_);
        // An endless rate owes no fraction to carry into the next step.
        owed_ = std::isfinite(whole) ? owed_ - whole : 0.0f;
        Spawn(WholeCount(count + whole), source);

        seconds -= step;
        cycleTime_ = to;
        if (cycleTime_ >= cycle) {
            cycleTime_ = 0.0f;
            // Without looping this ends the loop, and the rest of the step emits nothing.
            emitting_ = looping;
        }
    }
}

ParticleSystem::Emitter ParticleSystem::emitter() const {
    return {transform().position(), transform().rotation()};
}

void ParticleSystem::Spawn(int count, const Emitter& source) {
    // The limit may have been lowered below the live count; the room is then zero and nobody is
    // removed.
    const int room = std::max(maxParticles - particleCount(), 0);
    count = std::min(count, room);
    const float cosCone = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    constexpr float turn = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.lifetime = startLifetime.Pick();
        const float speed = startSpeed.Pick();
        // Uniform over the cap of the cone around the local up axis.
        const float cosTilt = 1.0f - Random::value() * (1.0f - cosCone);
        // Rounding could push the difference slightly below zero, where the root would be NaN.
        const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
        const float heading = Random::value() * turn;
        const Vec3 direction{sinTilt * std::cos(heading), cosTilt, sinTilt * std::sin(heading)};
        Vec3 offset{0.0f};
        if (radius > 0.0f) {
            // The root spreads starts evenly over the disc: half the radius encloses a quarter of
            // the area, and a draw of 0.25 lands exactly there.
            const float distance = radius * std::sqrt(Random::value());
            const float angle = Random::value() * turn;
            offset = {distance * std::cos(angle), 0.0f, distance * std::sin(angle)};
        }
        p.position = source.position + source.rotation * offset;
        p.velocity = source.rotation * direction * speed;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

}  // namespace engine
