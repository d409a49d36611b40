/*
 * Layers simple waves and noise into sound recipes and hands each one to the library under its
 * game name. Tone fills in a voice's basics, Note and Hiss build on it, and the modifiers around
 * them overwrite single fields, so the outermost call has the last word. Run and Joined arrange
 * voices in time, and Of wraps the result as a recipe. Voices travel by value and nothing is kept
 * between calls, so one sound can be retuned without touching another.
 */
#include "app/scene/SoundLooks.h"

#include "common/GameSounds.h"
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace ps {
namespace {

using Wave = ProceduralSound::Wave;
using Voice = ProceduralSound::Voice;
using Recipe = ProceduralSound::Recipe;

// The envelope follows the length: attack is a fifth of it, capped at 0.005 s, and release is 60
// %. A 0.012 s click gets a 0.0024 s attack, a 0.045 s one the full 0.005 s. Together they take at
// most 80 % of the voice.
Voice Tone(Wave wave, float fromHz, float toHz, float start, float length, float volume) {
    Voice v;
    v.wave = wave;
    v.startHz = fromHz;
    v.endHz = toHz;
    v.start = start;
    v.length = length;
    v.volume = volume;
    v.attack = std::min(0.005f, length * 0.2f);
    v.release = length * 0.6f;
    return v;
}

Voice Note(float hz, float start, float length, float volume, Wave wave = Wave::Sine) {
    return Tone(wave, hz, hz, start, length, volume);
}

// Noise has no pitch to glide, so both frequencies are 0 and the low-pass cutoff alone sets how
// dark or bright it is.
Voice Hiss(float lowPassHz, float start, float length, float volume) {
    Voice v = Tone(Wave::Noise, 0, 0, start, length, volume);
    v.lowPassHz = lowPassHz;
    return v;
}

Voice Softened(Voice v, float lowPassHz) {
    v.lowPassHz = lowPassHz;
    return v;
}

Voice Wobbling(Voice v, float hz, float depth) {
    v.vibratoHz = hz;
    v.vibratoDepth = depth;
    return v;
}

// Replaces the envelope Tone worked out. Keep attack plus release within the voice's length, as
// every use below does: KeyCollected's hiss uses all of its 0.3 s (0.1 + 0.2).
Voice Swelling(Voice v, float attack, float release) {
    v.attack = attack;
    v.release = release;
    return v;
}

// Notes one after another, `step` seconds apart; the last one rings longer.
std::vector<Voice> Run(std::initializer_list<float> notes, float step, float length, float last, float volume,
                       Wave wave = Wave::Sine) {
    std::vector<Voice> voices;
    float at = 0;
    std::size_t i = 0;
    for (const float hz : notes) {
        // The count goes up before the comparison, so it equals the size exactly on the last note.
        // Heal's four notes start at 0, 0.065, 0.13 and 0.195 s, and the last rings for 0.35 s, to
        // 0.545 s.
        const bool final = ++i == notes.size();
        voices.push_back(Note(hz, at, final ? last : length, volume, wave));
        at += step;
    }
    return voices;
}

// This volume belongs to the whole recipe, apart from the voices' own; only Victory sets it to
// something other than 1.
Recipe Of(std::vector<Voice> voices, float volume = 1) {
    Recipe r;
    r.voices = std::move(voices);
    r.volume = volume;
    return r;
}

// The delay adds to each start that b's voices already have, so their spacing is kept; a's voices
// stay where they are.
std::vector<Voice> Joined(std::vector<Voice> a, const std::vector<Voice>& b, float delay) {
    for (Voice v : b) {
        v.start += delay;
        a.push_back(v);
    }
    return a;
}

// The meadow: a low breeze the whole loop long (its ends unshaped, so the loop has no seam to
// hear) and a bird twice.
Recipe Meadow() {
    constexpr float Loop = 8.0f;
    // Without this override Tone's release would be 4.8 s of the 8 s loop, and the breeze would
    // fade out before every repeat.
    Voice breeze = Swelling(Hiss(320, 0, Loop, 0.22f), 0.0005f, 0.0005f);
    std::vector<Voice> voices{breeze};
    // Two chirps, then three. The last ends at 5.49 s, well before the loop does, so none is cut
    // at the join.
    for (const float at : {1.3f, 1.48f, 5.1f, 5.25f, 5.4f}) {
        Voice chirp = Wobbling(Tone(Wave::Sine, 2300, 2900, at, 0.09f, 0.05f), 28, 0.03f);
        voices.push_back(chirp);
    }
    return Of(std::move(voices));
}

} // namespace

void SoundLooks::Define(SoundLibrary& library) {
    using S = GameSounds;
    auto define = [&library](std::string_view name, const Recipe& recipe) {
        library.Define(std::string(name), recipe);
    };

    define(S::TileFlip, Of({Hiss(2600, 0, 0.045f, 0.3f), Tone(Wave::Triangle, 950, 620, 0, 0.06f, 0.22f)}));
    define(S::PairFound, Of({Note(784, 0, 0.14f, 0.32f), Note(1175, 0.08f, 0.3f, 0.3f),
                             Note(587, 0.08f, 0.3f, 0.12f, Wave::Triangle)}));
    // The second buzz starts at the pitch where the first ends, 190 Hz, and 0.03 s before it is
    // over, so the two read as one falling sound.
    define(S::PairMissed, Of({Softened(Tone(Wave::Square, 230, 190, 0, 0.14f, 0.16f), 1200),
                              Softened(Tone(Wave::Square, 190, 150, 0.11f, 0.2f, 0.16f), 1000)}));
    define(S::Throw, Of({Swelling(Hiss(1600, 0, 0.38f, 0.32f), 0.16f, 0.2f),
                         Tone(Wave::Sine, 280, 620, 0.02f, 0.3f, 0.08f)}));
    define(S::Impact, Of({Tone(Wave::Sine, 130, 45, 0, 0.26f, 0.6f), Hiss(900, 0, 0.13f, 0.35f)}));
    define(S::Heal, Of(Run({523, 659, 784, 1047}, 0.065f, 0.12f, 0.35f, 0.22f)));
    define(S::Shield, Of({Softened(Note(1200, 0, 0.05f, 0.14f, Wave::Square), 4000),
                          Wobbling(Note(1800, 0.02f, 0.45f, 0.2f), 6, 0.01f), Note(900, 0.02f, 0.4f, 0.1f)}));
    define(S::ShieldBlock, Of({Tone(Wave::Triangle, 950, 720, 0, 0.28f, 0.4f), Hiss(5000, 0, 0.05f, 0.25f),
                               Note(1900, 0, 0.2f, 0.08f)}));
    define(S::PoisonTick, Of({Wobbling(Tone(Wave::Sine, 300, 520, 0, 0.08f, 0.25f), 18, 0.05f),
                              Wobbling(Tone(Wave::Sine, 260, 470, 0.09f, 0.08f, 0.22f), 18, 0.05f),
                              Wobbling(Tone(Wave::Sine, 220, 420, 0.18f, 0.1f, 0.2f), 18, 0.05f)}));
    define(S::UnitSpawn, Of({Tone(Wave::Triangle, 300, 720, 0, 0.13f, 0.32f), Hiss(3000, 0, 0.04f, 0.12f)}));
    define(S::UnitStrike, Of({Hiss(1300, 0, 0.16f, 0.35f), Tone(Wave::Sine, 210, 90, 0, 0.13f, 0.35f)}));
    define(S::TowerCollapse, Of({Swelling(Hiss(420, 0, 1.5f, 0.55f), 0.02f, 1.1f),
                                 Swelling(Tone(Wave::Sine, 75, 32, 0, 1.1f, 0.45f), 0.01f, 0.8f),
                                 Hiss(2200, 0.05f, 0.3f, 0.2f)}));
    define(S::RoundStart, Of({Tone(Wave::Sine, 140, 60, 0, 0.2f, 0.5f),
                              Softened(Note(392, 0.05f, 0.16f, 0.16f, Wave::Square), 2200),
                              Softened(Note(523, 0.2f, 0.38f, 0.16f, Wave::Square), 2200)}));
    define(S::TimerTick, Of({Note(1400, 0, 0.035f, 0.22f), Note(700, 0, 0.035f, 0.1f, Wave::Triangle)}));
    define(S::OpponentFound, Of({Tone(Wave::Sine, 660, 990, 0, 0.14f, 0.28f), Note(990, 0.12f, 0.25f, 0.26f),
                                 Note(1485, 0.12f, 0.22f, 0.08f)}));
    define(S::VersusSlam, Of({Tone(Wave::Sine, 95, 38, 0, 0.45f, 0.55f), Hiss(1500, 0, 0.26f, 0.35f),
                              Tone(Wave::Triangle, 260, 180, 0, 0.2f, 0.15f)}));
    // The second run plays the same tune an octave lower. Equal steps and a delay of 0 keep the
    // two together, note on note.
    define(S::Victory, Of(Joined(Run({523, 659, 784, 1047}, 0.12f, 0.14f, 0.7f, 0.2f, Wave::Triangle),
                                 Run({262, 330, 392, 523}, 0.12f, 0.14f, 0.7f, 0.1f, Wave::Square), 0),
                          1.4f));
    define(S::Defeat, Of({Wobbling(Note(392, 0, 0.26f, 0.26f, Wave::Triangle), 5, 0.01f),
                          Wobbling(Note(370, 0.25f, 0.26f, 0.26f, Wave::Triangle), 5, 0.01f),
                          Wobbling(Note(349, 0.5f, 0.26f, 0.26f, Wave::Triangle), 5, 0.01f),
                          Wobbling(Note(262, 0.75f, 0.8f, 0.28f, Wave::Triangle), 5, 0.015f)}));
    define(S::CountTick, Of({Note(1800, 0, 0.025f, 0.16f)}));
    define(S::Coin, Of({Note(1568, 0, 0.05f, 0.18f), Note(2093, 0.04f, 0.14f, 0.18f)}));
    define(S::Click, Of({Tone(Wave::Triangle, 620, 420, 0, 0.045f, 0.3f), Hiss(4000, 0, 0.012f, 0.15f)}));
    define(S::GiftOpen, Of(Joined(Run({784, 988, 1175, 1568, 1976}, 0.05f, 0.1f, 0.5f, 0.2f),
                                  {Swelling(Hiss(9000, 0, 0.45f, 0.08f), 0.1f, 0.3f)}, 0)));
    define(S::KeyCollected, Of({Note(1319, 0, 0.08f, 0.2f), Note(1760, 0.07f, 0.3f, 0.2f),
                                Swelling(Hiss(9000, 0.05f, 0.3f, 0.05f), 0.1f, 0.2f)}));
    // The chimes come in at 0.16 s, under the last of the 0.2 s creak; the second one starts at
    // 0.05 + 0.16 = 0.21 s.
    define(S::ChestOpen, Of(Joined({Softened(Tone(Wave::Saw, 140, 230, 0, 0.2f, 0.18f), 900)},
                                   {Note(1568, 0, 0.06f, 0.2f), Note(2093, 0.05f, 0.25f, 0.2f)}, 0.16f)));
    define(S::Unlock, Of(Run({1047, 1319, 1568, 2093}, 0.05f, 0.1f, 0.4f, 0.18f)));
    define(S::Meadow, Meadow());
}

} // namespace ps
