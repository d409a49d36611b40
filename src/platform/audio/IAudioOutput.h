#pragma once
// Where the engine's sounds are heard: the sound card (SdlAudioOutput) or nothing. The audio
// system hands over a sound's name with its recipe; an output renders and keeps what it plays.
#include "platform/audio/ProceduralSound.h"

#include <string>

namespace ps {

class IAudioOutput {
  public:
    virtual ~IAudioOutput() = default;
    // Plays the sound once, over whatever else is playing (up to the output's voices; the
    // oldest makes way).
    virtual void Play(const std::string& name, const ProceduralSound::Recipe& recipe, float volume) = 0;
    // Plays the sound over and over until StopLoop (one loop at a time: a new one replaces it).
    virtual void StartLoop(const std::string& name, const ProceduralSound::Recipe& recipe, float volume) = 0;
    virtual void StopLoop() = 0;
};

} // namespace ps
