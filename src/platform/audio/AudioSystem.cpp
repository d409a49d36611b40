/*
 * Turns sound names into recipes from the SoundLibrary and passes them to the attached output, if
 * there is one. Effects go straight through Play, while changes to the ambient sound, its switch
 * or the output are stored first and then settled by UpdateLoop. loopPlaying records whether the
 * current output was told to loop, and OnFrameStart keeps retrying while a wanted loop is not
 * running.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/IAudioOutput.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace ps {

AudioSystem::~AudioSystem() {
    if (loopPlaying && output) output->StopLoop();
}

void AudioSystem::SetOutput(IAudioOutput* newOutput) {
    if (newOutput == output) return;
    if (loopPlaying && output) output->StopLoop();
    // Cleared so that UpdateLoop sees no loop running and starts the ambient sound on the new
    // output.
    loopPlaying = false;
    output = newOutput;
    UpdateLoop(false, false);
}

const ProceduralSound::Recipe* AudioSystem::Known(std::string_view sound) {
    const ProceduralSound::Recipe* recipe = engine->GetSystem<SoundLibrary>().Find(sound);
    // emplace reports true only on the first insertion, which limits the warning to one per name.
    if (!recipe && unknownLogged.emplace(sound).second)
        Log::Warning("Sound: nothing is named '{}'; it stays silent", sound);
    return recipe;
}

void AudioSystem::Play(std::string_view sound, float volume) {
    if (!effectsOn) return;
    const ProceduralSound::Recipe* recipe = Known(sound);
    if (!recipe) return;
    ++played;
    lastPlayed.assign(sound);
    if (Trace::Enabled()) Trace::Record("sound", {{"name", lastPlayed}});
    if (output) output->Play(lastPlayed, *recipe, volume);
}

void AudioSystem::SetAmbient(std::string_view sound, float volume) {
    if (sound == ambient && volume == ambientVolume) return;
    ambient.assign(sound);
    ambientVolume = volume;
    // Restart is needed because a loop may already be running with the old name or volume. A
    // missing name is not logged here, since OnFrameStart looks again and reports it.
    UpdateLoop(true, false);
}

void AudioSystem::SetEffectsOn(bool on) {
    effectsOn = on;
}

void AudioSystem::SetAmbientOn(bool on) {
    if (on == ambientOn) return;
    ambientOn = on;
    UpdateLoop(false, false);
}

void AudioSystem::OnFrameStart() {
    // The game may name its loop before its library has it: look again each frame until it is
    // heard, and say once that it is missing.
    if (!loopPlaying && ambientOn && output && !ambient.empty()) UpdateLoop(false, true);
}

void AudioSystem::UpdateLoop(bool restart, bool logMissing) {
    const ProceduralSound::Recipe* recipe = nullptr;
    if (ambientOn && output && !ambient.empty())
        recipe = logMissing ? Known(ambient) : engine->GetSystem<SoundLibrary>().Find(ambient);
    if (recipe && (!loopPlaying || restart)) {
        output->StartLoop(ambient, *recipe, ambientVolume); // replaces the loop heard before
        // Set only once a loop was started, so a missing recipe leaves it false and the frame
        // retry goes on.
        loopPlaying = true;
    } else if (!recipe && loopPlaying) {
        if (output) output->StopLoop();
        loopPlaying = false;
    }
}

void Sound::Play(std::string_view sound, float volume) {
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AudioSystem>().Play(sound, volume);
}

} // namespace ps
