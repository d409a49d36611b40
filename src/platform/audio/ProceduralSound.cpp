/*
 * Renders a recipe by adding its voices one after another into a float buffer, then scaling,
 * rounding and clipping the sum to 16 bits. Each voice is generated sample by sample from a
 * running phase, then filtered, shaped by its envelope and mixed in. One noise source serves the
 * whole render, so the order of noise voices affects the samples they get.
 */
#include "platform/audio/ProceduralSound.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace ps {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// A small xorshift generator: the same seed gives the same noise, on every machine.
class NoiseSource {
  public:
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0; // [-1, 1)
    }

  private:
    std::uint32_t state = 0x9E3779B9u;
};

// Expects a phase in [0, 1), one full cycle. The triangle runs from -1 at 0 through 0 at 0.25 to
// its peak of 1 at 0.5.
double WaveAt(ProceduralSound::Wave wave, double phase, NoiseSource& noise) {
    switch (wave) {
    case ProceduralSound::Wave::Sine:
        return std::sin(TwoPi * phase);
    case ProceduralSound::Wave::Triangle:
        return 1 - 4 * std::abs(phase - 0.5);
    case ProceduralSound::Wave::Square:
        return phase < 0.5 ? 1.0 : -1.0;
    case ProceduralSound::Wave::Saw:
        return 2 * phase - 1;
    case ProceduralSound::Wave::Noise:
        return noise.Next();
    }
    return 0;
}

std::size_t ToSamples(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * ProceduralSound::SampleRate));
}

// Adds one voice into the mix, starting at its own offset.
void AddVoice(const ProceduralSound::Voice& v, std::vector<float>& mix, NoiseSource& noise) {
    const std::size_t first = ToSamples(v.start);
    if (first >= mix.size()) return;
    // Start and length are rounded separately and can add up to one sample more than the rounded
    // total, so the count is capped at the room left in the mix.
    const std::size_t count = std::min(ToSamples(v.length), mix.size() - first);
    if (count == 0) return;
    const double rate = ProceduralSound::SampleRate;

    // Rise and fall, in samples, shortened together when they would overlap.
    double attack = std::max(0.0f, v.attack) * rate;
    double release = std::max(0.0f, v.release) * rate;
    const double span = static_cast<double>(count - 1);
    if (attack + release > span && attack + release > 0) {
        // With the default attack and release, a 0.01 second voice has 441 samples and a span of
        // 440. The 220.5 and 2205 samples asked for shrink to about 40 and 400, keeping their
        // proportion.
        const double k = span / (attack + release);
        attack *= k;
        release *= k;
    }

    // The pitch glides exponentially: one constant factor per sample.
    const bool glide = v.startHz > 0 && v.endHz > 0 && v.startHz != v.endHz;
    // Multiplying by this factor count times leads from startHz to endHz. From 440 to 880 the
    // pitch is about 622 halfway, the same musical distance from both ends.
    const double step = glide ? std::pow(static_cast<double>(v.endHz) / v.startHz, 1.0 / count) : 1.0;
    double hz = v.startHz;

    // A factor of 1 makes the filter pass each value through unchanged.
    const double lowPass = v.lowPassHz > 0 ? 1 - std::exp(-TwoPi * v.lowPassHz / rate) : 1;
    double filtered = 0;
    double phase = 0;

    for (std::size_t i = 0; i < count; ++i) {
        double value = WaveAt(v.wave, phase, noise);
        filtered += lowPass * (value - filtered);
        value = filtered;

        double envelope = 1;
        const double fromStart = static_cast<double>(i);
        const double toEnd = span - fromStart;
        if (fromStart < attack) envelope = fromStart / attack;
        if (toEnd < release) envelope *= toEnd / release;

        mix[first + i] += static_cast<float>(value * envelope * v.volume);

        // Vibrato bends a copy of the pitch, so the wobble never builds up in the glide.
        double f = hz;
        if (v.vibratoDepth != 0 && v.vibratoHz > 0)
            f *= 1 + v.vibratoDepth * std::sin(TwoPi * v.vibratoHz * (fromStart / rate));
        phase += f / rate;
        // Keeps the phase within one cycle, as WaveAt needs.
        phase -= std::floor(phase);
        hz *= step;
    }
}

} // namespace

float ProceduralSound::Length(const Recipe& recipe) {
    float end = 0;
    for (const Voice& v : recipe.voices)
        end = std::max(end, std::max(0.0f, v.start) + std::max(0.0f, v.length));
    return end;
}

std::vector<std::int16_t> ProceduralSound::Render(const Recipe& recipe) {
    // The minimum of one sample keeps the buffer from being empty for a recipe without voices.
    const std::size_t count = std::max<std::size_t>(1, ToSamples(Length(recipe)));
    std::vector<float> mix(count, 0.0f);
    NoiseSource noise;
    for (const Voice& v : recipe.voices)
        AddVoice(v, mix, noise);

    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double s = std::round(static_cast<double>(mix[i]) * recipe.volume * 32767.0);
        // Clamping comes before the cast because loud voices can add up beyond the range: a sum of
        // 1.6 would give about 52427 and is held at 32767.
        samples[i] = static_cast<std::int16_t>(std::clamp(s, -32768.0, 32767.0));
    }
    return samples;
}

} // namespace ps
