/*
 * Checks the model behind the debug panel without drawing anything: a page's options and buttons,
 * and the registry that lists pages. The options hold no values of their own; they read and write
 * the page's fields through the lambdas given in its constructor. The tests therefore check both
 * the option and the field behind it.
 */
#include "platform/debug/DebugOptionContainer.h"
#include "platform/debug/DebugOptionsRegistry.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ps {
namespace {

// A page over plain values, the way a game page reaches its live objects.
class Page : public DebugOptionContainer {
  public:
    // The entries are added out of display order, so a listing that ignored the priorities would
    // be noticed.
    Page() : DebugOptionContainer("Test page") {
        AddInt(
            "late", [this] { return number; }, [this](int v) { number = v; },
            {DebugAnnotation::SortPriority(5)});
        // Shares number with "late" but has a range, which lets the tests set a limited write
        // beside an unlimited one.
        AddInt(
            "volume", [this] { return number; }, [this](int v) { number = v; },
            {DebugAnnotation::DisplayName("Volume"), DebugAnnotation::Increment(5),
             DebugAnnotation::NumberRange(0.5, 10.5)});
        AddBool(
            "sound", [this] { return flag; }, [this](bool v) { flag = v; });
        // The values 1 and 4 are not the positions 0 and 1, so mixing up index and value would
        // show.
        AddEnum(
            "mode", {{"Slow", 1}, {"Fast", 4}}, [this] { return mode; }, [this](int v) { mode = v; },
            {DebugAnnotation::SortPriority(-1)});
        AddButton("second", [this] { pressed.push_back("second"); }, {DebugAnnotation::SortPriority(2)});
        AddButton("first", [this] { pressed.push_back("first"); }, {DebugAnnotation::DisplayName("First!")});
    }
    int number = 3;
    bool flag = false;
    int mode = 1;
    std::vector<std::string> pressed;
};

TEST(DebugOptionContainerTest, ListedByPriorityThenAsAddedWithTheirAnnotations) {
    Page page;
    std::vector<std::string> order;
    for (const DebugOption& o : page.Options())
        order.push_back(o.Label());
    // Entries without a priority sort after -1 and before 5, and keep the order in which they were
    // added. The label is the display name where one is given, otherwise the option's own name.
    EXPECT_EQ(order, (std::vector<std::string>{"mode", "Volume", "sound", "late"}));
    // Looked up by the name it was added under, not by its label "Volume".
    const DebugOption& volume = *page.FindOption("volume");
    EXPECT_EQ(volume.Kind(), DebugOptionKind::Int);
    EXPECT_EQ(volume.step, 5);
    EXPECT_EQ(volume.minimum, 0.5);
    EXPECT_EQ(volume.maximum, 10.5);
    EXPECT_EQ(page.FindOption("sound")->Kind(), DebugOptionKind::Bool);
    EXPECT_EQ(page.FindOption("absent"), nullptr);

    // Buttons form a list of their own, sorted by the same rule: "first" has no priority and so
    // comes before "second" with 2.
    ASSERT_EQ(page.Buttons().size(), 2u);
    EXPECT_EQ(page.Buttons()[0].Label(), "First!");
    EXPECT_EQ(page.Buttons()[1].Label(), "second");
    EXPECT_TRUE(page.Press("second"));
    // An unknown name is reported through the result, and no action runs.
    EXPECT_FALSE(page.Press("third"));
    EXPECT_EQ(page.pressed, std::vector<std::string>{"second"});
}

TEST(DebugOptionContainerTest, WritesReachTheLiveValueWithinTheirLimits) {
    Page page;
    DebugOption& volume = *page.FindOption("volume");
    // Pairs of written and held value. The limits 0.5 and 10.5 are not whole, so the integers held
    // run from 1 to 10: 0 is raised to 1 and 11 lowered to 10.
    const std::pair<int, int> writes[] = {{7, 7}, {-4, 1}, {0, 1}, {10, 10}, {11, 10}, {1 << 30, 10}};
    for (auto [written, held] : writes) {
        volume.SetInt(written);
        EXPECT_EQ(page.number, held) << written;
        EXPECT_EQ(volume.GetInt(), held) << written;
    }
    page.FindOption("late")->SetInt(-1000); // no range: as written
    EXPECT_EQ(page.number, -1000);

    page.FindOption("sound")->SetBool(true);
    EXPECT_TRUE(page.flag);
    EXPECT_TRUE(page.FindOption("sound")->GetBool());

    DebugOption& mode = *page.FindOption("mode");
    // Has to exist before the refused writes for their warning to be captured.
    test::CapturedLog log;
    EXPECT_TRUE(mode.SetEnum("Fast"));
    EXPECT_EQ(page.mode, 4);
    // 2 lies between the listed 1 and 4 but is not one of them; a refused write leaves the field
    // at 4.
    EXPECT_FALSE(mode.SetEnum(2));
    EXPECT_FALSE(mode.SetEnum("Medium"));
    EXPECT_EQ(page.mode, 4);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"mode", "Medium"}));
    page.mode = 9; // changed behind the panel's back to a value it does not list
    // A null result means the value matches no entry, so callers have to check before using it.
    EXPECT_EQ(mode.CurrentEnum(), nullptr);
}

TEST(DebugOptionContainerTest, RegistryKeepsEachPageOnceInOrder) {
    DebugOptionsRegistry registry;
    auto a = std::make_shared<Page>();
    // Has the same title as the first page, so the registry must tell pages apart by object.
    auto b = std::make_shared<Page>();
    registry.AddContainer(a);
    registry.AddContainer(b);
    // Adding a page again neither duplicates it nor moves it behind b, and a null page is ignored.
    registry.AddContainer(a);
    registry.AddContainer(nullptr);
    ASSERT_EQ(registry.Containers().size(), 2u);
    EXPECT_EQ(registry.Containers()[0], a);
    EXPECT_EQ(registry.Containers()[1], b);
    registry.RemoveContainer(*a);
    ASSERT_EQ(registry.Containers().size(), 1u);
    EXPECT_EQ(registry.Containers()[0], b);
}

} // namespace
} // namespace ps
