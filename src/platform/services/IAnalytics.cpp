/*
 * Turns design, progression and ad reports into AnalyticsEvent records and passes them all through
 * Submit. While a hold is on, Submit queues them; otherwise they go to Send, or are discarded if
 * submission is off. HoldEvents begins a hold, and SendHeldEvents or DropHeldEvents ends it;
 * without a hold those two do nothing.
 */
#include "platform/services/IAnalytics.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace ps {

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    // Reached only by a value outside the enumerators; the other two name functions end the same
    // way.
    return "?";
}

std::string_view AdActionName(AdAction action) {
    switch (action) {
    case AdAction::Show:
        return "Show";
    case AdAction::Clicked:
        return "Clicked";
    case AdAction::FailedShow:
        return "FailedShow";
    case AdAction::RewardReceived:
        return "RewardReceived";
    case AdAction::Request:
        return "Request";
    case AdAction::Loaded:
        return "Loaded";
    }
    return "?";
}

std::string_view AdTypeName(AdType type) {
    switch (type) {
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::RewardedVideo:
        return "RewardedVideo";
    case AdType::Banner:
        return "Banner";
    }
    return "?";
}

// The kind decides which fields are written, so those that do not belong to it never appear in the
// output.
nlohmann::json AnalyticsEvent::ToJson() const {
    switch (kind) {
    case Kind::Design:
        return {{"kind", "design"}, {"id", id}};
    case Kind::Progression:
        return {{"kind", "progression"}, {"status", ProgressionStatusName(status)}, {"id", id}};
    case Kind::Ad:
        return {{"kind", "ad"},
                {"action", AdActionName(action)},
                {"adType", AdTypeName(adType)},
                {"network", network},
                {"unit", unit}};
    }
    return {};
}

void IAnalytics::DesignEvent(std::string id) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Design;
    e.id = std::move(id);
    Submit(std::move(e));
}

void IAnalytics::ProgressionEvent(ProgressionStatus status, std::string id) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Progression;
    e.status = status;
    e.id = std::move(id);
    Submit(std::move(e));
}

void IAnalytics::AdEvent(AdAction action, AdType type, std::string network, std::string unit) {
    AnalyticsEvent e;
    e.kind = AnalyticsEvent::Kind::Ad;
    e.action = action;
    e.adType = type;
    e.network = std::move(network);
    e.unit = std::move(unit);
    Submit(std::move(e));
}

void IAnalytics::Submit(AnalyticsEvent event) {
    if (!holding) {
        if (submission) Send(event);
        return;
    }
    // The earliest events are the ones kept. Once the queue is full, newer ones are dropped and
    // the warning is given once per hold.
    if (held.size() < HoldCapacity) {
        held.push_back(std::move(event));
    } else if (!overflowReported) {
        overflowReported = true;
        Log::Warning("analytics: {} events wait for the consent answer; later ones are dropped",
                     HoldCapacity);
    }
}

void IAnalytics::HoldEvents() {
    if (!holding) Log::Debug("analytics: events are held until the player answers the consent question");
    holding = true;
}

void IAnalytics::SendHeldEvents() {
    if (!holding) return;
    holding = false;
    overflowReported = false;
    // Taken out first: sending may report another event, which then goes after these.
    std::vector<AnalyticsEvent> waiting = std::move(held);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // hold.
    held.clear();
    Log::Debug("analytics: the {} held events are sent", waiting.size());
    // Submission is checked for each event as it goes out, so held events are discarded if it is
    // off by then.
    for (const AnalyticsEvent& event : waiting)
        if (submission) Send(event);
}

void IAnalytics::DropHeldEvents() {
    if (!holding) return;
    holding = false;
    overflowReported = false;
    Log::Debug("analytics: the {} held events are dropped", held.size());
    held.clear();
}

} // namespace ps
