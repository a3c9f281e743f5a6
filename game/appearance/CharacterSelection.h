#pragma once
// CharacterSelection: which teacher the player is. For now only the choice and the two faces
// the result panels read, and the dressing call the shop makes; the pick, the menu view and
// the glide to play come with the avatar.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/appearance/ItemType.h"

namespace game {

class CharacterSelection : public engine::Component {
public:
    int characterSelected = 0;  // 0 the female teacher, 1 the male teacher
    // Entry 0 the current teacher's happy face, entry 1 the sad one.
    std::vector<std::shared_ptr<engine::Material>> teacherExpression;

    void SelectCharacter(int index);
    // Dresses the shown teacher with `mat` in the slot of `type`, unless it is the other's.
    void ApplyItem(ItemType type, std::shared_ptr<engine::Material> mat);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
