#pragma once
// The analytics service: design events (identifiers whose parts are separated by ':'),
// progression events, ad events, and a switch for sending them. While sending is off, events
// are dropped by the service itself, as the phone's analytics library does.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace ps {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show, Clicked, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Interstitial, RewardedVideo, Banner };

std::string_view ProgressionStatusName(ProgressionStatus status);
std::string_view AdActionName(AdAction action);
std::string_view AdTypeName(AdType type);

struct AnalyticsEvent {
    enum class Kind { Design, Progression, Ad } kind = Kind::Design;
    std::string id;                                  // design and progression events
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

  protected:
    // An event while sending is on.
    virtual void Send(const AnalyticsEvent& event) = 0;

  private:
    void Submit(AnalyticsEvent event);
    bool submission = true;
};

} // namespace ps
