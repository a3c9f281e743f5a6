#pragma once
// BackButton: what the phone's back button (Escape on a desktop) does. It closes the front-most
// open Dismissable dialog; with none open, it opens the pause panel, except over the panels
// that have their own settings or no game behind them (the menu, the teacher pick, loading).
// The pause panel is itself a Dismissable, so the next press closes it again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/scene/ContentHooks.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class Dismissable;

class BackButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> pausePanel;
    std::vector<engine::Ref<engine::GameObject>> noPauseOver;

    // One press of the back button.
    void Back();
    // The open dialog drawn over all others (later canvases, then later in their tree), or
    // nullptr; one already on its way out does not count.
    static Dismissable* FrontMost(const engine::Scene& scene);

    void Update() override;

    static void Fields(FieldTable<BackButton>& table);

private:
    bool MayPause() const;
};

}  // namespace game
