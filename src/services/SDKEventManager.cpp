/*
 * Turns what happens in the game into events for the analytics service. An ad shown or a reward
 * earned sends a design event and an ad event; a level won or lost sends a progression event and a
 * design event with the opponent. Only EventRank depends on earlier calls, through the next rank
 * mark it keeps in PlayerPrefs.
 */
#include "services/SDKEventManager.h"

#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"
#include "platform/store/PlayerPrefs.h"

#include <array>

namespace ps {
namespace {

// Fetched afresh for each event rather than kept, so events follow whichever service is current.
IAnalytics& Analytics() {
    return AnalyticsService::Current();
}

struct RankBracket {
    int upTo; // the highest rank of the bracket
    int threshold;
    // The mark stored once this bracket is reported; it lies above `upTo`, so further ranks in the
    // same bracket send nothing.
    int next;
};

// Ranks from the threshold up to `upTo` report that threshold and move the next one on.
constexpr std::array<RankBracket, 7> RankBrackets{{{999, 500, 1000},
                                                   {1499, 1000, 1500},
                                                   {1999, 1500, 2000},
                                                   {2499, 2000, 2500},
                                                   {2999, 2500, 3000},
                                                   {9999, 3000, 10000},
                                                   {2147483647, 10000, 9999999}}};

} // namespace

void SDKEventManager::CustomEvent(const std::string& eventText) {
    Analytics().DesignEvent(eventText);
}

// The counts are the ad controller's; they are not part of the events.
void SDKEventManager::InterstitialShowed(int, const std::string& InterstitialAdUnitID) {
    Analytics().DesignEvent("Interstitial:Displayed");
    Analytics().AdEvent(AdAction::Show, AdType::Interstitial, adNetworkName, InterstitialAdUnitID);
}

void SDKEventManager::RewardedShowed(const std::string& type, int, const std::string& RewardedAdUnitID) {
    Analytics().DesignEvent("Rewarded:Displayed:" + type);
    Analytics().AdEvent(AdAction::Show, AdType::RewardedVideo, adNetworkName, RewardedAdUnitID);
}

void SDKEventManager::RewardedWatched(const std::string& lastRewardTypeShowing,
                                      const std::string& RewardedAdUnitID, int) {
    Analytics().DesignEvent("Rewarded:Watched:" + lastRewardTypeShowing);
    Analytics().AdEvent(AdAction::RewardReceived, AdType::RewardedVideo, adNetworkName, RewardedAdUnitID);
}

// Closing an ad sends the design event alone, with no ad event.
void SDKEventManager::RewardedStopped(const std::string& lastRewardTypeShowing) {
    Analytics().DesignEvent("Rewarded:Closed:" + lastRewardTypeShowing);
}

void SDKEventManager::LevelStarted() {
    Analytics().ProgressionEvent(ProgressionStatus::Start, "Start_Game");
}

void SDKEventManager::LevelFailed(const std::string& opponent) {
    Analytics().ProgressionEvent(ProgressionStatus::Fail, "Loose_Game");
    Analytics().DesignEvent("Loose_Game:" + opponent);
}

void SDKEventManager::LevelSucceed(const std::string& opponent) {
    Analytics().ProgressionEvent(ProgressionStatus::Complete, "Win_Game");
    Analytics().DesignEvent("Win_Game:" + opponent);
}

void SDKEventManager::EventRank(int rank) {
    const int next = PlayerPrefs::GetInt(NextRankKey, 500);
    // Nothing is sent at or below the stored mark, which is 500 until one is stored. A player who
    // drops in rank and climbs back doesn't repeat an event.
    if (rank <= next) return;
    for (const RankBracket& bracket : RankBrackets) {
        // Brackets run upwards, so the first one not passed over holds the rank. With 500 stored,
        // rank 1200 is beyond 999 but within 1499: it stores 1500 and sends "Rank:Reach1000", and
        // the 500 event is skipped. The last bracket ends at the largest 32-bit int, so a match is
        // found.
        if (rank > bracket.upTo) continue;
        PlayerPrefs::SetInt(NextRankKey, bracket.next);
        Analytics().DesignEvent("Rank:Reach" + std::to_string(bracket.threshold));
        return;
    }
}

void SDKEventManager::LotteryReward(const std::string& lotteryType, const std::string& lotteryReward) {
    // Logged as well as sent, unlike the other events here.
    Log::Info("SDKEventManager : Lottery:{}:{}", lotteryType, lotteryReward);
    Analytics().DesignEvent("Lottery:" + lotteryType + ":" + lotteryReward);
}

} // namespace ps
