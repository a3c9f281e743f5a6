#pragma once
// SolidScenery: gives the still props of a built tree (walls' trim, boards on their stands,
// door frames, furniture, signs; anything drawn with a plain MeshRenderer and no collider of
// its own) a box collider from its mesh's bounds, so the teacher cannot walk through them and
// the follow camera keeps out of them. The boxes sit on SceneryLayer, which the default ray
// casts pass through: taps, looks and aims see the school exactly as before. Flat meshes
// (quads: pictures, windows on walls) get none; the wall behind them is solid already. Nor do
// meshes that cast no shadow (glows, the floor guide): they are light, not matter.
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace game::SolidScenery {

inline constexpr int SceneryLayer = engine::Physics::IgnoreRaycastLayer;

// Once, after the tree is built and before anything moves. Objects on a layer other than the
// default keep it.
void Add(engine::GameObject& root);

}  // namespace game::SolidScenery
