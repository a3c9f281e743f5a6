#pragma once
// ToggleManager: the settings panel's two sound switches, music and sound effects.
//
// Each switch is stored at once (1 on, 0 off; on when absent) and mutes or unmutes its
// channel on the AudioManager. In its first frame it looks the AudioManager up, shows the
// stored state on the toggles without calling its handlers, then listens to them. Without an
// AudioManager the toggles do nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/scene/ContentHooks.h"

namespace game {

class AudioManager;

class ToggleManager : public engine::Component {
public:
    // Set by the scene; either may be missing.
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> sfxToggle;
    // Looked up in the first frame.
    engine::Ref<AudioManager> audioManager;

    void SetMusic(bool isOn);
    void SetSFX(bool isOn);
    // A switch is on only when its stored value is 1, so a damaged value reads as off.
    static bool IsMusicOn();
    static bool IsSFXOn();
    // Mutes each channel whose switch is off and unmutes the other.
    void ApplyAudioState();

    void Start() override;

    static void Fields(FieldTable<ToggleManager>& table);

private:
    void Attach(const engine::Ref<engine::Toggle>& toggle, bool isOn,
                void (ToggleManager::*handler)(bool));
};

}  // namespace game
