#pragma once
// An audio output for tests: remembers what it was asked to play.
#include "platform/audio/IAudioOutput.h"

#include <string>
#include <vector>

namespace ps {

class FakeAudioOutput final : public IAudioOutput {
  public:
    std::vector<std::string> played; // effects, in order
    std::string loop;                // the loop playing; empty when none
    int loopsStarted = 0;

    void Play(const std::string& name, const ProceduralSound::Recipe&, float) override {
        played.push_back(name);
    }
    void StartLoop(const std::string& name, const ProceduralSound::Recipe&, float) override {
        loop = name;
        ++loopsStarted;
    }
    void StopLoop() override { loop.clear(); }
};

} // namespace ps
