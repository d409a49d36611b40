/*
 * Passes sound requests on to the engine's audio, either at once or held to a minimum spacing per
 * name, and copies the player's sound settings to it.
 */
#include "common/GameSounds.h"

#include "common/UserConfig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <vector>

namespace ps {

void GameSounds::Play(std::string_view sound, float volume) {
    Sound::Play(sound, volume);
}

void GameSounds::PlaySpaced(std::string_view sound, double seconds) {
    struct Last {
        // A view, not a copy: the text passed in must outlive this list.
        std::string_view sound;
        double at;
    };
    static thread_local std::vector<Last> last;
    const double now = Time::UnscaledTimeAsDouble();
    auto it = std::find_if(last.begin(), last.end(), [sound](const Last& l) { return l.sound == sound; });
    if (it == last.end()) {
        last.push_back({sound, now});
    } else {
        // A new engine's clock starts again from zero.
        if (now >= it->at && now - it->at < seconds) return;
        // A skipped request leaves this time alone, so with a spacing of 0.06 and calls at 0.00,
        // 0.04 and 0.08 the first and third sound.
        it->at = now;
    }
    Play(sound);
}

void GameSounds::ApplySettings() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    AudioSystem& audio = engine->GetSystem<AudioSystem>();
    audio.SetEffectsOn(UserConfig::SoundFX());
    audio.SetAmbient(Meadow, 0.8f); // under the effects
    audio.SetAmbientOn(UserConfig::AmbiantSound());
}

} // namespace ps
