/*
 * Turns the camera each frame by the angle that puts the teacher in the gap between two cards.
 * LateUpdate remembers the unturned view in restRotation_, measures the yaw from it with YawToGap
 * and stores the result in framedRotation_, which tells it next frame whether something else has
 * moved the camera.
 */
#include "game/appearance/ShopFraming.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/ServiceLookup.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

// How alike two rotations must be (their quaternions' dot product) to count as the same.
constexpr float SameTurn = 0.999999f;

}  // namespace

void ShopFraming::Start() { LookUp(playerMovement); }

void ShopFraming::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    const bool open = shopPanel && shopPanel->activeInHierarchy() && leftCard && rightCard &&
                      playerMovement && camera;
    if (!open) {
        // Only a view that was framed is put back; before the first framing restRotation_ is just
        // the identity.
        if (framing_ && camera) camera->transform().SetRotation(restRotation_);
        framing_ = false;
        return;
    }
    engine::Transform& view = camera->transform();
    // Whatever else turned the camera since (the menu's flight) becomes the view to frame.
    if (!framing_ || std::abs(glm::dot(view.rotation(), framedRotation_)) < SameTurn) {
        restRotation_ = view.rotation();
    }
    framing_ = true;
    // The yaw is measured from the resting view; measured from the framed one it would already
    // include the last turn.
    view.SetRotation(restRotation_);
    const float yaw = YawToGap(view, camera->fieldOfView);
    view.SetRotation(engine::math::Euler(0.0f, yaw, 0.0f) * restRotation_);
    framedRotation_ = view.rotation();
}

float ShopFraming::YawToGap(const engine::Transform& camera, float fieldOfView) const {
    const engine::Vec3 subject =
        playerMovement->transform().position() + engine::Vec3(0.0f, subjectHeight, 0.0f);
    // The subject in the camera's own axes, x sideways and z ahead.
    const engine::Vec3 seen = glm::inverse(camera.rotation()) * (subject - camera.position());
    const float towardsSubject = std::atan2(seen.x, seen.z);
    const float gapMiddle = (leftCard->ScreenRect().max().x + rightCard->ScreenRect().min.x) * 0.5f;
    const engine::Vec2 screen = engine::Screen::size();
    // Offset from the centre in half screen heights: on 1920x1080 a gap middle at 1200 gives 240 /
    // 540 = 0.44, about 14.4 degrees at a field of view of 60.
    const float fromCentre = (gapMiddle - screen.x * 0.5f) / (screen.y * 0.5f);
    const float towardsGap =
        std::atan(fromCentre * std::tan(glm::radians(fieldOfView) * 0.5f));
    return glm::degrees(towardsSubject - towardsGap);
}

void ShopFraming::Fields(FieldTable<ShopFraming>& table) {
    table.Add("shopPanel", &ShopFraming::shopPanel);
    table.Add("leftCard", &ShopFraming::leftCard);
    table.Add("rightCard", &ShopFraming::rightCard);
    table.Add("subjectHeight", &ShopFraming::subjectHeight);
}

}  // namespace game
