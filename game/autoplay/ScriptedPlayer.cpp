/*
 * Turns scene paths, widgets and world points into screen points and plays them as finger gestures
 * on input_. Lookups and taps share the same tests: a target must be on the screen, and a widget
 * must also be front-most where it is touched. A failed test gives nullptr, nullopt or false and
 * sends no gesture, so the caller can try again on a later turn. One Finger serves both the
 * gestures and the stick, which is why each gesture calls LetGo first.
 */
#include "game/autoplay/ScriptedPlayer.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// The far edges are outside: on a screen 1280 wide, x of 1279.5 is in and 1280 is not.
bool OnScreen(const engine::Vec2& point) {
    const engine::Vec2 size = engine::Screen::size();
    return point.x >= 0.0f && point.y >= 0.0f && point.x < size.x && point.y < size.y;
}

}  // namespace

// For "HUD/Tutorial/CloseButton" the root must be named HUD and "Tutorial/CloseButton" is sought
// below it. If that fails, the search goes on to other roots of the same name. Without a slash the
// whole path is the root's name.
engine::GameObject* ScriptedPlayer::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (engine::Transform* root : scene_.roots()) {
        if (root->gameObject().name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return &root->gameObject();
        if (engine::Transform* found = root->Find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

// Judged by the centre alone: a widget partly in view with its centre off the screen gives
// nullopt.
std::optional<engine::Vec2> ScriptedPlayer::WhereDrawn(const engine::RectTransform& widget) {
    if (!widget.gameObject().activeInHierarchy() || !widget.canvas()) return std::nullopt;
    const engine::Rect rect = widget.ScreenRect();
    if (rect.width() <= 0.0f || rect.size.y <= 0.0f) return std::nullopt;
    const engine::Vec2 centre = rect.center();
    if (!OnScreen(centre)) return std::nullopt;
    return centre;
}

std::optional<engine::Vec2> ScriptedPlayer::WhereSeen(const engine::Vec3& point,
                                                      const engine::Camera& camera) {
    const engine::Vec3 seen = camera.WorldToScreenPoint(point);
    const engine::Vec2 onScreen(seen.x, seen.y);
    // A point behind the camera can still project to coordinates within the screen, so depth is
    // tested as well.
    if (seen.z <= 0.0f || !OnScreen(onScreen)) return std::nullopt;
    return onScreen;
}

// Depth first, hidden children included; with duplicate names the first in tree order wins.
engine::GameObject* ScriptedPlayer::FindInside(const engine::GameObject& root,
                                               std::string_view name) {
    const engine::Transform& parent = root.transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i)->gameObject();
        if (child.name == name) return &child;
        if (engine::GameObject* found = FindInside(child, name)) return found;
    }
    return nullptr;
}

bool ScriptedPlayer::TapWidget(std::string_view path, const engine::Vec2& within) {
    engine::GameObject* widget = Find(path);
    return widget && TapWidget(*widget, within);
}

bool ScriptedPlayer::TapWidget(engine::GameObject& widget, const engine::Vec2& within) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    if (!rect || !WhereDrawn(*rect)) return false;
    const engine::Rect drawn = rect->ScreenRect();
    // `within` runs from -1 to 1 across the widget: centre (400, 300), size (200, 100) and within
    // (0.5, 0) give (450, 300).
    const engine::Vec2 where = drawn.center() + within * drawn.size * 0.5f;
    if (!OnScreen(where) || !FrontMost(widget, where)) return false;
    TapAt(where);
    return true;
}

// An overlay such as a fade makes this false, which holds taps back until it is gone.
bool ScriptedPlayer::FrontMost(const engine::GameObject& widget, const engine::Vec2& point) const {
    const std::vector<engine::Graphic*> hits = engine::EventSystem::RaycastAll(scene_, point);
    if (hits.empty()) return false;
    // The front-most graphic is the widget itself or one drawn inside it (its label, say).
    for (const engine::Transform* t = &hits.front()->transform(); t; t = t->parent()) {
        if (&t->gameObject() == &widget) return true;
    }
    return false;
}

// True means the point was in view and a tap was sent, not that anything answered it.
bool ScriptedPlayer::TapWorld(const engine::Vec3& point, const engine::Camera& camera) {
    const std::optional<engine::Vec2> where = WhereSeen(point, camera);
    if (where) TapAt(*where);
    return where.has_value();
}

void ScriptedPlayer::TapAt(const engine::Vec2& screenPoint) {
    LetGo();
    input_.Tap(screenPoint, Finger);
}

void ScriptedPlayer::Stroke(const std::vector<engine::Vec2>& screenPoints) {
    LetGo();
    input_.DragPath(screenPoints, Finger);
}

void ScriptedPlayer::Hold(const engine::Vec2& screenPoint, int frames) {
    LetGo();
    input_.Press(screenPoint, Finger).Wait(frames).Release(Finger).Wait();
}

// The first call only lands the finger and ignores `push`; the following calls move it, so a push
// takes effect from the second call on.
bool ScriptedPlayer::Steer(const engine::RectTransform& stick, const engine::Vec2& push) {
    const engine::Rect rect = stick.ScreenRect();
    const engine::Vec2 centre = rect.center();
    if (!steering_) {
        // A finger landing on whatever covers the stick (the fade) would be lost to it.
        if (!WhereDrawn(stick) || !FrontMost(stick.gameObject(), centre)) return false;
        // The stick reads from where the finger lands, so land on the centre first.
        input_.Press(centre, Finger);
        steering_ = true;
        return true;
    }
    // The push is in halves of the stick's size: 0.5 on a stick 200 wide moves the finger 50 from
    // the centre.
    const engine::Vec2 half = rect.size * 0.5f;
    input_.MoveTo(centre + push * half, Finger);
    return true;
}

// Does nothing when the stick is not held, so gestures can call it freely without sending a
// release that had no press.
void ScriptedPlayer::LetGo() {
    if (!steering_) return;
    input_.Release(Finger);
    steering_ = false;
}

}  // namespace game
