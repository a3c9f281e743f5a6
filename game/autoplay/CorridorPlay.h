#pragma once
// CorridorPlay: the bot walking the school to the lit entry point with a finger on the stick:
// along the way-point graph's shortest route to the door (WayRoute), and in at the door. The
// route is planned again whenever the walk starts anew (a new door, a panel in between).
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "game/autoplay/Play.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CorridorPlay : public Play {
public:
    std::string_view where() const override { return "the corridor"; }
    bool Act(PlayTurn& turn) override;

    // The way from `from` to `to` over the scene's way-points (WayRoute::Plan).
    static std::vector<engine::Vec3> Route(const engine::Scene& scene, const engine::Vec3& from,
                                           const engine::Vec3& to);

private:
    std::vector<engine::Vec3> route_;
    size_t leg_ = 0;
    const engine::GameObject* door_ = nullptr;
    int64_t lastTurn_ = -2;
};

}  // namespace game
