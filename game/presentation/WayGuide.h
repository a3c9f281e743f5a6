#pragma once
// WayGuide: shows the teacher the way to the lit door while they walk the school. A soft arrow
// on the floor just ahead of the teacher points along the corridor's way-point route
// (WayRoute) to the door, cutting a corner wherever the next point is already in clear sight;
// a marker at the screen's edge points towards the door while it is out of view. Both are
// hidden whenever the stick is (rooms, activities, menus) or no door is lit.
//
// Services it looks up in its first frame: GameManager (the lit door), GameUiManager (the
// stick's panel), PlayerMovement (the teacher and the camera).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/ContentHooks.h"

namespace game {

class GameManager;
class GameUiManager;
class PlayerMovement;

class WayGuide : public engine::Component {
public:
    // The arrow on the floor (its forward is the way) and the marker at the screen's edge
    // (drawn pointing up); the content may leave either empty.
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::RectTransform> edgeMarker;
    // How far ahead of the teacher the arrow lies, and how far it swings back and forth.
    float lead = 1.4f;
    float sway = 0.15f;
    // How near a route point counts as passed.
    float reach = 0.6f;
    // How wide the teacher is, for the clear-sight check of a short cut.
    float clearance = 0.4f;
    // How far in from the screen's edge the marker stays, in pixels.
    float edgeInset = 80.0f;

    GameManager* gameManager = nullptr;
    GameUiManager* gameUiManager = nullptr;
    PlayerMovement* playerMovement = nullptr;

    // Whether the guide is showing the way, and the floor point it points the teacher at.
    bool guiding() const { return guiding_; }
    engine::Vec3 target() const { return target_; }

    void Start() override;
    void LateUpdate() override;

    static void Fields(FieldTable<WayGuide>& table);

private:
    const engine::GameObject* LitDoor() const;
    void Hide();
    void FollowRoute(const engine::Vec3& from);
    bool InClearSight(const engine::Vec3& from, const engine::Vec3& to) const;
    void PlaceArrow(const engine::Vec3& from);
    void PlaceEdgeMarker(const engine::Vec3& door);

    bool guiding_ = false;
    engine::Vec3 target_{0.0f};
    const engine::GameObject* door_ = nullptr;
    std::vector<engine::Vec3> route_;
    size_t leg_ = 0;
};

}  // namespace game
