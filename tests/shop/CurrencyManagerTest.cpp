/*
 * Drives CurrencyManager frame by frame and compares three things that move at different times:
 * the stored total, which changes at once, the shown texts, which count towards it, and the haptic
 * ticks given on the way. The fixture builds the gold display in a ScreenWorld and adds a text for
 * pending gold; a test calls Build first, then changes the gold, then steps the world. Pending
 * gold stays out of the store until it is collected into the total. The last test reads such
 * changes back from the trace file.
 */
#include "shop/CurrencyManager.h"

#include "app/ui/GoldDisplay.h"
#include "platform/core/Trace.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/ScreenWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace ps {
namespace {

// The gold display as the scene builds it, plus one pending-gold line, on a store that may
// already hold a total.
class CurrencyManagerTest : public ::testing::Test {
  protected:
    test::ScreenWorld world;
    CurrencyManager* gold = nullptr;
    Text* pending = nullptr;

    // A negative total leaves the key unwritten, as on a first start, while 0 is stored as a real
    // total.
    void Build(int storedTotal = -1) {
        if (storedTotal >= 0) PlayerPrefs::SetInt(CurrencyManager::CurrencyAmountKey, storedTotal);
        SceneObject* host = world.engine.GetScene().CreateObject("Managers");
        // The host stays inactive until the pending text is attached, so that the manager wakes up
        // with its list of texts already filled.
        host->SetActive(false);
        Transform& ui = world.controller->ScreenOffset->GetTransform();
        gold = &GoldDisplay::Build(world.engine.GetScene(), ui, *host, {});
        pending = world.engine.GetScene().CreateObject("Pending", &ui)->AddComponent<Text>();
        gold->TMPCurrencyText.emplace_back(pending);
        host->SetActive(true);
        world.Open();
        // Drops what was played while the screen opened, so the tests count just the ticks of
        // their own changes.
        world.haptics.Clear();
    }

    int Stored() const { return PlayerPrefs::GetInt(CurrencyManager::CurrencyAmountKey, -1); }
    std::string Shown() const { return gold->currencyText->text; }
    int ShownNumber() const { return std::stoi(Shown()); }
    int PendingNumber() const {
        EXPECT_EQ(pending->text.front(), '+') << pending->text;
        return std::stoi(pending->text.substr(1));
    }
    int LightTicks() const {
        int n = 0;
        for (HapticKind k : world.haptics.Kinds())
            n += k == HapticKind::LightImpact;
        return n;
    }
};

TEST_F(CurrencyManagerTest, StartsFromTheStoredTotalWithNothingPending) {
    Build(120);
    EXPECT_EQ(CurrencyManager::Instance, gold);
    EXPECT_EQ(gold->totalCurrency, 120);
    EXPECT_EQ(Shown(), "120");
    EXPECT_EQ(gold->TMPCurrency, 0);
}

struct SpendCase {
    int total;
    int price;
    bool spent;
    int after;
};

class CurrencySpendTest : public CurrencyManagerTest, public ::testing::WithParamInterface<SpendCase> {};

// A price equal to the total is still paid, 50 of 50 leaving 0, while 51 of 50 returns false and
// changes neither the total, the store nor the text.
TEST_P(CurrencySpendTest, SpendsOnlyWhatThereIsAndShowsAndStoresTheRestAtOnce) {
    const SpendCase c = GetParam();
    Build(c.total);
    EXPECT_EQ(gold->RemoveCurrency(c.price), c.spent);
    EXPECT_EQ(gold->totalCurrency, c.after);
    EXPECT_EQ(Stored(), c.after);
    EXPECT_EQ(Shown(), std::to_string(c.after));
    EXPECT_TRUE(world.haptics.played.empty());
}

INSTANTIATE_TEST_SUITE_P(Prices, CurrencySpendTest,
                         ::testing::Values(SpendCase{50, 50, true, 0}, SpendCase{50, 51, false, 50},
                                           SpendCase{50, 20, true, 30}, SpendCase{0, 1, false, 0}),
                         test::NamedBy([](const SpendCase& c) {
                             return std::to_string(c.price) + " of " + std::to_string(c.total);
                         }));

TEST_F(CurrencyManagerTest, AddingCountsUpWithATickPerWholeStepAndIsStoredBeforeTheCountEnds) {
    Build(10);
    gold->AddCurrency(30, 1);
    EXPECT_EQ(Stored(), 40);
    EXPECT_EQ(gold->totalCurrency, 40);
    int last = 10;
    // One second is 60 updates, and the loop makes 59 of them: 30 gold is half a gold per update,
    // so the count then stands near 10 + 29.5 and ends with the step after the loop.
    for (int frame = 1; frame < 60; ++frame) {
        world.Step();
        ASSERT_GE(ShownNumber(), last);
        last = ShownNumber();
        ASSERT_EQ(Stored(), 40);
    }
    EXPECT_LT(ShownNumber(), 40); // the count is not over, the store is
    EXPECT_GT(ShownNumber(), 35);
    world.Step();
    EXPECT_EQ(Shown(), "40");
    // Each number from 11 to 40 gets its own tick, since at half a gold per update no update
    // passes two of them.
    EXPECT_EQ(LightTicks(), 30);
    EXPECT_EQ(world.haptics.played.size(), 30u);
}

TEST_F(CurrencyManagerTest, AnInstantAddLandsAtTheNextUpdate) {
    Build(5);
    gold->AddCurrency(25, 0);
    EXPECT_EQ(Stored(), 30);
    world.Step();
    EXPECT_EQ(Shown(), "30");
    // The jump from 5 to 30 happens in one update and gives one tick, not 25.
    EXPECT_EQ(LightTicks(), 1);
}

TEST_F(CurrencyManagerTest, WithoutATotalTextCountsStillStoreAndTick) {
    Build(0);
    gold->currencyText = nullptr;
    gold->AddCurrency(12, 0.5f);
    EXPECT_EQ(Stored(), 12);
    world.Seconds(0.6f);
    EXPECT_EQ(LightTicks(), 12);
}

TEST_F(CurrencyManagerTest, DoublingCountsThePendingTextsUpInHalfASecond) {
    Build(0);
    gold->AddTMPCurrency(45);
    EXPECT_EQ(pending->text, "+45");
    gold->MultiplicateTMPCurrency(2);
    EXPECT_EQ(gold->TMPCurrency, 90);
    EXPECT_EQ(Stored(), 0); // pending gold is never stored
    int last = 45;
    for (int frame = 1; frame < 30; ++frame) {
        world.Step();
        ASSERT_GE(PendingNumber(), last);
        last = PendingNumber();
    }
    EXPECT_LT(PendingNumber(), 90);
    world.Step();
    EXPECT_EQ(pending->text, "+90");
}

TEST_F(CurrencyManagerTest, CollectingCountsThePendingDownWhileTheTotalCountsUp) {
    Build(100);
    gold->AddTMPCurrency(90);
    gold->SwitchTMPtoTotalCurrency(1);
    EXPECT_EQ(Stored(), 190);
    world.Seconds(0.5f);
    // Half of the 60 updates have run: 90 - 45 is pending and 100 + 45 is shown. The tolerance of
    // 1 allows for how the running value is rounded.
    EXPECT_NEAR(PendingNumber(), 45, 1);
    EXPECT_NEAR(ShownNumber(), 145, 1);
    world.Seconds(0.5f);
    EXPECT_EQ(pending->text, "+0");
    EXPECT_EQ(Shown(), "190");
    // The shown number moves at every one of the 60 updates: one tick each.
    EXPECT_EQ(LightTicks(), 60);
    EXPECT_EQ(gold->TMPCurrency, 90); // back to 0 with the next game's manager
}

TEST_F(CurrencyManagerTest, ALaterChangeStopsTheCountSoTheTotalShownEndsRight) {
    Build(0);
    gold->AddCurrency(100, 1);
    world.Seconds(0.5f);
    ASSERT_TRUE(gold->RemoveCurrency(30));
    // The removal writes 70 at once and must end the running count, which would otherwise go on
    // towards 100.
    EXPECT_EQ(Shown(), "70");
    world.Seconds(1);
    EXPECT_EQ(Shown(), "70");

    gold->AddCurrency(10, 1);
    world.Seconds(0.3f);
    gold->AddCurrency(5, 0.5f);
    // Long enough for the first count to have ended too: had it not been stopped, it could have
    // written its own 80 over the 85.
    world.Seconds(1.5f);
    EXPECT_EQ(Shown(), "85");
    EXPECT_EQ(Stored(), 85);
}

TEST_F(CurrencyManagerTest, TheDisplayHidesAndShows) {
    Build(0);
    gold->HideCurrencyDisplayer();
    EXPECT_FALSE(gold->currencyDisplayerPannel->ActiveSelf());
    gold->ShowCurrencyDisplayer();
    EXPECT_TRUE(gold->currencyDisplayerPannel->ActiveSelf());
}

TEST_F(CurrencyManagerTest, EveryGoldChangeIsTracedWithTheTotalAndThePending) {
    Build(20);
    test::TempFolder folder;
    const auto path = folder / "trace.jsonl";
    ASSERT_TRUE(Trace::Open(path.string()));
    gold->AddTMPCurrency(40);
    gold->MultiplicateTMPCurrency(2);
    gold->SwitchTMPtoTotalCurrency(1);
    gold->RemoveCurrency(50);
    gold->RemoveCurrency(500); // refused: no change
    Trace::Close();

    std::vector<nlohmann::json> records;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["type"] == "gold") records.push_back(record);
    }
    struct Expected {
        const char* reason;
        int change, total, pending;
    };
    // Collecting adds 80 to the 20 in the total but leaves 80 pending, so the last two records
    // still carry it; the refused 500 adds no fifth record.
    const std::vector<Expected> expected{
        {"pending", 40, 20, 40}, {"double", 40, 20, 80}, {"add", 80, 100, 80}, {"spend", -50, 50, 80}};
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i]["reason"], expected[i].reason) << i;
        EXPECT_EQ(records[i]["change"], expected[i].change) << i;
        EXPECT_EQ(records[i]["total"], expected[i].total) << i;
        EXPECT_EQ(records[i]["pending"], expected[i].pending) << i;
    }
}

} // namespace
} // namespace ps
