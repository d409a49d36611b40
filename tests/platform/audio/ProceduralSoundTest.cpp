/*
 * Renders small sound recipes to 16-bit samples and judges them by what can be measured: how many
 * there are, how loud they get and how often they change sign. Tone builds a steady voice, a test
 * adjusts the fields it cares about, and Render turns the recipe into samples. Crossings then
 * serves as the pitch meter, since a plain wave changes sign twice per cycle. The tolerances leave
 * room for partial cycles at the ends of a stretch.
 */
#include "platform/audio/ProceduralSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace ps {
namespace {

using Wave = ProceduralSound::Wave;
using Voice = ProceduralSound::Voice;
using Recipe = ProceduralSound::Recipe;

// Equal start and end pitch means no glide. Fields not set here keep the defaults of Voice, so a
// test that needs an exact level sets attack, release or volume itself.
Voice Tone(Wave wave, float hz, float length) {
    Voice v;
    v.wave = wave;
    v.startHz = v.endHz = hz;
    v.length = length;
    return v;
}

// Sign changes between samples from `first` up to `last` (excluded), zeros skipped.
int Crossings(const std::vector<std::int16_t>& s, std::size_t first, std::size_t last) {
    int count = 0;
    // Zero means no signed sample has been met yet, so the first one is not counted. A zero sample
    // leaves it alone: 5, 0, -3 is one change and 5, 0, 3 is none.
    int previous = 0;
    for (std::size_t i = first; i < last; ++i) {
        const int sign = s[i] > 0 ? 1 : s[i] < 0 ? -1 : 0;
        if (sign != 0 && previous != 0 && sign != previous) ++count;
        if (sign != 0) previous = sign;
    }
    return count;
}

TEST(ProceduralSound, TheLengthIsTheEndOfTheLastVoiceAndTheSamplesFillIt) {
    Voice late = Tone(Wave::Square, 300, 0.1f);
    // Ends at 0.4 + 0.1 = 0.5 s, so adding up the lengths of the third case (0.3 + 0.1) would give
    // a wrong 0.4.
    late.start = 0.4f;
    struct Case {
        const char* what;
        Recipe recipe;
        float seconds;
    };
    const Case cases[] = {
        {"no voice", {}, 0},
        {"one voice", {{Tone(Wave::Sine, 440, 0.25f)}}, 0.25f},
        {"a late short voice after a long one", {{Tone(Wave::Saw, 200, 0.3f), late}}, 0.5f},
        {"a long voice over a late one", {{late, Tone(Wave::Noise, 0, 1.0f)}}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(ProceduralSound::Length(c.recipe), c.seconds);
        const std::size_t expected =
            std::max<std::size_t>(1, std::lround(c.seconds * ProceduralSound::SampleRate));
        const std::vector<std::int16_t> samples = ProceduralSound::Render(c.recipe);
        EXPECT_EQ(samples.size(), expected);
    }
    EXPECT_EQ(ProceduralSound::Render({}), std::vector<std::int16_t>{0})
        << "an empty recipe is one silent sample";
}

TEST(ProceduralSound, EachWaveRepeatsAtItsPitch) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const std::vector<std::int16_t> s = ProceduralSound::Render({{Tone(wave, 440, 1.0f)}});
        // Two sign changes per cycle.
        EXPECT_NEAR(Crossings(s, 0, s.size()), 880, 4);
    }
}

TEST(ProceduralSound, AGlideRisesFromItsFirstPitchToItsLast) {
    Voice glide = Tone(Wave::Sine, 200, 1.0f);
    glide.endHz = 800;
    const std::vector<std::int16_t> s = ProceduralSound::Render({{glide}});
    // The voice lasts one second, so this is 0.1 s of samples, and crossings / 2 / 0.1 gives
    // hertz. One crossing more or less moves that by 5 Hz.
    const std::size_t tenth = s.size() / 10;
    const int first = Crossings(s, 0, tenth);
    const int last = Crossings(s, s.size() - tenth, s.size());
    // Exponential: about 200 × 2^(0.1·2) Hz over the first tenth, 800 × 2^(-0.1) Hz over the last.
    EXPECT_NEAR(first / 2.0 / 0.1, 200 * (std::pow(4.0, 0.1) - 1) / (0.1 * std::log(4.0)), 12);
    // The averages come to about 215 Hz over the first tenth and 747 Hz over the last, a ratio
    // near 3.5, which is why a factor of 3 holds below.
    EXPECT_NEAR(last / 2.0 / 0.1, 800 * (1 - std::pow(4.0, -0.1)) / (0.1 * std::log(4.0)), 12);
    EXPECT_GT(last, 3 * first);
}

TEST(ProceduralSound, VibratoWobblesThePitchAroundItsMiddle) {
    Voice plain = Tone(Wave::Sine, 440, 1.0f);
    Voice wobbly = plain;
    wobbly.vibratoHz = 5;
    wobbly.vibratoDepth = 0.2f;
    const std::vector<std::int16_t> a = ProceduralSound::Render({{plain}});
    const std::vector<std::int16_t> b = ProceduralSound::Render({{wobbly}});
    EXPECT_NE(a, b);
    // Whole periods of the wobble average back to the plain pitch.
    EXPECT_NEAR(Crossings(b, 0, b.size()), 880, 8);
    // The first quarter of a wobble sits above the pitch (sin > 0).
    const std::size_t quarter = ProceduralSound::SampleRate / 20;
    // One wobble takes 0.2 s, so a quarter is 0.05 s. The plain voice changes sign about 440 × 2 ×
    // 0.05 = 44 times in it, and the wobbly one must manage at least four more.
    EXPECT_GT(Crossings(b, 0, quarter), Crossings(a, 0, quarter) + 3);
}

TEST(ProceduralSound, TheEnvelopeRisesFromSilenceAndFallsBackToIt) {
    Voice v = Tone(Wave::Square, 220, 0.5f);
    v.attack = 0.05f;
    v.release = 0.1f;
    v.volume = 1;
    const std::vector<std::int16_t> s = ProceduralSound::Render({{v}});
    EXPECT_LE(std::abs(s.front()), 100);
    EXPECT_LE(std::abs(s.back()), 100);
    // Halfway up the rise, full in the middle, halfway down the fall.
    const auto at = [&](float seconds) {
        // A square wave keeps one magnitude through both half-cycles, so the absolute sample is
        // the envelope itself. The time must stay below the 0.5 s length, as the index is not
        // bounds-checked.
        return std::abs(s[static_cast<std::size_t>(seconds * ProceduralSound::SampleRate)]);
    };
    EXPECT_NEAR(at(0.025f), 16384, 800);
    EXPECT_EQ(at(0.25f), 32767);
    EXPECT_NEAR(at(0.45f), 16384, 800);

    // A rise and fall longer than the voice still start and end in silence.
    v.length = 0.05f;
    // Rise and fall ask for 0.15 s but the voice has only 0.05 s.
    const std::vector<std::int16_t> shortOne = ProceduralSound::Render({{v}});
    EXPECT_LE(std::abs(shortOne.front()), 100);
    EXPECT_LE(std::abs(shortOne.back()), 100);
    int loudest = 0;
    for (std::int16_t x : shortOne)
        loudest = std::max(loudest, std::abs(static_cast<int>(x)));
    EXPECT_GT(loudest, 8000) << "it is still heard in between";
}

TEST(ProceduralSound, NoiseIsTheSameEveryTimeAndALowPassSoftensIt) {
    Voice noise = Tone(Wave::Noise, 0, 0.2f);
    const std::vector<std::int16_t> a = ProceduralSound::Render({{noise}});
    EXPECT_EQ(a, ProceduralSound::Render({{noise}}));
    noise.lowPassHz = 500;
    const std::vector<std::int16_t> soft = ProceduralSound::Render({{noise}});
    // A low-pass leaves fewer sign changes (the high frequencies are gone).
    EXPECT_LT(Crossings(soft, 0, soft.size()) * 3, Crossings(a, 0, a.size()));
}

TEST(ProceduralSound, VoicesAddUpAndLoudOnesClipInsteadOfWrapping) {
    Voice quiet = Tone(Wave::Square, 100, 0.2f);
    // Without a rise, sample 10 is already at full level: 0.25 × 32767 is about 8192.
    quiet.attack = quiet.release = 0;
    quiet.volume = 0.25f;
    const std::vector<std::int16_t> one = ProceduralSound::Render({{quiet}});
    const std::vector<std::int16_t> two = ProceduralSound::Render({{quiet, quiet}});
    EXPECT_NEAR(one[10], 8192, 2);
    EXPECT_NEAR(two[10], 2 * one[10], 2);

    // Six quarters make 1.5 times full scale, about 49152. Wrapped to 16 bits that would read
    // -16384, hence the sign check on sample 10.
    Recipe loud{{quiet, quiet, quiet, quiet, quiet, quiet}};
    const std::vector<std::int16_t> clipped = ProceduralSound::Render(loud);
    int highest = 0, lowest = 0;
    for (std::int16_t x : clipped) {
        highest = std::max<int>(highest, x);
        lowest = std::min<int>(lowest, x);
    }
    EXPECT_EQ(highest, 32767);
    EXPECT_EQ(lowest, -32768);
    EXPECT_GT(clipped[10], 0) << "the first half-cycle is the top, not wrapped below zero";

    loud.volume = 0.1f; // the recipe's volume scales the whole sum
    // 6 × 0.25 × 0.1 is 0.15 of full scale, about 4915. Clipping the sum before scaling it would
    // give about 3277 instead.
    EXPECT_NEAR(ProceduralSound::Render(loud)[10], 6 * 8192 / 10, 3);
}

} // namespace
} // namespace ps
