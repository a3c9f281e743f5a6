/*
 * Follows a press through two flags: down sets both from the interactable flag, up ends only the
 * pressed look, and the click then uses up armed_.
 */
#include "engine/ui/Selectable.h"

#include <utility>

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = armed_ = false;
}

Color Selectable::tint() const {
    if (!interactable_) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.78f, 0.78f, 0.78f, 1.0f};
    return Color(1.0f);
}

void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = armed_ = interactable_; }

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::OnPointerClick(const PointerEvent&) {
    // The exchange disarms even when the click is refused, so one press acts at most once.
    if (!std::exchange(armed_, false) || !interactable_) return;
    anyClicked.Invoke(*this);
    Activate();
}

void Selectable::OnDisable() { pressed_ = armed_ = false; }

}  // namespace engine
