/*
 * Polls each frame and sets the hint's active state to the opposite of `until`'s, calling
 * SetActive only on a change; an empty `until` keeps the hint on.
 */
#include "game/presentation/HintUntilShown.h"

#include "game/scene/FieldTable.h"

namespace game {

void HintUntilShown::Update() {
    if (!hint) return;
    const bool shown = until && until->activeSelf();
    if (hint->activeSelf() == shown) hint->SetActive(!shown);
}

void HintUntilShown::Fields(FieldTable<HintUntilShown>& table) {
    table.Add("hint", &HintUntilShown::hint);
    table.Add("until", &HintUntilShown::until);
}

}  // namespace game
