#pragma once
// ShopManager: the clothing shop and the coins. For now only what the teacher selection sets
// and calls; the catalogue, the balance and the buttons come with the shop.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/appearance/Gender.h"

namespace game {

class ShopManager : public engine::Component {
public:
    Gender currentGender = Gender::None;
    engine::Ref<engine::Toggle> genderToggle;  // on for the female teacher

    // Reloads and puts on every clothing category of the current gender.
    void UpdateGenderUI();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
