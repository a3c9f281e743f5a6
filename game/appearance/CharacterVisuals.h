#pragma once
// CharacterVisuals: one per teacher model. Maps each clothing kind to a material slot of the
// model's body renderer and swaps an item's material into that slot.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/appearance/ItemType.h"
#include "game/scene/ContentHooks.h"

namespace game {

class CharacterVisuals : public engine::Component {
public:
    struct Slot {
        ItemType type = ItemType::Skin;
        int materialIndex = 0;

        static void Fields(FieldTable<Slot>& table);
    };

    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    std::vector<Slot> slots;
    // Built on creation from `slots`; a later pair for the same kind wins.
    std::map<ItemType, int> slotMap;

    // Puts `mat` into the slot of `type`; an unknown kind, no material or a slot outside the
    // renderer's materials changes nothing.
    void ApplyMaterial(ItemType type, std::shared_ptr<engine::Material> mat);

    void Awake() override;

    static void Fields(FieldTable<CharacterVisuals>& table);
};

}  // namespace game
