#pragma once
// Dismissable: a dialog the player may close without its own button: by the back button
// (Escape), or by a tap on the backdrop around its card. Closing it is a click on its close
// control ("Close", "Not now", "Got it"), so whatever that control leads on to still happens.
//
// The backdrop is a full-screen object drawn just under the card; it is shown and hidden with
// the dialog, and its own Button (if any) closes the dialog. The backdrop may be the dialog's
// own object when its card is a child drawn over it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/scene/ContentHooks.h"

namespace game {

class Dismissable : public engine::Component {
public:
    engine::Ref<engine::Button> closeControl;
    engine::Ref<engine::GameObject> backdrop;

    // Clicks the close control, if it can be clicked.
    void Close();
    // Whether it has been closed and is still on its way out (a popup that shrinks away).
    bool closing() const { return closing_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Fields(FieldTable<Dismissable>& table);

private:
    // The backdrop, unless it is this dialog's own object.
    engine::GameObject* SeparateBackdrop() const;
    void ListenToBackdrop();

    bool listening_ = false;
    bool closing_ = false;
};

}  // namespace game
