#pragma once
// Game moments as analytics events with fixed names. Static operations only.
#include <string>

namespace ps {

class SDKEventManager {
  public:
    // The ad network's name in the form the analytics service expects (configuration).
    static inline thread_local std::string adNetworkName = "house";

    static void CustomEvent(const std::string& eventText);
    static void InterstitialShowed(int interstitialTotalCount, const std::string& InterstitialAdUnitID);
    static void RewardedShowed(const std::string& type, int rewardedTotalCount,
                               const std::string& RewardedAdUnitID);
    static void RewardedWatched(const std::string& lastRewardTypeShowing, const std::string& RewardedAdUnitID,
                                int rewardedWatchedCount);
    static void RewardedStopped(const std::string& lastRewardTypeShowing);
    static void LevelStarted();
    // `opponent` is the name of the computer side's tier (Beginner, Meduim...).
    static void LevelFailed(const std::string& opponent);
    static void LevelSucceed(const std::string& opponent);
    static void EventRank(int rank);
    static void LotteryReward(const std::string& lotteryType, const std::string& lotteryReward);

    static constexpr const char* NextRankKey = "Key_NextRank";
};

} // namespace ps
