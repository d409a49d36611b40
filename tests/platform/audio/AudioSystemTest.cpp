/*
 * Checks what the audio system passes to its output, with a fake that records the effects played
 * and the loop now running. The fixture defines two sounds in the engine's library; Sound::Play
 * reaches the system through the current engine, audio.Play directly. Effects and the ambient loop
 * have separate switches, and only effects are counted and traced. The output can be missing, set
 * or taken away at any time, and the loop has to follow.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/FakeAudioOutput.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Trace.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps {
namespace {

using Strings = std::vector<std::string>;

ProceduralSound::Recipe Beep(float hz) {
    ProceduralSound::Voice v;
    // Equal ends keep the pitch steady; the tests need only a sound the library knows by name.
    v.startHz = v.endHz = hz;
    return {{v}};
}

// Keeps the names of the sound records and drops other types. Creating one is enough to receive
// records, so it has to exist before the sounds it should see.
struct SoundRecords final : TraceSink {
    Strings names;
    void OnRecord(std::string_view type, const nlohmann::json& fields) override {
        if (type == "sound") names.push_back(fields.at("name").get<std::string>());
    }
};

class AudioSystemTest : public ::testing::Test {
  protected:
    AudioSystemTest() {
        library.Define("Pop", Beep(880));
        library.Define("Wind", Beep(110));
    }

    FakeAudioOutput output; // outlives the engine's audio system
    test::TestWorld world;
    // Taken from the engine, so both references must stay declared after the world.
    SoundLibrary& library = world.engine.GetSystem<SoundLibrary>();
    AudioSystem& audio = world.engine.GetSystem<AudioSystem>();
};

TEST_F(AudioSystemTest, EffectsReachTheOutputInOrderAndAreCountedAndTraced) {
    SoundRecords trace;
    audio.SetOutput(&output);
    Sound::Play("Pop");
    audio.Play("Wind", 0.5f);
    Sound::Play("Pop");
    EXPECT_EQ(output.played, (Strings{"Pop", "Wind", "Pop"}));
    EXPECT_EQ(trace.names, (Strings{"Pop", "Wind", "Pop"}));
    EXPECT_EQ(audio.PlayedCount(), 3u);
    EXPECT_EQ(audio.LastPlayed(), "Pop");

    // Silent runs count and trace what a player would have heard.
    audio.SetOutput(nullptr);
    Sound::Play("Wind");
    // The fake still holds the three earlier effects, while the count goes on to 4: a missing
    // output silences a sound but doesn't cancel it.
    EXPECT_EQ(output.played.size(), 3u);
    EXPECT_EQ(audio.PlayedCount(), 4u);
    EXPECT_EQ(audio.LastPlayed(), "Wind");
    EXPECT_EQ(trace.names.back(), "Wind");
}

TEST_F(AudioSystemTest, EffectsOffPlayNothingAndCountNothing) {
    SoundRecords trace;
    audio.SetOutput(&output);
    // Unlike a missing output, this switch drops the request before it is counted or traced.
    audio.SetEffectsOn(false);
    Sound::Play("Pop");
    EXPECT_TRUE(output.played.empty());
    EXPECT_TRUE(trace.names.empty());
    EXPECT_EQ(audio.PlayedCount(), 0u);
    EXPECT_EQ(audio.LastPlayed(), "");

    audio.SetEffectsOn(true);
    Sound::Play("Pop");
    // Only the new request is heard; the one made while effects were off is not caught up on.
    EXPECT_EQ(output.played, Strings{"Pop"});
}

TEST_F(AudioSystemTest, AnUnknownSoundIsSkippedAndLoggedOnce) {
    audio.SetOutput(&output);
    for (int i = 0; i < 3; ++i)
        Sound::Play("Boom");
    Sound::Play("Pop");
    EXPECT_EQ(output.played, Strings{"Pop"});
    // The three unknown requests leave no mark on the count, and together they give one warning.
    EXPECT_EQ(audio.PlayedCount(), 1u);
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(world.log.Has(LogLevel::Warning, {"Boom"}));
}

TEST_F(AudioSystemTest, TheAmbientLoopPlaysOnlyWhileItIsOnNamedKnownAndHeard) {
    // The conditions are met and broken one at a time. The name is remembered throughout, so the
    // loop starts by itself when an output arrives or the switch comes back on.
    audio.SetAmbient("Wind");
    EXPECT_FALSE(audio.AmbientPlaying()) << "no output yet";
    audio.SetOutput(&output);
    EXPECT_TRUE(audio.AmbientPlaying());
    EXPECT_EQ(output.loop, "Wind");

    audio.SetAmbientOn(false);
    EXPECT_FALSE(audio.AmbientPlaying());
    EXPECT_EQ(output.loop, "");
    audio.SetAmbientOn(true);
    EXPECT_EQ(output.loop, "Wind");

    audio.SetAmbient("Pop"); // a new loop replaces the old one
    EXPECT_EQ(output.loop, "Pop");
    EXPECT_TRUE(audio.AmbientPlaying());

    audio.SetAmbient("");
    EXPECT_FALSE(audio.AmbientPlaying());
    EXPECT_EQ(output.loop, "");

    audio.SetAmbient("Wind");
    EXPECT_EQ(output.loop, "Wind");
    audio.SetOutput(nullptr); // the old output stops before it is let go
    EXPECT_FALSE(audio.AmbientPlaying());
    EXPECT_EQ(output.loop, "");
    // The four starts are the first output, switching on again, the change to Pop and the return
    // to Wind.
    EXPECT_EQ(output.loopsStarted, 4);
    EXPECT_TRUE(output.played.empty()) << "the loop is not an effect";
    EXPECT_EQ(audio.PlayedCount(), 0u);

    // Effects off leave the loop alone.
    audio.SetOutput(&output);
    audio.SetEffectsOn(false);
    EXPECT_EQ(output.loop, "Wind");
}

TEST_F(AudioSystemTest, ALoopNamedBeforeTheLibraryHasItStartsOnceItIsDefined) {
    audio.SetOutput(&output);
    audio.SetAmbient("Rain");
    EXPECT_FALSE(audio.AmbientPlaying());
    // Several frames pass with the sound missing: the loop is looked for again later, but the
    // warning is not repeated.
    world.Step(3);
    EXPECT_FALSE(audio.AmbientPlaying());
    EXPECT_EQ(world.log.Count(LogLevel::Warning), 1) << "missing, said once";
    library.Define("Rain", Beep(60));
    // One step after the definition is enough; SetAmbient need not be called again.
    world.Step();
    EXPECT_TRUE(audio.AmbientPlaying());
    EXPECT_EQ(output.loop, "Rain");
    EXPECT_EQ(output.loopsStarted, 1);
}

TEST(AudioSystem, ItsEndStopsTheLoopAndSoundWithoutAnEngineIsSilent) {
    FakeAudioOutput output;
    {
        // The inner scope ends the engine while the output still lives, so the loop's stop can be
        // read from it afterwards.
        Engine engine;
        engine.GetSystem<SoundLibrary>().Define("Wind", Beep(110));
        AudioSystem& audio = engine.GetSystem<AudioSystem>();
        audio.SetOutput(&output);
        audio.SetAmbient("Wind");
        EXPECT_EQ(output.loop, "Wind");
    }
    EXPECT_EQ(output.loop, "");
    // Makes sure no other engine is current, or the call below would not test the case without
    // one.
    ASSERT_EQ(Engine::TryCurrent(), nullptr);
    Sound::Play("Wind"); // nothing to play it on, and no engine made for it
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
}

} // namespace
} // namespace ps
