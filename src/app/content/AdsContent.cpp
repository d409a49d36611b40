/*
 * Turns the ads section of the content into one value, and separately looks up the ad SDK key
 * outside the content. Reading starts from a default value and overlays what the section gives, so
 * the defaults live in the settings types rather than here. The same reading is registered at
 * start-up as the section's schema check. The key lookup shares nothing with it: it takes no
 * reader and reports no problem, and gives an empty string when it finds nothing.
 */
#include "app/content/AdsContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"
#include "platform/store/AtomicFile.h"

#include <cstdlib>
#include <string>

namespace ps {
namespace {

// The check throws the value away: running the read is enough, because its problems stay in the
// reader.
const bool registered = ContentSchema::Register(ContentDocument::SectionNameOf(AdsContent::FileName),
                                                [](ContentReader& reader) { AdsContent::Read(reader); });

constexpr std::size_t SdkKeyFileMaxBytes = 4096;

// A text of nothing but white space gives an empty string, which the key lookup treats as no key.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

AdsContent AdsContent::Read(ContentReader& reader) {
    (void)registered;
    AdsContent a;
    ContentReader m = reader.Object("/MonetizationManager");
    a.EnableMonetisation = m.Bool("/EnableMonetisation", a.EnableMonetisation);
    a.ActivateAds = m.Bool("/ActivateAds", a.ActivateAds);
    a.ActivateBanner = m.Bool("/ActivateBanner", a.ActivateBanner);
    a.TEST_MODE = m.Bool("/TEST_MODE", a.TEST_MODE);
    a.ResetTimerWithRewarded = m.Bool("/ResetTimerWithRewarded", a.ResetTimerWithRewarded);
    a.AdShowingFrequency = m.Float("/AdShowingFrequency", a.AdShowingFrequency, {.min = 0});
    // Unlike the values around them, the ad unit identifiers fall back to an empty string, not to
    // the member's current value.
    a.interstitialAdUnitId = m.String("/InterstitialAdUnitID", "");
    a.rewardedAdUnitId = m.String("/RewardedAdUnitID", "");
    a.bannerAdUnitId = m.String("/BannerAdUnitID", "");
    a.bannerBackgroundColor = ContentValues::ReadColor(m, "/bannerBackgroundColor", a.bannerBackgroundColor);

    ContentReader house = reader.Object("/houseAds");
    HouseAdService::Settings& h = a.houseAds;
    h.loadSeconds = house.Float("/loadSeconds", h.loadSeconds, {.min = 0, .max = 60});
    h.interstitialCloseSeconds =
        house.Float("/interstitialCloseSeconds", h.interstitialCloseSeconds, {.min = 0, .max = 60});
    h.rewardedSeconds = house.Float("/rewardedSeconds", h.rewardedSeconds, {.min = 0.1, .max = 120});
    h.consentDialogApplies = house.Bool("/consentDialogApplies", h.consentDialogApplies);
    h.title = house.String("/title", h.title);
    h.interstitialPitch = house.String("/interstitialPitch", h.interstitialPitch);
    h.rewardedPitch = house.String("/rewardedPitch", h.rewardedPitch);
    h.bannerPitch = house.String("/bannerPitch", h.bannerPitch);

    a.doubleGoldPlacement =
        reader.Object("/rewardedButtons").String("/doubleGoldPlacement", a.doubleGoldPlacement);
    return a;
}

std::string AdsContent::ReadSdkKey() {
    if (const char* fromEnvironment = std::getenv(SdkKeyVariable)) {
        std::string key = Trimmed(fromEnvironment);
        // A variable set to blanks only counts as unset, so the search goes on to the file.
        if (!key.empty()) return key;
    }
    std::string folder;
    // An empty variable is skipped like a missing one; otherwise the path would start at the root
    // folder.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        folder = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::string(home) + "/.config";
    else
        return {};
    // A key is one short line; the file is refused unread when it is anything but a small
    // regular file (a link to a device, a FIFO), and only its first line counts.
    const auto text = AtomicFile::ReadText(folder + "/" + SdkKeyFile, SdkKeyFileMaxBytes);
    if (!text) return {};
    // Without a newline, find gives npos and the whole text is taken. With "abc\r\n" the cut
    // leaves "abc\r", and trimming drops the carriage return.
    return Trimmed(text->substr(0, text->find('\n')));
}

} // namespace ps
