// Ray casts into a world of 500 boxes, and one Move of a character in a room.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace {

using engine::Vec3;

void AddBox(engine::Scene& scene, const Vec3& position, const Vec3& size) {
    engine::GameObject& object = scene.CreateObject("Box");
    object.transform().localPosition = position;
    object.AddComponent<engine::BoxCollider>().size = size;
}

// 500 boxes of 0.5 to 2 on a side, on a 25 x 20 grid 4 apart, from `corner` on.
void BuildBoxField(engine::Scene& scene, std::mt19937& random, const Vec3& corner = Vec3{0.0f}) {
    std::uniform_real_distribution<float> side(0.5f, 2.0f);
    for (int x = 0; x < 25; ++x) {
        for (int z = 0; z < 20; ++z) {
            const Vec3 size{side(random), side(random), side(random)};
            AddBox(scene, corner + Vec3{4.0f * x, side(random), 4.0f * z}, size);
        }
    }
}

// A room of 20 x 20 with a floor, four walls and a few desks.
void BuildRoom(engine::Scene& scene) {
    AddBox(scene, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    AddBox(scene, {10.5f, 1.5f, 0.0f}, {1.0f, 3.0f, 20.0f});
    AddBox(scene, {-10.5f, 1.5f, 0.0f}, {1.0f, 3.0f, 20.0f});
    AddBox(scene, {0.0f, 1.5f, 10.5f}, {20.0f, 3.0f, 1.0f});
    AddBox(scene, {0.0f, 1.5f, -10.5f}, {20.0f, 3.0f, 1.0f});
    for (int desk = 0; desk < 5; ++desk) {
        AddBox(scene, {-8.0f + 4.0f * desk, 0.4f, 4.0f}, {1.5f, 0.8f, 0.8f});
    }
}

void BM_Raycast(benchmark::State& state) {
    engine::Physics::Reset();
    engine::Scene scene;
    std::mt19937 random(7);
    scene.Load([&](engine::Scene& s) { BuildBoxField(s, random); });
    std::uniform_real_distribution<float> across(0.0f, 96.0f);
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    std::vector<engine::Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        rays.emplace_back(Vec3{across(random), 1.0f, across(random) * 0.8f},
                          Vec3{turn(random), 0.1f * turn(random), turn(random)});
    }
    int hits = 0;
    for (auto _ : state) {
        for (const engine::Ray& ray : rays) hits += engine::Physics::Raycast(ray, 50.0f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["time_per_ray"] = benchmark::Counter(
        static_cast<double>(rays.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["hit_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * rays.size());
}
BENCHMARK(BM_Raycast);

// One walking Move, pressed to the floor, that slides along a wall half of the time; with the
// room alone and with the 500 boxes also in the world (each query compares every collider).
void BM_Move(benchmark::State& state) {
    engine::Physics::Reset();
    engine::Scene scene;
    std::mt19937 random(7);
    engine::CharacterController* teacher = nullptr;
    scene.Load([&](engine::Scene& s) {
        BuildRoom(s);
        if (state.range(0) > 0) BuildBoxField(s, random, {100.0f, 0.0f, 0.0f});
        engine::GameObject& object = s.CreateObject("Teacher");
        object.transform().localPosition = {8.0f, 0.02f, 0.0f};
        teacher = &object.AddComponent<engine::CharacterController>();
        teacher->center = {0.0f, 1.0f, 0.0f};
    });
    // Walks into the east wall and along it, back and forth.
    float along = 0.08f;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 100 == 0) along = -along;
        teacher->Move({0.08f, -0.036f, along});
    }
    benchmark::DoNotOptimize(teacher->isGrounded());
    state.counters["colliders"] = static_cast<double>(scene.objectCount() - 1);
}
BENCHMARK(BM_Move)->Arg(0)->Arg(1);

}  // namespace
