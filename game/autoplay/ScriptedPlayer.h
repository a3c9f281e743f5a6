#pragma once
// ScriptedPlayer: plays the game through the player's own input path, for scenario tests and
// the bot. Everything it does is a touch a finger could make: taps where a widget or a world
// object is drawn, the joystick held over, strokes, holds. It feeds engine::ScriptedInput and
// never calls into the game.
//
// Gestures are scheduled at the input's cursor and play as frames run:
//     ScriptedPlayer player(scene);
//     player.TapWidget("HUD/Canvas/MainMenu/Play");   // false if it is not on screen
//     loop.RunFrame(dt) ...
// Steering is live: call Steer(input) before each frame the finger should stay on the stick.
// Every gesture uses one finger, as a mouse does: a tap, stroke or hold lifts it off the stick
// first, and a look drag lands with the id the stick's finger had.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(engine::Scene& scene) : scene_(scene) {}

    engine::ScriptedInput& input() { return input_; }
    engine::Scene& scene() const { return scene_; }

    // The object at `path` ("HUD/Canvas/Panel/Button"), or nullptr.
    engine::GameObject* Find(std::string_view path) const;
    // Every active component of class T in `scene`, roots in order, each tree depth first.
    template <typename T>
    static std::vector<T*> FindAll(const engine::Scene& scene) {
        std::vector<T*> found;
        for (engine::Transform* root : scene.roots()) {
            for (T* each : root->gameObject().GetComponentsInChildren<T>()) found.push_back(each);
        }
        return found;
    }
    // The first object named `name` inside `root` (depth first), or nullptr.
    static engine::GameObject* FindInside(const engine::GameObject& root, std::string_view name);
    // The centre of a shown widget in screen pixels; empty when it is hidden or not laid out.
    static std::optional<engine::Vec2> WhereDrawn(const engine::RectTransform& widget);
    // Where a world point shows through `camera`; empty when it is behind the camera or off
    // the screen.
    static std::optional<engine::Vec2> WhereSeen(const engine::Vec3& point,
                                                 const engine::Camera& camera);

    // Taps the widget at `path` at `within` (each component -1 to 1, in units of its half
    // size; its centre by default). False (and nothing scheduled) when that point is not on
    // screen or something else is drawn over it (a fade, another panel).
    bool TapWidget(std::string_view path, const engine::Vec2& within = engine::Vec2(0.0f));
    bool TapWidget(engine::GameObject& widget, const engine::Vec2& within = engine::Vec2(0.0f));
    bool TapWorld(const engine::Vec3& point, const engine::Camera& camera);
    void TapAt(const engine::Vec2& screenPoint);
    // Presses on the first point, passes through the others one frame each, lifts at the end.
    void Stroke(const std::vector<engine::Vec2>& screenPoints);
    // Presses at `screenPoint` and lifts `frames` frames later.
    void Hold(const engine::Vec2& screenPoint, int frames);

    // Keeps a finger on the stick at `stick`'s centre pushed by `push` (each component -1 to 1,
    // in units of the stick's half size) for the next frame. Call once a frame while steering.
    // False while the stick is hidden or covered, so the finger waits to land on it.
    bool Steer(const engine::RectTransform& stick, const engine::Vec2& push);
    // Lifts the steering finger, if it is down.
    void LetGo();

private:
    static constexpr int Finger = 0;

    bool FrontMost(const engine::GameObject& widget, const engine::Vec2& point) const;

    engine::Scene& scene_;
    engine::ScriptedInput input_;
    bool steering_ = false;
};

}  // namespace game
