/*
 * Turns one back press into one action: a dialog is closed, or else the pause panel opens where
 * that is allowed. The scene is searched afresh on each press, so no list of open dialogs has to
 * be kept up to date.
 */
#include "game/presentation/BackButton.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/AnyShown.h"
#include "game/presentation/Dismissable.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

// A dialog without a rect or a canvas counts as order 0.
int SortingOrderOf(const Dismissable& dialog) {
    const auto* rect = dialog.gameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

void BackButton::Update() {
    if (engine::Input::backPressed()) Back();
}

void BackButton::Back() {
    if (Dismissable* dialog = FrontMost(scene())) {
        dialog->Close();
    } else if (MayPause()) {
        pausePanel->SetActive(true);
    }
}

Dismissable* BackButton::FrontMost(const engine::Scene& scene) {
    // Depth-first order is drawing order within a canvas; the later one wins a tie.
    Dismissable* front = nullptr;
    int frontOrder = 0;
    for (engine::Transform* root : scene.roots()) {
        for (Dismissable* dialog : root->gameObject().GetComponentsInChildren<Dismissable>()) {
            // Skipping a closing dialog lets a quick second press reach the one beneath it.
            if (dialog->closing()) continue;
            const int order = SortingOrderOf(*dialog);
            // With orders 0, 5 and 5 the third dialog wins. The test for no front yet lets a first
            // dialog with a negative order be taken.
            if (!front || order >= frontOrder) {
                front = dialog;
                frontOrder = order;
            }
        }
    }
    return front;
}

// False without a pause panel, which is why Back can use the panel unchecked.
bool BackButton::MayPause() const {
    return pausePanel && !AnyShown(noPauseOver);
}

void BackButton::Fields(FieldTable<BackButton>& table) {
    table.Add("pausePanel", &BackButton::pausePanel);
    table.Add("noPauseOver", &BackButton::noPauseOver);
}

}  // namespace game
