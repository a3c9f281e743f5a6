#pragma once
// MusicTracks: the looping music: the school theme heard between activities and three
// activity tracks, each 15 to 30 seconds long. Every track is a chord progression on a soft
// pad with a bass line and a melody; the activity tracks add an arpeggio and light drums. The
// tracks peak at 0.35 and loop without a seam (notes ringing past the end sound at the start).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

class MusicTracks {
public:
    static constexpr float peak = 0.35f;

    static constexpr int activityTrackCount = 3;

    static std::shared_ptr<engine::AudioClip> SchoolTheme();
    // 0 to activityTrackCount - 1; each is written on its own, so they can be made side by side.
    static std::shared_ptr<engine::AudioClip> ActivityTrack(int index);
};

}  // namespace game
