/*
 * Keeps the material slots beside a parallel list of flags that tell which slots hold a copy made
 * here. The instancing accessors copy a shared material on first use and set its flag, so later
 * reads return the same copy until a setter replaces it.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shape,
                           std::vector<std::shared_ptr<Material>> slots)
    : mesh(std::move(shape)) {
    SetSharedMaterials(std::move(slots));
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_.front();
}

// `slot` must be below the slot count. An empty slot stays null and unflagged.
std::shared_ptr<Material> MeshRenderer::InstanceOf(size_t slot) {
    if (!instanced_[slot] && slots_[slot]) {
        auto instance = std::make_shared<Material>(*slots_[slot]);
        instance->name += " (Instance)";
        slots_[slot] = std::move(instance);
        instanced_[slot] = true;
    }
    return slots_[slot];
}

std::shared_ptr<Material> MeshRenderer::material() {
    return slots_.empty() ? nullptr : InstanceOf(0);
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    for (size_t slot = 0; slot < slots_.size(); ++slot) InstanceOf(slot);
    return slots_;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) {
        slots_.push_back(nullptr);
        instanced_.push_back(false);
    }
    slots_.front() = std::move(material);
    instanced_.front() = false;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // An instance handed back into its own slot stays this renderer's, so it is not copied again.
    std::vector<bool> instanced(materials.size(), false);
    for (size_t slot = 0; slot < materials.size() && slot < slots_.size(); ++slot) {
        // The pointer alone is not enough: a shared material set back into its slot matches as
        // well, yet must still be copied on first use.
        instanced[slot] = instanced_[slot] && materials[slot] == slots_[slot];
    }
    slots_ = std::move(materials);
    instanced_ = std::move(instanced);
}

}  // namespace engine
