/*
 * Sums up an attribution configuration in one line for logs, saying only whether the token and the
 * secret are set.
 */
#include "platform/services/IAttribution.h"

namespace ps {

std::string DescribeWithoutSecret(const AttributionConfig& config) {
    bool secretSet = false;
    // One number other than -1 is enough: {-1, 7, -1, -1, -1} counts as set.
    for (int n : config.appSecret)
        secretSet = secretSet || n != -1;
    std::string text =
        config.environment == AttributionConfig::Environment::Sandbox ? "sandbox" : "production";
    text += config.logLevel == AttributionConfig::LogLevel::Debug ? ", log level debug" : ", log level info";
    text += config.appToken.empty() ? ", no app token" : ", app token set";
    text += secretSet ? ", app secret set" : ", no app secret";
    return text;
}

} // namespace ps
