/*
 * Builds the whole set of clips and returns it by value. Make starts the music on worker threads,
 * synthesizes the short effects on the calling thread in the meantime, then waits for the tracks.
 * The two listing methods copy shared pointers, so their lists share the clips with the set.
 */
#include "game/art/SoundSet.h"

#include <future>

#include "game/art/MusicTracks.h"
#include "game/art/SoundEffects.h"

namespace game {

SoundSet SoundSet::Make() {
    using E = SoundEffects;
    // The music is most of the work: each track is written on a thread of its own.
    auto theme = std::async(std::launch::async, MusicTracks::SchoolTheme);
    std::vector<std::future<Clip>> tracks;
    for (int i = 0; i < MusicTracks::activityTrackCount; ++i) {
        // Every track is started before any is waited for; calling get inside this loop would run
        // them one after another.
        tracks.push_back(std::async(std::launch::async, MusicTracks::ActivityTrack, i));
    }
    SoundSet set;
    set.buttonSound = E::Click();
    set.characterSelectionSound = E::CharacterSelection();
    set.purchaseSound = E::Purchase();
    set.noCashSound = E::NoCash();
    set.levelCompleteSound = E::LevelComplete();
    set.cashAddSound = E::CashAdd();
    set.checkingSound = E::Checking();
    set.correctMarkSound = E::CorrectMark();
    set.badMarkingSound = E::BadMark();
    set.stunedGunSfx = E::StunGun();
    set.walkingSound = E::Walking();
    set.pointOutSound = E::PointOut();
    set.boardEraseSfx = E::BoardErase();
    set.bellSound = E::Bell();
    set.mainmenuBGMusic = theme.get();
    // Waits in starting order, so entry i is track i whichever thread finishes first. An exception
    // thrown while writing a track surfaces here.
    for (auto& track : tracks) set.activityMusicList.push_back(track.get());
    return set;
}

std::vector<SoundSet::Clip> SoundSet::all() const {
    std::vector<Clip> clips{buttonSound,        characterSelectionSound,
                            purchaseSound,      noCashSound,
                            levelCompleteSound, cashAddSound,
                            checkingSound,      correctMarkSound,
                            badMarkingSound,    stunedGunSfx,
                            walkingSound,       pointOutSound,
                            boardEraseSfx,      bellSound,
                            mainmenuBGMusic};
    clips.insert(clips.end(), activityMusicList.begin(), activityMusicList.end());
    return clips;
}

std::vector<SoundSet::Clip> SoundSet::loops() const {
    // Kept by hand: a new looped field has to be added here as well as in all().
    std::vector<Clip> clips{checkingSound, walkingSound, boardEraseSfx, mainmenuBGMusic};
    clips.insert(clips.end(), activityMusicList.begin(), activityMusicList.end());
    return clips;
}

}  // namespace game
