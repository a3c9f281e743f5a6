#pragma once
// MeshRenderer: draws its object's mesh with one material per slot (sub-mesh i uses slot i;
// when there are fewer slots than sub-meshes the last slot serves the rest).
//
// Slots hold shared materials. `sharedMaterial()` / `sharedMaterials()` read them as they are;
// `material()` / `materials()` first replace each slot's shared material with an instance
// (a copy named "<name> (Instance)", made once per slot and owned by this renderer), so
// changing what they return touches this renderer only. SetSharedMaterial(s) puts materials
// into the slots as given (an instance given back into its own slot stays this renderer's, so
// "read materials(), change one entry, set them back" does not copy again).
// A rigged model is a tree of bone objects; its body is a renderer whose mesh has one
// sub-mesh per material slot (skin, shirt, face...).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class ClipVolume;

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    // Off for what can only shade what lies beneath it (a floor): the sun's depth map skips it.
    bool castShadows = true;
    // Off for what no shadow can reach (a ceiling, the walls above the furniture): its pixels
    // are lit without looking into the sun's depth map, which a software rasteriser pays for.
    bool receiveShadows = true;

    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> shape,
                          std::vector<std::shared_ptr<Material>> slots = {});

    // Slot 0, or nullptr when there are no slots.
    std::shared_ptr<Material> sharedMaterial() const;
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots_; }
    // Slot 0 as this renderer's own instance, or nullptr when slot 0 is empty.
    std::shared_ptr<Material> material();
    // Every slot as this renderer's own instance (empty slots stay empty).
    const std::vector<std::shared_ptr<Material>>& materials();

    // Puts `material` into slot 0, making the slot when there is none.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Brings derived drawing data (a skinned body) up to date; the draw list calls it first.
    // A renderer that can tell cheaply that it lies wholly outside `inView` (placed in the
    // world by `model`, its transform's matrix) may skip the work and return false: it is not
    // drawn this time.
    virtual bool PrepareForDrawing(const ClipVolume& /*inView*/, const Mat4& /*model*/) const {
        return true;
    }

private:
    std::shared_ptr<Material> InstanceOf(size_t slot);

    std::vector<std::shared_ptr<Material>> slots_;
    // Per slot: holds an instance this renderer made.
    std::vector<bool> instanced_;
};

}  // namespace engine
