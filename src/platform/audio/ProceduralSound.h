#pragma once
// Short sounds made from code: a recipe of voices (a wave gliding from one pitch to another,
// shaped by a rise and a fall), rendered to 16-bit mono samples. No sound file is read or
// shipped: the game names its recipes in the engine's SoundLibrary, and an audio output renders
// a recipe the first time it is played. Headless runs never render.
#include <cstdint>
#include <vector>

namespace ps {

class ProceduralSound {
  public:
    static constexpr int SampleRate = 44100;

    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    struct Voice {
        Wave wave = Wave::Sine;
        float startHz = 440;    // pitch at the voice's start...
        float endHz = 440;      // ... gliding (exponentially) to this one at its end; noise: ignored
        float start = 0;        // seconds after the sound's start
        float length = 0.1f;    // seconds
        float attack = 0.005f;  // seconds of the linear rise from silence
        float release = 0.05f;  // seconds of the fall to silence at the voice's end
        float volume = 0.5f;    // 0..1
        float vibratoHz = 0;    // a wobble of the pitch...
        float vibratoDepth = 0; // ... by this fraction of it
        float lowPassHz = 0;    // a one-pole low-pass filter (softens noise and square waves); 0: none
        bool operator==(const Voice&) const = default;
    };

    struct Recipe {
        std::vector<Voice> voices;
        float volume = 1; // over the whole sound
        bool operator==(const Recipe&) const = default;
    };

    ProceduralSound() = delete;

    // The sound's length in seconds: the end of its last voice.
    static float Length(const Recipe& recipe);
    // Length × SampleRate samples (at least one), the voices summed and clipped to the 16-bit
    // range. The same recipe renders the same samples (noise from a fixed seed).
    static std::vector<std::int16_t> Render(const Recipe& recipe);
};

} // namespace ps
