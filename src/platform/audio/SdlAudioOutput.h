#pragma once
// The sound card through SDL2_mixer (the library opened by the first Open()): 16 voices for
// effects and one reserved for the ambient loop, each recipe rendered once and kept. Open() fails
// (and the game stays silent, with a log line) when the machine has no audio device.
#include "platform/audio/IAudioOutput.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace ps {

class SdlAudioOutput final : public IAudioOutput {
  public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // False and the reason when no device could be opened.
    bool Open(std::string& error);
    bool IsOpen() const { return open; }

    void Play(const std::string& name, const ProceduralSound::Recipe& recipe, float volume) override;
    void StartLoop(const std::string& name, const ProceduralSound::Recipe& recipe, float volume) override;
    void StopLoop() override;

    // How many recipes were rendered: a name played again reuses its samples.
    std::size_t RenderedCount() const { return renders; }
    // The loop started last is heard now (its channel not stopped, taken or fading out).
    bool LoopPlaying() const;

  private:
    struct Chunk;
    Chunk* Rendered(const std::string& name, const ProceduralSound::Recipe& recipe);

    bool open = false;
    int deviceChannels = 1;
    std::size_t renders = 0;
    Chunk* loopChunk = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Chunk>> chunks;
};

} // namespace ps
