/*
 * Reads the game section over a default-constructed GameSettings: each field's own default is
 * passed as the fallback, so the header stays the one place that sets them. The registered check
 * runs the same Read and keeps only its problems.
 */
#include "app/content/GameSettings.h"

#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

#include <vector>

namespace ps {
namespace {

const bool registered =
    ContentSchema::Register("game", [](ContentReader& reader) { GameSettings::Read(reader); });

// Every curve by its name, in the order the tween library declares them.
const std::vector<ContentReader::Choice<Ease>>& EaseChoices() {
    // Built by the lambda on the first call and kept, so the returned reference stays valid. The
    // loop relies on the curves being numbered without gaps from 0 up to InOutBounce.
    static const std::vector<ContentReader::Choice<Ease>> choices = [] {
        std::vector<ContentReader::Choice<Ease>> list;
        for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
            const Ease ease = static_cast<Ease>(i);
            list.push_back({Easing::Name(ease), ease});
        }
        return list;
    }();
    return choices;
}

} // namespace

GameSettings GameSettings::Read(ContentReader& reader) {
    (void)registered;
    GameSettings settings;
    settings.defaultEase = reader.Enum("/defaultEase", settings.defaultEase, EaseChoices());
    settings.targetFrameRate =
        reader.Int("/targetFrameRate", settings.targetFrameRate, {.min = 10, .max = 240});
    settings.fixedDeltaTime =
        reader.Float("/fixedDeltaTime", settings.fixedDeltaTime, {.min = 0.001, .max = 0.1});
    ContentReader haptics = reader.Object("/haptics");
    // Starts at 1, so an amplitude of 0 is out of range.
    const ContentRange amplitude{.min = 1, .max = 255};
    settings.lightAmplitude = haptics.Int("/light", settings.lightAmplitude, amplitude);
    settings.mediumAmplitude = haptics.Int("/medium", settings.mediumAmplitude, amplitude);
    settings.heavyAmplitude = haptics.Int("/heavy", settings.heavyAmplitude, amplitude);
    return settings;
}

} // namespace ps
