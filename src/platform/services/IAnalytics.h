#pragma once
// The analytics service: design events (identifiers whose parts are separated by ':'),
// progression events, ad events, and a switch for sending them. While sending is off, events
// are dropped by the service itself, as the phone's analytics library does.
//
// Events may also be held back: while the player has not yet said whether usage data may be
// collected, they wait in memory, in order and at most `HoldCapacity` of them, and are either
// sent once the answer is yes or forgotten once it is no. Nothing held is sent or written.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, Clicked, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Interstitial, RewardedVideo, Banner };

std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view AdActionName(AdAction action);
std::string_view AdTypeName(AdType type);

struct AnalyticsEvent {
    enum class Kind { Design, Progression, Ad } kind = Kind::Design;
    std::string id; // design and progression events
    ProgressionStatus status = ProgressionStatus::Start;
    AdAction action = AdAction::Show;
    AdType adType = AdType::Interstitial;
    std::string network; // the ad network's name
    std::string unit;    // the ad unit identifier

    nlohmann::json ToJson() const;
    bool operator==(const AnalyticsEvent&) const = default;
};

class IAnalytics {
  public:
    virtual ~IAnalytics() = default;

    virtual void Initialize() = 0;
    // The ad service's impression revenue is collected by the analytics service from now on.
    virtual void CollectAdImpressionRevenue() = 0;

    void DesignEvent(std::string id);
    void ProgressionEvent(ProgressionStatus status, std::string id);
    void AdEvent(AdAction action, AdType type, std::string network, std::string unit);

    void SetEventSubmission(bool enabled) { submission = enabled; }
    bool EventSubmission() const { return submission; }

    // A few hundred: a long first session's worth (a match reports a handful).
    static constexpr std::size_t HoldCapacity = 256;
    // From now on events are kept instead of sent; beyond the capacity the later ones are lost.
    void HoldEvents();
    // Stops holding: the held events go out in their order (unless sending is off) ...
    void SendHeldEvents();
    // ... or are forgotten.
    void DropHeldEvents();
    bool HoldingEvents() const { return holding; }
    std::size_t HeldCount() const { return held.size(); }

  protected:
    // An event while sending is on.
    virtual void Send(const AnalyticsEvent& event) = 0;

  private:
    void Submit(AnalyticsEvent event);
    bool submission = true;
    bool holding = false;
    bool overflowReported = false;
    std::vector<AnalyticsEvent> held;
};

} // namespace ps
