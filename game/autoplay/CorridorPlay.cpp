/*
 * Walks the teacher along planned way-points to the lit door, one stick push a turn. Each call
 * gives the turn up with false unless the stick's panel, the door and the teacher's controls are
 * all there. The route and the leg reached carry over between calls only while the turns follow on
 * and the door stays the same.
 */
#include "game/autoplay/CorridorPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/autoplay/PlayTurn.h"
#include "game/autoplay/Steering.h"
#include "game/avatar/PlayerMovement.h"
#include "game/avatar/SimpleJoystick.h"
#include "game/avatar/WayRoute.h"
#include "game/flow/EntryPoints.h"
#include "game/flow/GameManager.h"
#include "game/presentation/GameUiManager.h"

namespace game {
namespace {

// How hard the finger pushes the stick, of its full reach: a walk, not a dash.
constexpr float Push = 0.7f;
// How near a way-point counts as reached; the door itself is walked right into.
constexpr float WayPointReach = 0.3f;

}  // namespace

std::vector<engine::Vec3> CorridorPlay::Route(const engine::Scene& scene, const engine::Vec3& from,
                                              const engine::Vec3& to) {
    return WayRoute::Plan(scene, from, to);
}

bool CorridorPlay::Act(PlayTurn& turn) {
    const GameUiManager* ui = PlayTurn::Service<GameUiManager>();
    const GameManager* planner = PlayTurn::Service<GameManager>();
    PlayerMovement* teacher = PlayTurn::Service<PlayerMovement>();
    if (!ui || !planner || !teacher || !PlayTurn::Shown(ui->joyStickPanel)) {
        return false;
    }
    const int lit = planner->entryPointIndex;
    // The range is checked before the slot is read, as the index may be negative.
    if (lit < 0 || lit >= static_cast<int>(planner->entryPoints.size()) || !planner->entryPoints[lit]) {
        return false;
    }
    const engine::GameObject& door = planner->entryPoints[lit]->gameObject();
    if (!door.activeSelf() || !teacher->joystick || !teacher->joystick->joystickBG ||
        !teacher->cameraTransform) {
        return false;
    }

    const engine::Vec3 at = teacher->transform().position();
    // Turns given up above leave lastTurn_ behind: after a walk at frame 50, frame 51 keeps the
    // route, but frame 53 plans afresh from where the teacher now stands.
    if (&door != door_ || turn.frame() != lastTurn_ + 1) {
        door_ = &door;
        route_ = Route(turn.finger.scene(), at, door.transform().position());
        leg_ = 0;
    }
    lastTurn_ = turn.frame();
    engine::Vec2 push{0.0f};
    while (leg_ < route_.size()) {
        const bool last = leg_ + 1 == route_.size();
        push = Steering::PushTowards(at, route_[leg_], *teacher->cameraTransform,
                                     last ? 0.0f : WayPointReach);
        // A zero push counts the way-point as reached, so the next is tried in the same turn;
        // stopping at the last keeps leg_ inside the route.
        if (push != engine::Vec2(0.0f) || last) break;
        ++leg_;
    }
    turn.WaitFor("the teacher to reach the lit door");
    if (!turn.Steer(*teacher->joystick->joystickBG, push * Push)) turn.WaitFor("the stick to show");
    return true;
}

}  // namespace game
