/*
 * Passes the consent dialog's actions to the GDPRManager instance and keeps no state of its own.
 * AcceptAll and RejectAll only set the manager's choices in memory; ApplyConsent stores them, so
 * it has to come last. The single-answer actions store theirs at once. SwitchEventSubmission goes
 * straight to the analytics service and stores nothing.
 */
#include "services/GDPR_PopUpScripts.h"

#include "platform/core/Log.h"
#include "platform/services/AnalyticsService.h"
#include "services/GDPRManager.h"

namespace ps {
namespace {

// The instance is looked up at each call; with none, the action is logged and dropped.
template <class Operation> void WithManager(Operation operation) {
    if (GDPRManager* manager = GDPRManager::Instance())
        operation(*manager);
    else
        Log::Error("GDPR_PopUpScripts : no consent manager is running");
}

} // namespace

void GDPR_PopUpScripts::Awake() {
    PS_INVOCABLE(ApplyConsent);
    PS_INVOCABLE(AcceptAll);
    PS_INVOCABLE(RejectAll);
    PS_INVOCABLE(AcceptDataCollection);
    PS_INVOCABLE(RejectDataCollection);
    PS_INVOCABLE(RejectCustomAds);
}

void GDPR_PopUpScripts::ApplyConsent() {
    WithManager([](GDPRManager& m) { m.ApplyConsent(); });
}
void GDPR_PopUpScripts::AcceptAll() {
    WithManager([](GDPRManager& m) { m.AcceptAll(); });
}
void GDPR_PopUpScripts::RejectAll() {
    WithManager([](GDPRManager& m) { m.RejectAll(); });
}
void GDPR_PopUpScripts::AcceptDataCollection() {
    WithManager([](GDPRManager& m) { m.AcceptDataCollection(); });
}
void GDPR_PopUpScripts::RejectDataCollection() {
    WithManager([](GDPRManager& m) { m.RejectDataCollection(); });
}
void GDPR_PopUpScripts::RejectCustomAds() {
    WithManager([](GDPRManager& m) { m.RejectCustomAds(); });
}

void GDPR_PopUpScripts::SwitchEventSubmission(bool newEventSubmissionState) {
    AnalyticsService::Current().SetEventSubmission(newEventSubmissionState);
}

} // namespace ps
