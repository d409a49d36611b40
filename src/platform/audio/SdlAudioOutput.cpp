#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace ps {

namespace {

constexpr int EffectChannels = 16;
constexpr int LoopChannel = 0; // reserved: Mix_PlayChannel(-1) and the effects' group never take it
constexpr int EffectsGroup = 1;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// One recipe's samples in the device's layout and the mixer's chunk over them (the chunk
// borrows the memory: freeing it leaves the samples to us).
struct SdlAudioOutput::Chunk {
    ProceduralSound::Recipe recipe;
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;

    Chunk() = default;
    Chunk(const Chunk&) = delete;
    Chunk& operator=(const Chunk&) = delete;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk); // also stops any channel still playing it
    }
};

SdlAudioOutput::SdlAudioOutput() = default;

SdlAudioOutput::~SdlAudioOutput() {
    if (!open) return;
    Mix_HaltChannel(-1);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// Whether asking for a device is worth it: a sound server's socket, a sound card, or a driver
// chosen by hand. Without any, SDL's ALSA back end fills the console with its failures, and a
// player on a machine with no sound (a build server, a remote desktop) gains nothing from them.
bool MachineMayHaveSound() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ignored)) return true;
    return false;
}

} // namespace

bool SdlAudioOutput::Open(std::string& error) {
    if (open) return true;
    if (!MachineMayHaveSound()) {
        error = "no sound card and no sound server on this machine";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The rate and the format are ours (SDL converts if the device wants others); mono, or
    // whatever the device insists on.
    const int allowed = SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (Mix_OpenAudioDevice(ProceduralSound::SampleRate, AUDIO_S16SYS, 1, 1024, nullptr, allowed) != 0 &&
        Mix_OpenAudioDevice(ProceduralSound::SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, allowed) != 0) {
        error = Mix_GetError();
        if (error.empty()) error = "no audio device";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    deviceChannels = std::max(1, channels);

    Mix_AllocateChannels(EffectChannels + 1);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(LoopChannel + 1, LoopChannel + EffectChannels, EffectsGroup);
    open = true;
    return true;
}

SdlAudioOutput::Chunk* SdlAudioOutput::Rendered(const std::string& name, const ProceduralSound::Recipe& recipe) {
    if (!open) return nullptr;
    auto it = chunks.find(name);
    if (it != chunks.end() && it->second->recipe == recipe) return it->second.get();

    auto chunk = std::make_unique<Chunk>();
    chunk->recipe = recipe;
    const std::vector<std::int16_t> mono = ProceduralSound::Render(recipe);
    if (deviceChannels == 1) {
        chunk->samples = mono;
    } else {
        chunk->samples.reserve(mono.size() * deviceChannels);
        for (std::int16_t s : mono)
            chunk->samples.insert(chunk->samples.end(), static_cast<std::size_t>(deviceChannels), s);
    }
    chunk->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->samples.data()),
                                     static_cast<Uint32>(chunk->samples.size() * sizeof(std::int16_t)));
    if (!chunk->chunk) return nullptr;
    ++renders;
    Chunk* raw = chunk.get();
    if (it != chunks.end() && it->second.get() == loopChunk) loopChunk = nullptr; // freed below
    chunks.insert_or_assign(name, std::move(chunk)); // a renamed recipe replaces the old chunk
    return raw;
}

void SdlAudioOutput::Play(const std::string& name, const ProceduralSound::Recipe& recipe, float volume) {
    Chunk* chunk = Rendered(name, recipe);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(EffectsGroup);
    if (channel < 0) {
        // Every voice is busy: the oldest makes way.
        channel = Mix_GroupOldest(EffectsGroup);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk->chunk, 0);
}

void SdlAudioOutput::StartLoop(const std::string& name, const ProceduralSound::Recipe& recipe, float volume) {
    Chunk* chunk = Rendered(name, recipe);
    if (!chunk) return;
    Mix_HaltChannel(LoopChannel);
    Mix_Volume(LoopChannel, MixVolume(volume));
    Mix_PlayChannel(LoopChannel, chunk->chunk, -1);
    loopChunk = chunk;
}

void SdlAudioOutput::StopLoop() {
    if (!open) return;
    Mix_FadeOutChannel(LoopChannel, 150);
    loopChunk = nullptr;
}

bool SdlAudioOutput::LoopPlaying() const {
    if (!open || !loopChunk) return false;
    return Mix_Playing(LoopChannel) != 0 && Mix_GetChunk(LoopChannel) == loopChunk->chunk;
}

} // namespace ps
