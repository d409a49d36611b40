#pragma once
// Where the geolocation service says the device is. Every member is text, read from the answer's
// member of the same name; absent members stay empty.
#include <string>
#include <string_view>

namespace ps {

struct GeoLocaleData {
    std::string status;
    std::string country;
    std::string city;
    std::string countryCode;
    std::string region;
    std::string regionName;
    std::string zip;
    std::string lat;
    std::string lon;
    std::string timezone;
    std::string isp;
    std::string org;
    std::string query;

    // Throws std::runtime_error with a description when the text is not a JSON object.
    static GeoLocaleData FromJson(std::string_view text);
};

} // namespace ps
