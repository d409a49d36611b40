/*
 * Exercises the developer options page through the registry, looking options up by name as
 * strings, and checks what each write does to a running match. The options hold no values of their
 * own worth trusting without a match: reads give zero and writes vanish. With a MatchWorld open,
 * they reach the tile catalogue, the two sides' life, the computer's tier and the board's preview.
 * The page outlives the single tests, while each test builds its own world, so a test has to set
 * up its match before using an option that needs one.
 */
#include "devtools/DeveloperOptions.h"

#include "platform/debug/DebugOptionsRegistry.h"
#include "support/MatchWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ps {
namespace {

using test::KindSpec;
using test::MatchWorld;

// One kind for each avoid option, plus two that no option reaches: Unit_2 and Bones. They keep the
// catalogue from running empty when everything else is avoided.
const std::vector<KindSpec> kinds = {{typeTiles::Fire, 1, -10},  {typeTiles::Shield, 1, 0},
                                     {typeTiles::Heal, 1, 10},   {typeTiles::Unit_1, 1, -5},
                                     {typeTiles::Unit_2, 1, -5}, {typeTiles::Poison, 1, -3},
                                     {typeTiles::Bones, 1, -10}};

bool TakesPart(const MatchWorld& w, typeTiles kind) {
    const auto part = w.tiles->KindsTakingPart();
    return std::find(part.begin(), part.end(), kind) != part.end();
}

// The page as the panel reaches it: through the registry, by the options' names.
DebugOption& Option(std::string_view name) {
    // Register returns the same page on every call, so looking it up again for each option adds
    // nothing to the registry.
    DebugOptionContainer& page = DeveloperOptions::Register();
    DebugOption* option = page.FindOption(name);
    EXPECT_NE(option, nullptr) << name;
    return *option;
}

TEST(DeveloperOptionsTest, RegisteredOnceAsThePanelsPage) {
    DeveloperOptions& page = DeveloperOptions::Register();
    EXPECT_EQ(&DeveloperOptions::Register(), &page);
    EXPECT_EQ(DeveloperOptions::Current(), &page);
    const auto& pages = DebugOptionsRegistry::Current().Containers();
    // Compared by address: however often Register is called, the registry must hold this very page
    // once.
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [&](const auto& p) { return p.get() == &page; }), 1);

    std::vector<std::string> names;
    for (const DebugOption& o : page.Options())
        names.push_back(o.Name());
    // The comparison covers order as well as names, so moving an option in the page breaks this
    // test too.
    EXPECT_EQ(names, (std::vector<std::string>{"SeeTile_Start", "type_IA", "life_Player", "life_Opponent",
                                               "avoid_Fire", "avoid_Shield", "avoid_Heal", "avoid_Unit",
                                               "avoid_Poison"}));
    ASSERT_EQ(page.Buttons().size(), 2u);
    EXPECT_EQ(page.Buttons()[0].name, "ClearPlayerPrefs");
    EXPECT_EQ(page.Buttons()[1].name, "RestartGame");
    // Erasing cannot be undone: the panel asks first (the question's own test is the panel's).
    EXPECT_NE(page.Buttons()[0].confirmation.find("cannot be undone"), std::string::npos);
    EXPECT_TRUE(page.Buttons()[1].confirmation.empty());
}

TEST(DeveloperOptionsTest, WithoutAMatchOptionsReadNothingAndWritesAreIgnored) {
    // An engine and a scene, but no match for the options to act on.
    test::TestWorld world;
    // GetInt is asked of each option whatever its type, so the switches and the tier must give 0
    // here as well.
    for (const DebugOption& o : DeveloperOptions::Register().Options())
        EXPECT_EQ(o.GetInt(), 0) << o.Name();
    Option("life_Player").SetInt(50);
    Option("avoid_Fire").SetBool(true);
    Option("SeeTile_Start").SetBool(true);
    // Still 0 after writing 50: the value is read from the match, not from a copy kept by the
    // option.
    EXPECT_EQ(Option("life_Player").GetInt(), 0);
    EXPECT_FALSE(Option("avoid_Fire").GetBool());
    // Called directly rather than through the button; with no match it must not even ask for the
    // scene to be reloaded.
    DeveloperOptions::Current()->RestartGame();
    EXPECT_FALSE(world.engine.GetScene().ReloadRequested());
}

TEST(DeveloperOptionsTest, AvoidedKindsFollowTheCatalogue) {
    MatchWorld w(kinds); // the first start: the tutorial leaves healing out
    w.Open();
    ASSERT_TRUE(w.gm->isTutorial);
    EXPECT_TRUE(Option("avoid_Heal").GetBool());
    EXPECT_FALSE(TakesPart(w, typeTiles::Heal));

    // The urn is compared along with the list, because a rebuild that added entries a second time
    // would change the odds while the kinds stayed the same.
    const auto partBefore = w.tiles->KindsTakingPart();
    const auto urnBefore = w.tiles->RarityUrn();
    Option("avoid_Fire").SetBool(false); // not avoided: rebuilt, and nothing changes
    EXPECT_EQ(w.tiles->KindsTakingPart(), partBefore);
    EXPECT_EQ(w.tiles->RarityUrn(), urnBefore);

    struct Case {
        const char* option;
        typeTiles kind;
    };
    const Case cases[] = {{"avoid_Fire", typeTiles::Fire},
                          {"avoid_Shield", typeTiles::Shield},
                          {"avoid_Unit", typeTiles::Unit_1},
                          {"avoid_Poison", typeTiles::Poison}};
    // The options are not switched back between rounds, so the avoided kinds pile up on top of
    // Heal, which was out from the start. Each round thereby also shows that rebuilding copes with
    // several avoided kinds at once.
    for (const Case& c : cases) {
        Option(c.option).SetBool(true);
        EXPECT_TRUE(Option(c.option).GetBool()) << c.option;
        EXPECT_FALSE(TakesPart(w, c.kind)) << c.option;
        EXPECT_TRUE(TakesPart(w, typeTiles::Unit_2)) << c.option; // never reached by avoid_Unit
    }
    Option("avoid_Heal").SetBool(false);
    EXPECT_TRUE(TakesPart(w, typeTiles::Heal));
    // Clearing one option brings back its own kind only; Fire, avoided in the loop, has to stay
    // out.
    Option("avoid_Unit").SetBool(false);
    EXPECT_TRUE(TakesPart(w, typeTiles::Unit_1));
    EXPECT_FALSE(TakesPart(w, typeTiles::Fire));
}

TEST(DeveloperOptionsTest, LifeWrittenIsTheSidesNewMaximumAndItIsRefilled) {
    MatchWorld w(kinds);
    w.AfterTutorial().Open();
    w.StartSession();
    ASSERT_EQ(w.human->maxLife, 100);
    // Wounded first, so that the refill can be told from a mere change of maximum.
    w.human->currentLife = 30;

    Option("life_Player").SetInt(250);
    EXPECT_EQ(w.human->maxLife, 250);
    EXPECT_EQ(w.human->currentLife, 250);
    // The predicted life has to move together with the real one, or the two would disagree after
    // the write.
    EXPECT_EQ(w.human->predictionLife, 250);
    EXPECT_EQ(w.computer->maxLife, 100);
    EXPECT_EQ(Option("life_Player").GetInt(), 250);

    Option("life_Opponent").SetInt(0); // held to the option's range
    EXPECT_EQ(w.computer->maxLife, 1);
    EXPECT_EQ(w.computer->currentLife, 1);

    // Set on the side itself, since the option only writes whole numbers. 42.9 reads as 42, where
    // rounding would give 43.
    w.computer->maxLife = 42.9f;
    EXPECT_EQ(Option("life_Opponent").GetInt(), 42); // truncated
}

TEST(DeveloperOptionsTest, TierPreviewAndButtonsReachTheMatch) {
    MatchWorld w(kinds);
    w.AfterTutorial().Open();
    // A copy taken before the tier changes, to compare with afterwards.
    const PlayerStats tuning = w.computer->Stats();

    DebugOption& tier = Option("type_IA");
    EXPECT_EQ(tier.CurrentEnum()->name, EnumName(w.computer->IA_type));
    EXPECT_TRUE(tier.SetEnum("Ostrel"));
    EXPECT_EQ(w.computer->IA_type, typeIA::Ostrel);
    // Writing the tier replaces IA_type alone; the chances the computer plays by are left as they
    // were.
    EXPECT_EQ(w.computer->Stats().pourcentKnowTiles, tuning.pourcentKnowTiles); // its tuning stays
    EXPECT_EQ(w.computer->Stats().pourcentFindPair, tuning.pourcentFindPair);
    EXPECT_EQ(tier.CurrentEnum()->name, "Ostrel");

    EXPECT_TRUE(Option("SeeTile_Start").GetBool());
    Option("SeeTile_Start").SetBool(false);
    EXPECT_FALSE(w.board->PreviewStart);

    PlayerPrefs::SetInt("KEY_VICTORY", 4);
    PlayerPrefs::SetString("KEY_PlayerName", "Ana");
    DeveloperOptions& page = DeveloperOptions::Register();
    EXPECT_TRUE(page.Press("ClearPlayerPrefs"));
    EXPECT_FALSE(w.store->HasKey("KEY_VICTORY"));
    EXPECT_FALSE(w.store->HasKey("KEY_PlayerName"));
    EXPECT_FALSE(w.store->HasKey("KEY_IsTutorial"));

    // Shows that erasing the stored values does not itself ask for a reload, so the request below
    // comes from RestartGame.
    EXPECT_FALSE(w.engine.GetScene().ReloadRequested());
    EXPECT_TRUE(page.Press("RestartGame"));
    EXPECT_TRUE(w.engine.GetScene().ReloadRequested());
}

TEST(DeveloperOptionsTest, PropertyChangedReachesBothKindsOfSubscribersInOrder) {
    DeveloperOptions& page = DeveloperOptions::Register();
    // Both subscribers write to one list, which is what makes the order between the two events
    // visible.
    std::vector<std::string> heard;
    Subscription panel =
        page.OptionChanged.Subscribe([&](DebugOptionContainer& from, const std::string& name) {
            EXPECT_EQ(&from, &page);
            heard.push_back("panel " + name);
        });
    Subscription usual =
        page.PropertyChanged.Subscribe([&](DebugOptionContainer& from, const PropertyChangedEvent& event) {
            EXPECT_EQ(&from, &page);
            heard.push_back("usual " + event.propertyName);
        });
    // Calling a setter is silent; whoever changes a value must call OnPropertyChanged for
    // listeners to hear of it. That single call raises OptionChanged first and PropertyChanged
    // second.
    page.Setlife_Player(10); // the setters do not raise it
    EXPECT_TRUE(heard.empty());
    page.OnPropertyChanged("life_Player");
    EXPECT_EQ(heard, (std::vector<std::string>{"panel life_Player", "usual life_Player"}));
}

} // namespace
} // namespace ps
