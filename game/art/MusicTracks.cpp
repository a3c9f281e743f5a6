/*
 * Renders short pieces of music from data: a Song holds tempo, key, scale, one chord per bar and a
 * melody, and SongWriter adds each voice to one Waveform before turning it into a clip. The
 * theme's melody is written out by hand, while the activity tracks get theirs from Compose, which
 * must run before the writer does. Chords and melody are both given as scale steps, which Pitch
 * turns into frequencies, so the same numbers fit any key, major or minor.
 */
#include "game/art/MusicTracks.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "game/art/Waveform.h"

namespace game {
namespace {

constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> Minor{0, 2, 3, 5, 7, 8, 10};

// A note of the melody: when and how long in beats, and its step on the scale from the key's
// root (7 is the octave above).
struct MelodyNote {
    float beat;
    float beats;
    int step;
};

struct Song {
    const char* name;
    float tempo;  // beats a minute
    int root;     // the key, as a MIDI note
    const std::array<int, 7>* scale;
    std::vector<int> chords;  // per bar, the scale step the chord is built on
    std::vector<MelodyNote> melody;
    Timbre lead = Timbre::Soft;
    bool arpeggio = false;
    bool drums = false;
    int hatsPerBeat = 2;
};

constexpr int BeatsPerBar = 4;

class SongWriter {
public:
    // The chord count sets the length: 8 bars at 96 beats a minute are 32 beats of 0.625 s, or 20
    // s. The song is held by reference and must outlive the writer, and beat_ must stay declared
    // before wave_, whose length is worked out from it.
    explicit SongWriter(const Song& song)
        : song_(song),
          beat_(60.0f / song.tempo),
          wave_(static_cast<float>(song.chords.size() * BeatsPerBar) * beat_, true) {}

    std::shared_ptr<engine::AudioClip> Write() {
        for (size_t bar = 0; bar < song_.chords.size(); ++bar) {
            const float start = static_cast<float>(bar * BeatsPerBar) * beat_;
            const int chord = song_.chords[bar];
            Pad(start, chord);
            Bass(start, chord);
            if (song_.arpeggio) Arpeggio(start, chord);
            if (song_.drums) Drums(start, static_cast<uint32_t>(bar));
        }
        for (const MelodyNote& note : song_.melody) {
            wave_.AddTone(note.beat * beat_, note.beats * beat_ + 0.15f, Pitch(note.step, 5), 0.14f,
                          song_.lead, {0.02f, 0.9f, 0.12f});
        }
        // Comes after every voice has been added, so the levels passed to the voices matter only
        // relative to each other.
        wave_.Normalize(MusicTracks::peak);
        return wave_.ToClip(song_.name);
    }

private:
    // The frequency of a scale step in an octave (4 holds middle C).
    float Pitch(int step, int octave) const {
        // Division rounded down, so steps below the root land in the octave beneath: step -1 gives
        // octave -1 and step 6 within it, where plain integer division would give octave 0 and an
        // index of -1.
        const int octaves = step >= 0 ? step / 7 : -((6 - step) / 7);
        const int within = step - octaves * 7;
        // Only the root's pitch class counts, as the octave comes from the caller: root 65 in
        // octave 4 at step 0 gives 5 + 12 * 5 = 65.
        const int note = song_.root % 12 + 12 * (octave + 1 + octaves) +
                         (*song_.scale)[static_cast<size_t>(within)];
        return Waveform::NoteFrequency(note);
    }

    void Pad(float start, int chord) {
        // Every other scale step makes a triad, and the scale decides its quality: chord 1 in
        // major takes semitones 2, 5 and 9, a minor chord.
        for (const int third : {0, 2, 4}) {
            wave_.AddTone(start, BeatsPerBar * beat_ + 0.05f, Pitch(chord + third, 4), 0.05f,
                          Timbre::Soft, {0.15f, 0.0f, 0.3f});
        }
    }

    void Bass(float start, int chord) {
        // The root on the first beat, the fifth on the third, a passing root before the bar ends.
        const std::array<std::pair<float, int>, 3> line{{{0.0f, 0}, {2.0f, 4}, {3.5f, 0}}};
        for (const auto& [beat, step] : line) {
            // The last note starts at beat 3.5 and lasts half a beat, which brings it exactly to
            // the bar line.
            wave_.AddTone(start + beat * beat_, beat_ * (beat < 3.0f ? 1.8f : 0.5f),
                          Pitch(chord + step - 7, 3), 0.16f, Timbre::Soft, {0.01f, 0.5f, 0.08f});
        }
    }

    void Arpeggio(float start, int chord) {
        // Eight notes half a beat apart fill the four beats of a bar; a change to BeatsPerBar
        // needs a pattern of another length.
        static constexpr std::array<int, 8> pattern{0, 2, 4, 7, 4, 2, 4, 2};
        for (size_t i = 0; i < pattern.size(); ++i) {
            wave_.AddTone(start + 0.5f * i * beat_, 0.45f * beat_, Pitch(chord + pattern[i], 4),
                          0.04f, Timbre::Bright, {0.004f, 0.12f, 0.04f});
        }
    }

    void Drums(float start, uint32_t bar) {
        for (int beat = 0; beat < BeatsPerBar; ++beat) {
            const float at = start + beat * beat_;
            if (beat % 2 == 0) {
                wave_.AddTone(at, 0.16f, 110.0f, 0.22f, Timbre::Sine, {0.002f, 0.06f, 0.03f},
                              48.0f);
            } else {
                wave_.AddNoise(at, 0.14f, 0.12f, {0.002f, 0.05f, 0.03f}, 900.0f, 5000.0f,
                               100 + bar * 8 + beat);
            }
            for (int hat = 0; hat < song_.hatsPerBeat; ++hat) {
                // Multiplying by beat_ first keeps this in floating point; hat / hatsPerBeat alone
                // would be 0 for each hat. The hat that falls together with the drum is the
                // quieter one. The last argument differs for every hat of a song as long as there
                // are at most four to a beat.
                wave_.AddNoise(at + hat * beat_ / song_.hatsPerBeat, 0.05f,
                               hat == 0 ? 0.05f : 0.08f, {0.001f, 0.015f, 0.015f}, 6000.0f,
                               14000.0f, 200 + bar * 16 + beat * 4 + hat);
            }
        }
    }

    const Song& song_;
    float beat_;
    Waveform wave_;
};

// A melody that follows the chords: chord notes on the strong beats, steps between them, a
// long tonic at the very end. The same seed writes the same tune.
std::vector<MelodyNote> Compose(const std::vector<int>& chords, uint32_t seed) {
    // Each row adds up to the four beats of a bar, and a zero ends a row early.
    static constexpr std::array<std::array<float, 4>, 5> rhythms{
        {{1, 1, 1, 1}, {1.5f, 0.5f, 1, 1}, {0.5f, 0.5f, 1, 2}, {2, 1, 1, 0}, {1, 0.5f, 0.5f, 2}}};
    std::mt19937 random(seed);
    std::vector<MelodyNote> melody;
    // Starts from the third of the first chord, so the list of chords must not be empty.
    int previous = chords.front() + 2;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const bool last = bar + 1 == chords.size();
        const auto& rhythm = last ? rhythms[3] : rhythms[random() % rhythms.size()];
        float beat = static_cast<float>(bar * BeatsPerBar);
        for (size_t i = 0; i < rhythm.size() && rhythm[i] > 0.0f; ++i) {
            int step;
            // The closing rhythm has three sounding notes and a zero, so the last note is at i =
            // 2; it goes to the key's root whatever the chord.
            if (last && i + 1 == rhythm.size() - 1) {
                step = 0;
            } else if (beat == static_cast<float>(static_cast<int>(beat)) &&
                       static_cast<int>(beat) % 2 == 0) {
                // A chord note near the last one.
                static constexpr std::array<int, 3> tones{0, 2, 4};
                // Tries the chord's three notes in three octaves and keeps the one closest to the
                // previous note. With chord 4 after step 2, the root 4 is two steps away but the
                // fifth, an octave down at 4 + 4 - 7 = 1, is only one, so 1 wins. Ties draw a
                // random number, so a change in the order of the candidates changes the tunes.
                int best = chords[bar];
                for (const int tone : tones) {
                    for (const int octave : {-7, 0, 7}) {
                        const int candidate = chords[bar] + tone + octave;
                        if (std::abs(candidate - previous) < std::abs(best - previous) ||
                            (std::abs(candidate - previous) == std::abs(best - previous) &&
                             random() % 2 == 0)) {
                            best = candidate;
                        }
                    }
                }
                step = best;
            } else {
                step =
                    previous + (random() % 2 == 0 ? 1 : -1) * (1 + static_cast<int>(random() % 2));
            }
            // Keeps the tune from wandering out of a range a little over an octave; the clamped
            // step is also the one the next note moves from.
            step = std::clamp(step, -2, 9);
            melody.push_back({beat, rhythm[i], step});
            previous = step;
            beat += rhythm[i];
        }
    }
    return melody;
}

}  // namespace

std::shared_ptr<engine::AudioClip> MusicTracks::SchoolTheme() {
    // The lead, arpeggio and drums keep their defaults, so this plays a soft lead with neither of
    // the other two. The melody below has to fit the 32 beats of these eight bars.
    Song theme{"School Theme", 96.0f, 65, &Major, {0, 5, 3, 4, 0, 5, 1, 4}, {}};
    // A gentle tune in F: do-re-mi steps over I vi IV V I vi ii V.
    theme.melody = {
        {0, 1, 2},  {1, 1, 4},  {2, 1.5f, 4}, {3.5f, 0.5f, 5}, {4, 1, 4},        {5, 1, 2},
        {6, 2, 0},  {8, 1, 1},  {9, 1, 3},    {10, 1.5f, 5},   {11.5f, 0.5f, 4}, {12, 1, 3},
        {13, 1, 2}, {14, 2, 1}, {16, 1, 2},   {17, 1, 4},      {18, 1.5f, 7},    {19.5f, 0.5f, 6},
        {20, 1, 5}, {21, 1, 4}, {22, 2, 2},   {24, 1, 3},      {25, 0.5f, 5},    {25.5f, 0.5f, 4},
        {26, 1, 3}, {27, 1, 1}, {28, 1, 4},   {29, 0.5f, 3},   {29.5f, 0.5f, 2}, {30, 2, 1},
    };
    return SongWriter(theme).Write();
}

std::shared_ptr<engine::AudioClip> MusicTracks::ActivityTrack(int index) {
    std::vector<Song> songs{
        {"Activity 1",
         120.0f,
         67,
         &Major,
         {0, 4, 5, 3, 0, 4, 5, 3},
         {},
         Timbre::Bright,
         true,
         true},
        {"Activity 2",
         100.0f,
         62,
         &Minor,
         {0, 5, 2, 6, 0, 5, 2, 6},
         {},
         Timbre::Sine,
         false,
         true,
         1},
        {"Activity 3",
         132.0f,
         60,
         &Major,
         {0, 3, 4, 3, 0, 3, 4, 4, 5, 3, 4, 4},
         {},
         Timbre::Soft,
         true,
         true,
         2},
    };
    // An index out of range plays the nearest track.
    Song& song = songs[static_cast<size_t>(std::clamp(index, 0, activityTrackCount - 1))];
    song.melody = Compose(song.chords, static_cast<uint32_t>(7 + index));
    return SongWriter(song).Write();
}

}  // namespace game
