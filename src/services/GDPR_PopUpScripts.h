#pragma once
// What the consent dialog's controls are bound to: each answer goes to the consent manager.
#include "platform/core/Component.h"

namespace ps {

class GDPR_PopUpScripts : public Component {
  public:
    void Awake() override;

    void ApplyConsent();
    void AcceptAll();
    void RejectAll();
    void AcceptDataCollection();
    void RejectDataCollection();
    void RejectCustomAds();
    // Switches the analytics service's sending at once, before the answers are applied.
    void SwitchEventSubmission(bool newEventSubmissionState);
};

} // namespace ps
