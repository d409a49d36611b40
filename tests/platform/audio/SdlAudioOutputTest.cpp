#include "platform/audio/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ps {
namespace {

ProceduralSound::Recipe Tone(float hz, float seconds) {
    ProceduralSound::Voice v;
    v.startHz = v.endHz = hz;
    v.length = seconds;
    return {{v}};
}

// Sets an environment variable for the scope and puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(SdlAudioOutput, OpeningTheMachinesDeviceWorksOrSaysWhyNot) {
    SdlAudioOutput output;
    std::string error;
    const bool opened = output.Open(error);
    EXPECT_EQ(output.IsOpen(), opened);
    if (!opened) {
        EXPECT_FALSE(error.empty());
        // A closed output stays silent without failing.
        output.Play("Pop", Tone(440, 0.1f), 1);
        output.StartLoop("Wind", Tone(110, 0.5f), 1);
        output.StopLoop();
        EXPECT_EQ(output.RenderedCount(), 0u);
        EXPECT_FALSE(output.LoopPlaying());
    }
}

TEST(SdlAudioOutput, OnTheDummyDeviceItPlaysEffectsAndALoopRenderingEachSoundOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioOutput output;
    std::string error;
    if (!output.Open(error)) GTEST_SKIP() << "even SDL's dummy audio driver did not open: " << error;
    std::string again;
    EXPECT_TRUE(output.Open(again)) << "opening twice is harmless";

    const ProceduralSound::Recipe pop = Tone(880, 0.2f);
    output.Play("Pop", pop, 1);
    output.Play("Pop", pop, 0.3f);
    EXPECT_EQ(output.RenderedCount(), 1u);

    // Long effects, more than there are voices: the oldest make way, the loop keeps its own.
    const ProceduralSound::Recipe longOne = Tone(220, 10);
    output.StartLoop("Wind", Tone(110, 0.5f), 0.5f);
    for (int i = 0; i < 20; ++i)
        output.Play("Long", longOne, 2.0f);
    EXPECT_TRUE(output.LoopPlaying());
    EXPECT_EQ(output.RenderedCount(), 3u);

    output.StartLoop("Pop", pop, 1); // replaces the loop, with the samples already made
    EXPECT_TRUE(output.LoopPlaying());
    EXPECT_EQ(output.RenderedCount(), 3u);

    // A name given a new recipe is made again.
    output.Play("Pop", Tone(660, 0.2f), 1);
    EXPECT_EQ(output.RenderedCount(), 4u);

    output.StopLoop();
    EXPECT_FALSE(output.LoopPlaying());
    output.StopLoop();
    output.StartLoop("Wind", Tone(110, 0.5f), 1);
    EXPECT_TRUE(output.LoopPlaying());
}

} // namespace
} // namespace ps
