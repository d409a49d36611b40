/*
 * Checks that a trace sink receives records just for its own lifetime, with tracing enabled while
 * a Collector exists and disabled again once its scope ends.
 */
#include "platform/core/Trace.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ps;

namespace {
struct Collector : TraceSink {
    std::vector<std::pair<std::string, nlohmann::json>> records;
    void OnRecord(std::string_view type, const nlohmann::json& fields) override {
        // Copies the type and fields, so the stored record does not depend on the caller's
        // arguments after the call.
        records.emplace_back(std::string(type), fields);
    }
};
} // namespace

TEST(TraceTest, SinksSeeEveryRecordWithoutAFileAndOnlyWhileTheyLive) {
    EXPECT_FALSE(Trace::Enabled());
    {
        Collector collector;
        EXPECT_TRUE(Trace::Enabled());
        Trace::Record("pair_found", {{"side", "Player"}, {"kind", "Fire"}});
        ASSERT_EQ(collector.records.size(), 1u);
        EXPECT_EQ(collector.records[0].first, "pair_found");
        EXPECT_EQ(collector.records[0].second["kind"], "Fire");
    }
    EXPECT_FALSE(Trace::Enabled());
    Trace::Record("ignored", {});
}
