#pragma once
// The install-attribution service: configured once, then started.
#include <array>
#include <string>

namespace ps {

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Debug, Info };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Debug;
    // The app secret's five numbers. A secret: never logged, traced or shown.
    std::array<int, 5> appSecret{-1, -1, -1, -1, -1};
};

class IAttribution {
  public:
    virtual ~IAttribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
};

// What may be said of a configuration in a log line: everything but the secret.
std::string DescribeWithoutSecret(const AttributionConfig& config);

} // namespace ps
