#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/render/ParticleSystem.h"
#include "support/SceneTest.h"

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vec3;

// A still effect that emits only when told, for a quarter second, particles of half a second.
class ParticleSystemTest : public test::SceneTest {
protected:
    void SetUp() override {
        scene.Load(nullptr);
        effect = &AddEffect(scene.CreateObject("Sparkle"));
    }

    ParticleSystem& AddEffect(engine::GameObject& object) {
        auto& system = object.AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.rateOverTime = 0.0f;
        system.looping = false;
        system.duration = 0.25f;
        system.startLifetime = 0.5f;
        return system;
    }

    ParticleSystem* effect = nullptr;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenThePlayIsOver) {
    effect->bursts = {{0.0f, 12}};
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
    RunFrames(1);
    EXPECT_EQ(effect->particleCount(), 12);
    // Born in the first frame, they are 29/60 s old here: still alive.
    RunFrames(29);
    EXPECT_EQ(effect->particleCount(), 12);
    EXPECT_FALSE(effect->isEmitting());
    EXPECT_TRUE(effect->isPlaying());
    RunFrames(2);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheAxisFallAndBlendOverLife) {
    effect->transform().localPosition = {1, 2, 3};
    effect->bursts = {{0.0f, 3}};
    effect->coneAngle = 0.0f;
    effect->startSpeed = 2.0f;
    effect->startLifetime = 1.0f;
    effect->startSize = 1.0f;
    effect->endSize = 3.0f;
    effect->startColor = Color{1, 0, 0, 1};
    effect->endColor = Color{0, 0, 1, 0};
    effect->Play();
    RunFrames(1);
    // Moving the emitter afterwards leaves its particles where they are.
    effect->transform().localPosition = {50, 50, 50};
    RunFrames(15);
    for (const ParticleSystem::Particle& p : effect->particles()) {
        EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
        EXPECT_NEAR(p.position.y, 2.0f + 2.0f * 0.25f, 1e-4f);
        EXPECT_FLOAT_EQ(p.size, 1.5f);
        EXPECT_NEAR(p.color.r, 0.75f, 1e-5f);
        EXPECT_NEAR(p.color.a, 0.75f, 1e-5f);
    }

    // Turned a quarter about z, the axis points along -x; gravity still pulls down.
    effect->Clear();
    effect->transform().localPosition = {0, 0, 0};
    effect->transform().localRotation = engine::math::Euler(0, 0, 90);
    effect->gravityModifier = 1.0f;
    effect->Play();
    RunFrames(31);
    ASSERT_EQ(effect->particleCount(), 3);
    const Vec3 p = effect->particles().front().position;
    EXPECT_NEAR(p.x, -2.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, -0.5f * 9.81f * 0.25f, 0.05f);
}

TEST_F(ParticleSystemTest, StopEmittingLetsTheLiveOnesFinishAndClearEmpties) {
    effect->looping = true;
    effect->rateOverTime = 60.0f;
    // Off the frame grid, so that no particle's end hangs on rounding.
    effect->startLifetime = 0.99f;
    effect->Play();
    RunFrames(30);
    EXPECT_EQ(effect->particleCount(), 30);

    // One particle was born each frame; the one born in frame k dies in frame k + 60.
    effect->Stop();
    EXPECT_FALSE(effect->isEmitting());
    EXPECT_TRUE(effect->isPlaying());
    RunFrames(10);
    EXPECT_EQ(effect->particleCount(), 30);
    RunFrames(25);
    EXPECT_EQ(effect->particleCount(), 25);
    RunFrames(25);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_FALSE(effect->isPlaying());

    // Clearing removes the particles but a playing effect goes on emitting.
    effect->Play();
    RunFrames(10);
    effect->Clear();
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_TRUE(effect->isPlaying());
    RunFrames(1);
    EXPECT_EQ(effect->particleCount(), 1);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheSystemsBelow) {
    ParticleSystem& dust = AddEffect(scene.CreateObject("Dust", &effect->transform()));
    dust.bursts = {{0.0f, 4}};
    effect->looping = dust.looping = true;
    effect->Play();
    EXPECT_TRUE(dust.isEmitting());
    RunFrames(1);
    effect->Stop(false);
    EXPECT_TRUE(dust.isEmitting());
    effect->Stop();
    effect->Clear();
    EXPECT_FALSE(dust.isPlaying());

    // Deactivating clears; activating plays again when the effect plays on awake.
    dust.playOnAwake = true;
    dust.Play();
    RunFrames(1);
    dust.gameObject().SetActive(false);
    EXPECT_FALSE(dust.isPlaying());
    dust.gameObject().SetActive(true);
    EXPECT_TRUE(dust.isEmitting());
}

TEST_F(ParticleSystemTest, ASeededRunRepeatsAndTheCapHolds) {
    auto run = [&] {
        engine::Random::Seed(42);
        ParticleSystem& spray = AddEffect(scene.CreateObject("Spray"));
        spray.bursts = {{0.0f, 50}};
        spray.maxParticles = 20;
        spray.coneAngle = 40.0f;
        spray.radius = 0.5f;
        spray.startSpeed = {1.0f, 3.0f};
        spray.startLifetime = {0.5f, 1.0f};
        spray.Play();
        RunFrames(10);
        std::vector<Vec3> positions;
        for (const auto& p : spray.particles()) positions.push_back(p.position);
        scene.Destroy(spray.gameObject());
        return positions;
    };
    const std::vector<Vec3> first = run();
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(run(), first);
    // The cone spreads them: not all on one line.
    EXPECT_NE(first[0].x, first[1].x);
}

TEST_F(ParticleSystemTest, RatesAndBurstsPastTheIntRangeFillTheCapAndNoMore) {
    const struct {
        float rate;
        std::vector<ParticleSystem::Burst> bursts;
    } cases[] = {
        {1e30f, {}},
        {std::numeric_limits<float>::infinity(), {}},
        {0.0f, {{0.0f, std::numeric_limits<int>::max()}, {0.0f, std::numeric_limits<int>::max()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        ParticleSystem& spray = AddEffect(scene.CreateObject("Spray"));
        spray.rateOverTime = c.rate;
        spray.bursts = c.bursts;
        spray.maxParticles = 30;
        spray.looping = true;
        spray.Play();
        RunFrames(20);
        EXPECT_EQ(spray.particleCount(), 30);
        scene.Destroy(spray.gameObject());
    }
}

}  // namespace
