#pragma once
// Starts the install-attribution service once the ad service is ready. Lives for the whole run.
// The app secret is a setting of the release build, never built in (see GameSession): it is not
// logged, traced or shown.
#include "services/KeptManager.h"

#include <string>

namespace ps {

// The attribution service's content values (services.json), declared once: the content reader
// fills them and the scene builder sets them whole. Its app secret is not content.
struct AttributionManagerSettings {
    bool m_isDebug = true;
    std::string m_appToken;
};

class AttributionManager : public KeptManager<AttributionManager>, public AttributionManagerSettings {
  public:
    static AttributionManager* Instance() { return KeptManager<AttributionManager>::Instance(); }

    std::string m_appSecret; // one opening character, five whole numbers separated by ",", one closing
    int m_secretVariable1 = -1;
    int m_secretVariable2 = -1;
    int m_secretVariable3 = -1;
    int m_secretVariable4 = -1;
    int m_secretVariable5 = -1;

    bool isDebug() const { return m_isDebug; }
    const std::string& appToken() const { return m_appToken; }

    // The kept one reads the app secret it was given into its five numbers, once per run.
    void Awake() override;

    void StartAttribution();
    bool IsValidAppSecret();
    bool TryParsingAppSecret();
};

} // namespace ps
