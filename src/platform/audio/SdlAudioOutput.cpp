#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace ps {

namespace {

// The mixer library is opened with the first device asked for, not linked: it brings some
// thirty libraries of decoders and sound servers (2 MB resident, and their loading at every
// start), which a headless run or a machine without sound never needs.
#ifndef __EMSCRIPTEN__
constexpr const char* MixerSoname = "libSDL2_mixer-2.0.so.0";
#endif

#define PS_MIX_FUNCTIONS(X)                                                                                  \
    X(Mix_OpenAudioDevice)                                                                                   \
    X(Mix_QuerySpec)                                                                                         \
    X(Mix_CloseAudio)                                                                                        \
    X(Mix_AllocateChannels)                                                                                  \
    X(Mix_ReserveChannels)                                                                                   \
    X(Mix_GroupChannels)                                                                                     \
    X(Mix_GroupAvailable)                                                                                    \
    X(Mix_GroupOldest)                                                                                       \
    X(Mix_QuickLoad_RAW)                                                                                     \
    X(Mix_FreeChunk)                                                                                         \
    X(Mix_PlayChannelTimed)                                                                                  \
    X(Mix_HaltChannel)                                                                                       \
    X(Mix_FadeOutChannel)                                                                                    \
    X(Mix_Volume)                                                                                            \
    X(Mix_Playing)                                                                                           \
    X(Mix_GetChunk)

struct MixerLibrary {
#define PS_MIX_POINTER(name) decltype(&::name) name = nullptr;
    PS_MIX_FUNCTIONS(PS_MIX_POINTER)
#undef PS_MIX_POINTER
    std::string error; // why it could not be used; empty once loaded
};

// Loaded once and kept to the end of the process (the chunks' memory is freed through it).
const MixerLibrary& Mixer() {
    static MixerLibrary library;
    static std::once_flag once;
    std::call_once(once, [] {
#ifdef __EMSCRIPTEN__
        // The browser build has no libraries to open: its mixer is linked in.
        MixerLibrary l;
#define PS_MIX_LINKED(name) l.name = &::name;
        PS_MIX_FUNCTIONS(PS_MIX_LINKED)
#undef PS_MIX_LINKED
        library = l;
#else
        void* handle = dlopen(MixerSoname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            library.error = std::string("the sound library could not be loaded: ") + (why ? why : MixerSoname);
            return;
        }
        MixerLibrary l;
        bool all = true;
#define PS_MIX_RESOLVE(name)                                                                                 \
    l.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                      \
    all = all && l.name;
        PS_MIX_FUNCTIONS(PS_MIX_RESOLVE)
#undef PS_MIX_RESOLVE
        if (!all) {
            dlclose(handle);
            library.error = std::string("the sound library ") + MixerSoname + " lacks a function the game uses";
            return;
        }
        library = l;
#endif
    });
    return library;
}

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
        if (chunk) Mixer().Mix_FreeChunk(chunk); // also stops any channel still playing it
    }
};

SdlAudioOutput::SdlAudioOutput() = default;

SdlAudioOutput::~SdlAudioOutput() {
    if (!open) return;
    Mixer().Mix_HaltChannel(-1);
    chunks.clear();
    Mixer().Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// Whether asking for a device is worth it: a sound server's socket, a sound card, or a driver
// chosen by hand. Without any, SDL's ALSA back end fills the console with its failures, and a
// player on a machine with no sound (a build server, a remote desktop) gains nothing from them.
bool MachineMayHaveSound() {
#ifdef __EMSCRIPTEN__
    return true; // the browser's Web Audio, on until the player first touches the page
#endif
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
    if (!Mixer().error.empty()) {
        error = Mixer().error;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // The rate and the format are ours (SDL converts if the device wants others); mono, or
    // whatever the device insists on.
    const int allowed = SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (Mixer().Mix_OpenAudioDevice(ProceduralSound::SampleRate, AUDIO_S16SYS, 1, 1024, nullptr, allowed) !=
            0 &&
        Mixer().Mix_OpenAudioDevice(ProceduralSound::SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, allowed) !=
            0) {
        error = SDL_GetError(); // the mixer's errors are SDL's
        if (error.empty()) error = "no audio device";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mixer().Mix_QuerySpec(&frequency, &format, &channels);
    deviceChannels = std::max(1, channels);

    Mixer().Mix_AllocateChannels(EffectChannels + 1);
    Mixer().Mix_ReserveChannels(1);
    Mixer().Mix_GroupChannels(LoopChannel + 1, LoopChannel + EffectChannels, EffectsGroup);
    open = true;
    return true;
}

SdlAudioOutput::Chunk* SdlAudioOutput::Rendered(const std::string& name,
                                                const ProceduralSound::Recipe& recipe) {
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
    chunk->chunk =
        Mixer().Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk->samples.data()),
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
    int channel = Mixer().Mix_GroupAvailable(EffectsGroup);
    if (channel < 0) {
        // Every voice is busy: the oldest makes way.
        channel = Mixer().Mix_GroupOldest(EffectsGroup);
        if (channel < 0) return;
        Mixer().Mix_HaltChannel(channel);
    }
    Mixer().Mix_Volume(channel, MixVolume(volume));
    Mixer().Mix_PlayChannelTimed(channel, chunk->chunk, 0, -1);
}

void SdlAudioOutput::StartLoop(const std::string& name, const ProceduralSound::Recipe& recipe, float volume) {
    Chunk* chunk = Rendered(name, recipe);
    if (!chunk) return;
    Mixer().Mix_HaltChannel(LoopChannel);
    Mixer().Mix_Volume(LoopChannel, MixVolume(volume));
    Mixer().Mix_PlayChannelTimed(LoopChannel, chunk->chunk, -1, -1);
    loopChunk = chunk;
}

void SdlAudioOutput::StopLoop() {
    if (!open) return;
    Mixer().Mix_FadeOutChannel(LoopChannel, 150);
    loopChunk = nullptr;
}

bool SdlAudioOutput::LoopPlaying() const {
    if (!open || !loopChunk) return false;
    return Mixer().Mix_Playing(LoopChannel) != 0 && Mixer().Mix_GetChunk(LoopChannel) == loopChunk->chunk;
}

} // namespace ps
