#pragma once
// The engine's sounds: effects played by name (Sound::Play) and one ambient loop, each switched
// on or off by the game (the player's settings), heard through the output the run attached (the
// sound card in a window, none headless). Every effect played is counted and traced ("sound"),
// with or without an output, so tests and bots see what a player would have heard.
#include "platform/audio/ProceduralSound.h"
#include "platform/core/EngineSystem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace ps {

class Engine;
class IAudioOutput;

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine) : engine(&engine) {}
    ~AudioSystem() override;

    // Null: silent. The output outlives the system or is detached first.
    void SetOutput(IAudioOutput* output);
    IAudioOutput* Output() const { return output; }

    // A sound of the engine's SoundLibrary, once. Nothing while effects are off; a name the
    // library lacks is logged once and skipped.
    void Play(std::string_view sound, float volume = 1);
    // The loop that plays while ambient sound is on; empty for none.
    void SetAmbient(std::string_view sound, float volume = 1);
    const std::string& Ambient() const { return ambient; }

    void SetEffectsOn(bool on);
    void SetAmbientOn(bool on);
    bool EffectsOn() const { return effectsOn; }
    bool AmbientOn() const { return ambientOn; }
    // The ambient loop is heard now: ambient on, a loop named that the library has, an output
    // attached (a loop named before the library has it starts at the first frame that finds it).
    bool AmbientPlaying() const { return loopPlaying; }

    void OnFrameStart() override;

    std::uint64_t PlayedCount() const { return played; }
    const std::string& LastPlayed() const { return lastPlayed; }

  private:
    // Starts or stops the loop to match the settings; `restart` plays the (new) loop again even
    // when one is heard.
    void UpdateLoop(bool restart, bool logMissing);
    // The library's recipe; a missing name is logged the first time.
    const ProceduralSound::Recipe* Known(std::string_view sound);

    Engine* engine;
    IAudioOutput* output = nullptr;
    bool effectsOn = true;
    bool ambientOn = true;
    std::string ambient;
    float ambientVolume = 1;
    bool loopPlaying = false;
    std::uint64_t played = 0;
    std::string lastPlayed;
    std::unordered_set<std::string> unknownLogged;
};

// The current engine's AudioSystem, for game code: Sound::Play("PairFound").
class Sound {
  public:
    Sound() = delete;
    static void Play(std::string_view sound, float volume = 1);
};

} // namespace ps
