/*
 * Checks which haptics service a thread gets and what the desktop one records. The current service
 * is kept per thread: a fake can be put in with SetCurrent or, for a block, with Scope, and
 * without either the thread falls back to a DesktopHaptics. Each Play on that one is counted and
 * logged, and is also traced while a trace file is open.
 */
#include "platform/services/HapticsService.h"

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/DesktopHaptics.h"
#include "platform/services/FakeHaptics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace ps {
namespace {

struct DebugLines final : LogSink {
    void OnLog(LogLevel level, std::string_view message) override {
        // Copied into a string, since the view need not outlive the call.
        if (level == LogLevel::Debug) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

TEST(HapticsServiceTest, EachThreadStartsOnItsOwnDesktopServiceAndKeepsItsOwnCurrent) {
    FakeHaptics fake;
    HapticsService::SetCurrent(&fake);
    EXPECT_EQ(&HapticsService::Current(), &fake);

    IHaptics* seenByOtherThread = nullptr;
    std::thread other([&] {
        seenByOtherThread = &HapticsService::Current();
        // The cast runs on the other thread because it reads the object, which belongs to that
        // thread; after the join only the address is compared.
        EXPECT_NE(dynamic_cast<DesktopHaptics*>(seenByOtherThread), nullptr);
    });
    other.join();
    EXPECT_NE(seenByOtherThread, &fake);
    EXPECT_EQ(&HapticsService::Current(), &fake); // the other thread changed nothing here

    // Null means back to the default, and it also keeps the thread from holding a pointer to
    // `fake` once the test ends.
    HapticsService::SetCurrent(nullptr);
    auto* desktop = dynamic_cast<DesktopHaptics*>(&HapticsService::Current());
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop, &HapticsService::Current()); // the same default every time
}

TEST(HapticsServiceTest, ScopePutsThePreviousServiceBack) {
    FakeHaptics outer, inner;
    HapticsService::Scope outerScope(outer);
    {
        HapticsService::Scope innerScope(inner);
        EXPECT_EQ(&HapticsService::Current(), &inner);
    }
    EXPECT_EQ(&HapticsService::Current(), &outer);
}

TEST(DesktopHapticsTest, StartsAtItsDefaultAmplitudes) {
    DesktopHaptics haptics;
    EXPECT_EQ(haptics.LightAmplitude(), 60);
    EXPECT_EQ(haptics.MediumAmplitude(), 120);
    EXPECT_EQ(haptics.HeavyAmplitude(), 200);
}

TEST(DesktopHapticsTest, LogsAndTracesEveryHapticWithItsAmplitude) {
    const test::TempFolder folder;
    const std::filesystem::path tracePath = folder / "trace.jsonl";

    DesktopHaptics haptics;
    // Different from the default 120, so the log and trace show that the set value is used.
    haptics.SetMediumAmplitude(135);
    DebugLines log;
    ASSERT_TRUE(Trace::Open(tracePath.string()));
    haptics.Play(HapticKind::MediumImpact);
    haptics.Play(HapticKind::Success);
    haptics.Play(HapticKind::HeavyImpact);
    // Closed before the file is read below, and before the last Play, which must reach the log but
    // not the trace.
    Trace::Close();
    haptics.Play(HapticKind::LightImpact); // no trace open: logged only

    EXPECT_EQ(haptics.PlayedCount(), 4);
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_NE(log.lines[0].find("MediumImpact"), std::string::npos);
    EXPECT_NE(log.lines[0].find("135"), std::string::npos);
    EXPECT_NE(log.lines[3].find("LightImpact"), std::string::npos);

    std::vector<nlohmann::json> haptic;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        // Records of other types are passed over, so only haptic ones are counted.
        if (record["type"] == "haptic") haptic.push_back(record);
    }
    ASSERT_EQ(haptic.size(), 3u);
    EXPECT_EQ(haptic[0]["kind"], "MediumImpact");
    EXPECT_EQ(haptic[0]["amplitude"], 135);
    EXPECT_EQ(haptic[1]["kind"], "Success");
    EXPECT_EQ(haptic[1]["amplitude"], 0); // a notification preset has no adjustable strength
    EXPECT_EQ(haptic[2]["kind"], "HeavyImpact");
    EXPECT_EQ(haptic[2]["amplitude"], 200);
}

} // namespace
} // namespace ps
