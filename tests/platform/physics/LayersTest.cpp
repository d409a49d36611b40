/*
 * Checks the process-wide table that ties layer numbers to names, and the bit masks built from
 * those names. Definitions made by one test stay in the table for later ones, so the tests use
 * separate names and claim fixed numbers sparingly. Refusals are observed twice, as a -1 result
 * and as an error line caught by a log sink. The last test has several threads define the same
 * names at once and compares the numbers they got.
 */
#include "platform/physics/Layers.h"
#include "platform/physics/LayerMask.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

namespace ps {
namespace {

// Nothing registers this sink by hand: having one in scope is what makes it receive messages, so
// declare it before the calls to be observed.
struct ErrorLines : LogSink {
    std::vector<std::string> lines;
    void OnLog(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Error) lines.emplace_back(message);
    }
};

TEST(LayersTest, BuiltInLayersAndNamedOnesMapBothWays) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");

    // Without a number, Define picks a free layer from 8 up. Defining the same name again returns
    // the layer it already has.
    const int ground = Layers::Define("Floor");
    EXPECT_GE(ground, 8);
    EXPECT_EQ(Layers::Define("Floor"), ground);
    EXPECT_EQ(Layers::NameToLayer("Floor"), ground);
    EXPECT_EQ(Layers::LayerToName(ground), "Floor");
    EXPECT_NE(Layers::Define("Ceiling"), ground);
}

TEST(LayersTest, NamingAChosenLayerRefusesClashes) {
    ErrorLines log;
    EXPECT_EQ(Layers::Define("Pick", 30), 30);
    EXPECT_EQ(Layers::Define("Pick", 30), 30);
    EXPECT_EQ(Layers::Define("Other", 30), -1);
    EXPECT_EQ(Layers::Define("Pick", 29), -1);
    EXPECT_EQ(Layers::Define("Water", 29), -1);
    EXPECT_EQ(Layers::Define("Far", 32), -1);
    EXPECT_EQ(Layers::Define("", 29), -1);
    EXPECT_EQ(Layers::Define(""), -1);
    EXPECT_EQ(Layers::LayerToName(29), "");
    EXPECT_EQ(Layers::LayerToName(30), "Pick");
    // Six refusals, six errors: the two accepted calls for "Pick" must stay silent, so repeating
    // an identical definition is no clash.
    EXPECT_EQ(log.lines.size(), 6u);
    EXPECT_NE(log.lines.at(0).find("\"Pick\""), std::string::npos) << log.lines.at(0); // names the holder
}

TEST(LayersTest, MasksGatherTheNamedLayers) {
    const int a = Layers::Define("MaskA");
    const int b = Layers::Define("MaskB");
    const LayerMask mask = LayerMask::GetMask({"MaskA", "MaskB", "Unknown", "Default"});
    // With MaskA on 8 and MaskB on 9 this is 256 + 512 + 1 = 769. "Unknown" adds no bit, and
    // "Default" is layer 0, hence the 1.
    EXPECT_EQ(mask.value, (1u << a) | (1u << b) | 1u);
    EXPECT_TRUE(mask.Contains(a));
    EXPECT_FALSE(mask.Contains(2));
    EXPECT_FALSE(mask.Contains(40));
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"MaskB"}), LayerMask::Of(b));
    EXPECT_EQ(LayerMask::GetMask({}), LayerMask::Nothing());
    EXPECT_FALSE(LayerMask::DefaultRaycastLayers().Contains(Layers::IgnoreRaycast));
    EXPECT_TRUE(LayerMask::DefaultRaycastLayers().Contains(31));
    EXPECT_EQ(LayerMask::Of(-1), LayerMask::Nothing());
}

TEST(LayersTest, ThreadsDefiningTheSameNamesAgreeOnTheirLayers) {
    const std::vector<std::string> names{"T0", "T1", "T2", "T3", "T4", "T5"};
    // Sized before the threads start, so each thread fills its own element and needs no lock.
    std::vector<std::vector<int>> seen(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            auto order = names;
            // Different starting names make the threads compete for new layers in different
            // orders; threads 6 and 7 repeat the orders of 0 and 1.
            std::rotate(order.begin(), order.begin() + t % 6, order.end());
            for (int round = 0; round < 200; ++round)
                for (const auto& n : order) {
                    Layers::Define(n);
                    (void)Layers::LayerToName(Layers::NameToLayer(n));
                }
            for (const auto& n : names)
                seen[t].push_back(Layers::NameToLayer(n));
        });
    for (auto& th : threads)
        th.join();
    std::set<int> distinct(seen[0].begin(), seen[0].end());
    EXPECT_EQ(distinct.size(), names.size());
    EXPECT_EQ(distinct.count(-1), 0u);
    for (const auto& s : seen)
        EXPECT_EQ(s, seen[0]);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(Layers::LayerToName(seen[0][i]), names[i]);
}

} // namespace
} // namespace ps
