/*
 * Parses the service's answer and copies the known members into text fields. Text that is not a
 * JSON object throws, while a missing member does not, so callers have to check the fields they
 * rely on.
 */
#include "services/GeoLocaleData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ps {

GeoLocaleData GeoLocaleData::FromJson(std::string_view text) {
    // The false turns off the parser's own exceptions; bad text comes back as a discarded value
    // and is reported below.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_discarded()) throw std::runtime_error("the answer is not JSON");
    if (!answer.is_object()) throw std::runtime_error("the answer is not a JSON object");
    GeoLocaleData data;
    auto read = [&](const char* name, std::string& into) {
        const auto it = answer.find(name);
        // A null counts as absent and leaves the field empty, instead of becoming the text "null".
        if (it == answer.end() || it->is_null()) return;
        // Numbers (lat, lon) keep their written form.
        into = it->is_string() ? it->get<std::string>() : it->dump();
    };
    read("status", data.status);
    read("country", data.country);
    read("city", data.city);
    read("countryCode", data.countryCode);
    read("region", data.region);
    read("regionName", data.regionName);
    read("zip", data.zip);
    read("lat", data.lat);
    read("lon", data.lon);
    read("timezone", data.timezone);
    read("isp", data.isp);
    read("org", data.org);
    read("query", data.query);
    return data;
}

} // namespace ps
