#include "game/scene/SolidScenery.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game::SolidScenery {
namespace {

// Thinner than this, a mesh is a picture on a surface rather than a thing.
constexpr float FlatThickness = 0.005f;

bool IsStillProp(const engine::GameObject& object) {
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh || object.GetComponent<engine::Collider>()) return false;
    // What casts no shadow is light, not matter: the doors' glowing pads, the floor guide.
    if (!renderer->castShadows) return false;
    // Figures bend; their bind-pose bounds are not where they are.
    if (dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer)) return false;
    const engine::Vec3 size = renderer->mesh->bounds().size();
    return size.x > FlatThickness && size.y > FlatThickness && size.z > FlatThickness;
}

void MakeSolid(engine::GameObject& object) {
    const engine::Bounds& bounds = object.GetComponent<engine::MeshRenderer>()->mesh->bounds();
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.center = bounds.center;
    box.size = bounds.size();
    if (object.layer == 0) object.layer = SceneryLayer;
}

}  // namespace

void Add(engine::GameObject& root) {
    if (IsStillProp(root)) MakeSolid(root);
    const engine::Transform& parent = root.transform();
    for (int i = 0; i < parent.childCount(); ++i) Add(parent.GetChild(i)->gameObject());
}

}  // namespace game::SolidScenery
