/*
 * Fills a lookup from clothing kind to material index in Awake and uses it to replace one of the
 * renderer's materials at a time. Until Awake has run the lookup is empty, so ApplyMaterial
 * changes nothing.
 */
#include "game/appearance/CharacterVisuals.h"

#include "game/scene/FieldTable.h"

namespace game {

void CharacterVisuals::Awake() {
    for (const Slot& slot : slots) slotMap[slot.type] = slot.materialIndex;
}

void CharacterVisuals::ApplyMaterial(ItemType type, std::shared_ptr<engine::Material> mat) {
    const auto slot = slotMap.find(type);
    if (slot == slotMap.end() || !mat || !meshRenderer) return;
    // Works on a copy of the whole list and hands it back, so the other slots keep their
    // materials.
    std::vector<std::shared_ptr<engine::Material>> materials = meshRenderer->sharedMaterials();
    if (slot->second < 0 || static_cast<size_t>(slot->second) >= materials.size()) return;
    materials[static_cast<size_t>(slot->second)] = std::move(mat);
    meshRenderer->SetSharedMaterials(std::move(materials));
}

void CharacterVisuals::Slot::Fields(FieldTable<Slot>& table) {
    table.Add("type", &Slot::type);
    table.Add("materialIndex", &Slot::materialIndex);
}

void CharacterVisuals::Fields(FieldTable<CharacterVisuals>& table) {
    table.Add("meshRenderer", &CharacterVisuals::meshRenderer);
    table.Add("slots", &CharacterVisuals::slots);
}

}  // namespace game
