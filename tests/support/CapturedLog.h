#pragma once
// Collects the log lines written on this thread while it lives.
#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace ps::test {

class CapturedLog final : public LogSink {
  public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    void OnLog(LogLevel level, std::string_view message) override {
        lines.push_back({level, std::string(message)});
    }

    // True when a line at this level (or above) contains every part.
    bool Has(LogLevel atLeast, std::initializer_list<std::string_view> parts) const {
        for (const Line& line : lines) {
            if (line.level < atLeast) continue;
            bool all = true;
            for (std::string_view part : parts)
                all = all && line.message.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    int Count(LogLevel atLeast) const {
        int count = 0;
        for (const Line& line : lines)
            count += line.level >= atLeast ? 1 : 0;
        return count;
    }

    std::vector<Line> lines;
};

} // namespace ps::test
