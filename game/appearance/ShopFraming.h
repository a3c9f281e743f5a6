#pragma once
// ShopFraming: while the shop is open, turns the menu camera so the teacher stands in the
// middle of the gap between the shop's two cards, whatever the screen's shape, and turns it
// back when the shop closes. It runs after the camera's own rig each frame.
//
// Services it looks up in its first frame: PlayerMovement (the teacher).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ContentHooks.h"

namespace game {

class PlayerMovement;

class ShopFraming : public engine::Component {
public:
    engine::Ref<engine::GameObject> shopPanel;
    engine::Ref<engine::RectTransform> leftCard;
    engine::Ref<engine::RectTransform> rightCard;
    // The point of the teacher kept in view, above the feet.
    float subjectHeight = 1.0f;

    PlayerMovement* playerMovement = nullptr;

    void Start() override;
    void LateUpdate() override;

    static void Fields(FieldTable<ShopFraming>& table);

private:
    // The turn about the vertical that brings the teacher to the gap's middle.
    float YawToGap(const engine::Transform& camera, float fieldOfView) const;

    bool framing_ = false;
    engine::Quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quat framedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
