/*
 * Close lets one click through per showing: closing_ is set before the control is clicked, so a
 * click that leads back here does nothing, and it clears when the dialog is next enabled.
 */
#include "game/presentation/Dismissable.h"

#include "game/scene/FieldTable.h"

namespace game {

void Dismissable::Close() {
    if (closing_ || !closeControl || !closeControl->interactable()) return;
    closing_ = true;
    closeControl->onClick.Invoke();
}

void Dismissable::Start() { ListenToBackdrop(); }

void Dismissable::OnEnable() {
    closing_ = false;
    if (engine::GameObject* own = SeparateBackdrop()) own->SetActive(true);
}

void Dismissable::OnDisable() {
    if (engine::GameObject* own = SeparateBackdrop()) own->SetActive(false);
}

// Null for the dialog's own object keeps OnEnable and OnDisable from switching the very object
// whose activation called them.
engine::GameObject* Dismissable::SeparateBackdrop() const {
    if (!backdrop || backdrop.Get() == &gameObject()) return nullptr;
    return backdrop.Get();
}

void Dismissable::ListenToBackdrop() {
    if (listening_ || !backdrop) return;
    if (auto* button = backdrop->GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this] { Close(); });
        listening_ = true;
    }
}

void Dismissable::Fields(FieldTable<Dismissable>& table) {
    table.Add("closeControl", &Dismissable::closeControl);
    table.Add("backdrop", &Dismissable::backdrop);
}

}  // namespace game
