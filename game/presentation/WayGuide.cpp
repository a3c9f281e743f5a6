/*
 * Each LateUpdate finds the lit door, plans a route when guiding begins or the door changes, moves
 * along it and places the arrow and the marker. The route and the current leg persist between
 * frames, and the leg only grows until the next plan. Hide clears guiding_, so the next guided
 * frame plans afresh from where the teacher then stands. FollowRoute must run before PlaceArrow,
 * which reads the target_ it sets.
 */
#include "game/presentation/WayGuide.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/math/Ray.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/WayRoute.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/flow/ServiceLookup.h"
#include "game/presentation/GameUiManager.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

// The height the clear-sight rays run at: above the floor, below the door frames.
constexpr float SightHeight = 0.6f;
// Where on the door the edge marker aims: about the teacher's chest.
constexpr float DoorMarkHeight = 1.2f;

// The unit direction along the floor, with height dropped. Points closer than 1e-4 have no usable
// direction and would divide by almost zero, so they yield +z.
engine::Vec3 FlatWay(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 way{to.x - from.x, 0.0f, to.z - from.z};
    const float length = glm::length(way);
    return length > 1e-4f ? way / length : engine::Vec3(0.0f, 0.0f, 1.0f);
}

// Degrees from +z towards +x, hence x as the first argument: (0, 0, 1) gives 0 and (1, 0, 0) gives
// 90.
float YawOf(const engine::Vec3& way) { return glm::degrees(std::atan2(way.x, way.z)); }

}  // namespace

void WayGuide::Start() {
    LookUp(gameManager);
    LookUp(gameUiManager);
    LookUp(playerMovement);
    Hide();
}

void WayGuide::LateUpdate() {
    const engine::GameObject* door = LitDoor();
    const bool walking = gameUiManager && gameUiManager->joyStickPanel &&
                         gameUiManager->joyStickPanel->activeInHierarchy();
    if (!door || !walking || !playerMovement) {
        Hide();
        return;
    }
    const engine::Vec3 at = playerMovement->transform().position();
    // door_ is only compared, not read through. The leg must return to 0 with each new route,
    // since it indexes the route.
    if (!guiding_ || door != door_) {
        door_ = door;
        route_ = WayRoute::Plan(scene(), at, door->transform().position());
        leg_ = 0;
    }
    guiding_ = true;
    FollowRoute(at);
    PlaceArrow(at);
    PlaceEdgeMarker(door->transform().position());
}

const engine::GameObject* WayGuide::LitDoor() const {
    if (!gameManager) return nullptr;
    const int lit = gameManager->entryPointIndex;
    // An index out of range, such as -1, counts as no lit door.
    if (lit < 0 || lit >= static_cast<int>(gameManager->entryPoints.size())) return nullptr;
    const auto& entry = gameManager->entryPoints[lit];
    if (!entry || !entry->gameObject().activeSelf()) return nullptr;
    return &entry->gameObject();
}

void WayGuide::Hide() {
    guiding_ = false;
    if (arrow) arrow->SetActive(false);
    if (edgeMarker) edgeMarker->gameObject().SetActive(false);
}

// Moves on past each point reached, and past each point whose successor is already in clear
// sight, so the teacher is led straight wherever the corridor allows.
void WayGuide::FollowRoute(const engine::Vec3& from) {
    // The + 1 stops the leg at the last point, which stays the target however near the teacher is.
    // Several points can pass in one frame: within reach of point 0 and in clear sight of point 2,
    // the leg goes from 0 to 1 to 2. The distance test comes first and spares the rays when it
    // holds.
    while (leg_ + 1 < route_.size() &&
           (WayRoute::FlatDistance(from, route_[leg_]) <= reach ||
            InClearSight(from, route_[leg_ + 1]))) {
        ++leg_;
    }
    target_ = route_[leg_];
}

// Whether a teacher `clearance` wide walks from `from` to `to` without touching anything: rays
// along both sides and the middle.
bool WayGuide::InClearSight(const engine::Vec3& from, const engine::Vec3& to) const {
    const engine::Vec3 way = FlatWay(from, to);
    // The clearance is laid off on each side of the line, so 0.4 tests a band 0.8 across. For a
    // way of +z this is (0.4, 0, 0).
    const engine::Vec3 side = glm::cross(engine::Vec3(0.0f, 1.0f, 0.0f), way) * clearance;
    const float distance = WayRoute::FlatDistance(from, to);
    const engine::Vec3 up{0.0f, SightHeight, 0.0f};
    for (const engine::Vec3& offset : {engine::Vec3(0.0f), side, -side}) {
        // The rays run level at the height of `from` plus SightHeight; the height of `to` plays no
        // part.
        const engine::Vec3 start = from + up + offset;
        if (engine::Physics::Raycast(engine::Ray(start, way), distance)) return false;
    }
    return true;
}

void WayGuide::PlaceArrow(const engine::Vec3& from) {
    if (!arrow) return;
    const engine::Vec3 way = FlatWay(from, target_);
    // With lead 1.4 and sway 0.15 the arrow moves between 1.25 and 1.55 ahead, one full swing
    // taking about 1.57 seconds.
    const float swing = sway * std::sin(engine::Time::time * 4.0f);
    arrow->SetActive(true);
    arrow->transform().SetPosition(from + way * (lead + swing));
    arrow->transform().SetRotation(engine::math::Euler(0.0f, YawOf(way), 0.0f));
}

void WayGuide::PlaceEdgeMarker(const engine::Vec3& door) {
    const engine::Camera* camera = engine::Camera::main();
    if (!edgeMarker || !camera) return;
    const engine::Vec3 seen =
        camera->WorldToScreenPoint(door + engine::Vec3(0.0f, DoorMarkHeight, 0.0f));
    const engine::Vec2 size = engine::Screen::size();
    const engine::Vec2 centre = size * 0.5f;
    // Half the box the marker may use, measured from the centre: a 1920 by 1080 screen with an
    // inset of 80 gives (880, 460).
    const engine::Vec2 half = centre - engine::Vec2(edgeInset);
    engine::Vec2 offset = engine::Vec2(seen) - centre;
    const bool behind = seen.z <= 0.0f;
    // The inset box, not the screen, decides: a door visible in the outer strip still gets a
    // marker. Depth is tested too, because a point behind the camera can also project into the
    // box.
    if (!behind && std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y) {
        edgeMarker->gameObject().SetActive(false);
        return;
    }
    // Behind the camera the projection is mirrored; the door lies the other way round.
    if (behind) offset = -offset;
    // An offset near zero has no direction for the scaling and the angle below, so it is taken as
    // straight down.
    if (glm::length(offset) < 1e-3f) offset = {0.0f, -1.0f};
    // Scales the offset until one side meets the box. With half (880, 460), an offset of (1760,
    // 460) gives min(0.5, 1) = 0.5 and lands at (880, 230), on the right edge. The 1e-3 floor
    // avoids a division by zero when the offset is purely horizontal or vertical.
    const float fit = std::min(half.x / std::max(std::abs(offset.x), 1e-3f),
                               half.y / std::max(std::abs(offset.y), 1e-3f));
    const engine::Vec2 onEdge = centre + offset * fit;
    edgeMarker->gameObject().SetActive(true);
    edgeMarker->transform().SetPosition(engine::Vec3(onEdge, 0.0f));
    // atan2 counts from the right but the marker is drawn pointing up, so 90 comes off: an offset
    // straight up gives 0, one to the right gives -90.
    const float angle = glm::degrees(std::atan2(offset.y, offset.x)) - 90.0f;
    edgeMarker->transform().localRotation = engine::math::Euler(0.0f, 0.0f, angle);
}

void WayGuide::Fields(FieldTable<WayGuide>& table) {
    table.Add("arrow", &WayGuide::arrow);
    table.Add("edgeMarker", &WayGuide::edgeMarker);
    table.Add("lead", &WayGuide::lead);
    table.Add("sway", &WayGuide::sway);
    table.Add("reach", &WayGuide::reach);
    table.Add("clearance", &WayGuide::clearance);
    table.Add("edgeInset", &WayGuide::edgeInset);
}

}  // namespace game
