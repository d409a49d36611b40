/*
 * Reads the consent, analytics and attribution settings over their defaults. The same Read doubles
 * as the section's check: it is registered while the program's static objects are set up, and
 * there the result is dropped and only the problems count. Addresses pass through one helper that
 * reports a wrong one and still returns it, so the caller must go by the problems and not by the
 * value.
 */
#include "app/content/ServicesContent.h"

#include "platform/content/ContentDocument.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

namespace ps {
namespace {

const bool registered = ContentSchema::Register(ContentDocument::SectionNameOf(ServicesContent::FileName),
                                                [](ContentReader& reader) { ServicesContent::Read(reader); });

// Addresses the game fetches or opens: https only (the web client refuses anything else).
std::string WebAddress(ContentReader& reader, std::string_view pointer) {
    std::string address = reader.String(pointer, "");
    if (!address.empty() && address.rfind("https://", 0) != 0)
        reader.Expected(pointer, "an https:// address");
    return address;
}

} // namespace

ServicesContent ServicesContent::Read(ContentReader& reader) {
    (void)registered;
    ServicesContent s;
    ContentReader consent = reader.Object("/consent");
    GDPRManagerSettings& c = s.consent;
    c.geoLocationService = WebAddress(consent, "/geoLocationService");
    // Drops one slash at most, so the address reads the same written with or without it. The empty
    // test must come first, as back() on an empty string is undefined.
    if (!c.geoLocationService.empty() && c.geoLocationService.back() == '/') c.geoLocationService.pop_back();
    c.privacyPolicyUrl = WebAddress(consent, "/privacyPolicyUrl");
    c.askConsentIfLocaleUnknown = consent.Bool("/askConsentIfLocaleUnknown", c.askConsentIfLocaleUnknown);
    s.askWithPersonalisedAds = consent.Bool("/askWithPersonalisedAds", s.askWithPersonalisedAds);
    s.adNetworkName = reader.Object("/analytics").String("/adNetworkName", s.adNetworkName);
    ContentReader attribution = reader.Object("/attribution");
    s.attribution.m_isDebug = attribution.Bool("/m_isDebug", s.attribution.m_isDebug);
    s.attribution.m_appToken = attribution.String("/m_appToken", s.attribution.m_appToken);
    return s;
}

} // namespace ps
