/*
 * Checks that game content is validated the same way wherever it is read. A case names a small
 * change to the shipped sections, Changed builds a document from it, and ContentSchema must report
 * the fault by file and place. Content that cannot work has to give an error, and
 * SceneContent::Read must put the same fault first. Faults the game can live with must give one
 * warning and no error, and a whole match is then played on that document to see that it finishes
 * and logs the expected line. The shipped content is the common starting point and is copied
 * before being changed, so cases do not affect each other.
 */
#include "app/content/SceneContent.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentSchema.h"
#include "support/WholeMatchRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace ps {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Sections of the shipped content, copied on first use, to be changed.
struct Sections {
    // A std::map keeps references to its values valid when more sections are added, so a case can
    // hold a json& into one section while it asks for another.
    std::map<std::string, json> changed;
    json& operator[](const std::string& section) {
        // The name must be a section the shipped content has, because the pointer Section returns
        // is dereferenced without a check. Later calls find the copy made here, so edits to one
        // section add up.
        auto it = changed.find(section);
        if (it == changed.end())
            it = changed.emplace(section, *test::WholeMatchRun::ShippedContent().Section(section)).first;
        return it->second;
    }
};

// The shipped content with some sections changed.
ContentDocument Changed(const std::function<void(Sections&)>& change) {
    // Works on a copy, so the shared shipped document stays as it is for the other cases and
    // tests.
    ContentDocument document = test::WholeMatchRun::ShippedContent();
    Sections sections;
    change(sections);
    // Only sections the change asked for are in the map; the rest keep their shipped value.
    for (auto& [name, value] : sections.changed)
        document.Set(name, value);
    return document;
}

// Finds a tiles.json entry by its effect type and returns a reference into `tiles`, so assigning
// to the result edits the section. Throwing on an unknown type makes a misspelt name fail the test
// instead of leaving the content unchanged.
json& Kind(json& tiles, std::string_view type) {
    for (json& entry : tiles["listTiles"])
        if (entry["scriptEffect"]["type"] == type) return entry;
    throw std::invalid_argument("no such kind");
}

// The same lookup for effects.json, where the type sits directly on the kind and not under
// scriptEffect.
json& EffectKind(json& effects, std::string_view type) {
    for (json& kind : effects["kinds"])
        if (kind["type"] == type) return kind;
    throw std::invalid_argument("no such kind");
}

// Every weight of the catalogue (both files) set to `weight`.
void AllWeights(Sections& s, int weight) {
    // Both lists must be set, since the rarity check weighs the kinds of the two files together.
    // Cases call this first and then raise one kind, so that this kind holds all the weight.
    for (json& e : s["tiles"]["listTiles"])
        e["RatioRarety"] = weight;
    for (json& k : s["effects"]["kinds"])
        k["RatioRarety"] = weight;
}

// Gives the first error as its printed line, or "" when the document passes. Comparing with ""
// therefore shows the offending line when a test fails. Warnings are not asked for here, so they
// do not count as errors.
std::string FirstError(const ContentDocument& document) {
    const std::vector<ContentError> errors = ContentSchema::Global().Validate(document);
    return errors.empty() ? std::string() : errors.front().Line();
}

// Pins a few values from different sections to show that reading carries them over unchanged. The
// counts are relied on further down: 3 entries in tiles.json and 7 in effects.json put an appended
// entry at index 3 or 7.
TEST(SceneContent, TheShippedContentPassesEveryCheckAndReadsAsWritten) {
    const ContentDocument& shipped = test::WholeMatchRun::ShippedContent();
    EXPECT_EQ(FirstError(shipped), "");
    std::vector<ContentError> errors;
    const SceneContent c = SceneContent::Read(shipped, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(c.match.lifePlayers, 80);
    EXPECT_EQ(c.board.sizeBoard.front(), Vec2(5, 6));
    ASSERT_EQ(c.tiles.listTiles.size(), 3u);
    ASSERT_EQ(c.effects.kinds.size(), 7u);
    // Ice is settled in effects.json alone: an ice shard on the arrows' class.
    EXPECT_EQ(
        std::count_if(c.tiles.listTiles.begin(), c.tiles.listTiles.end(),
                      [](const TilesContent::Entry& e) { return e.scriptEffect.type == typeTiles::Ice; }),
        0);
    // An assertion that stops the test, because the next line dereferences the result of Find.
    ASSERT_NE(c.effects.Find(typeTiles::Ice), nullptr);
    EXPECT_EQ(c.effects.Find(typeTiles::Ice)->effectClass, EffectsContent::EffectClass::Arrow_Tile);
    EXPECT_EQ(c.tiles.matBackPlayer, Color::Hex(0x2F7DE1));
    // The last row's tier matters to the warnings test, where a count below the first threshold
    // falls back to it.
    EXPECT_EQ(c.opponent.listPalier.back().levelOpponent, typeIA::Ostrel);
    EXPECT_EQ(c.screens.gameplay.easeTurnInfoIN, Ease::OutBack);
}

// One refused change. `expected` is matched against the first error only, so a change must not set
// off another error that is reported earlier.
struct Broken {
    const char* what;
    std::function<void(Sections&)> change;
    const char* expected; // part of the one line the start and check-content stop with
};

TEST(SceneContent, AnImpossibleContentIsRefusedWithItsFileAndPlace) {
    const std::vector<Broken> cases = {
        {"every weight below 1 while boards deal more pairs than kinds",
         [](Sections& s) { AllWeights(s, 0); },
         "tiles.json /listTiles: expected at least one kind with a RatioRarety of 1 or more"},
        {"the only weighted kind may be the one a match leaves out",
         [](Sections& s) {
             // With only Poison weighted, the total is 2 while it is in play and 0 in a match that
             // leaves it out, so there would be nothing to draw from.
             AllWeights(s, 0);
             EffectKind(s["effects"], "Poison")["RatioRarety"] = 2;
         },
         "when Poison is left out, and the rarity urn for the rest would be empty"},
        {"the tutorial leaves the heal kind out",
         [](Sections& s) {
             // Heal alone keeps a weight, and the tutorial is the case that leaves Heal out.
             AllWeights(s, 0);
             Kind(s["tiles"], "Heal")["RatioRarety"] = 5;
             json& kinds = s["effects"]["kinds"];
             // The 3 entries of tiles.json and this one make 4 kinds, or 3 without Heal. A 4 x 3
             // board has 12 tiles, so 6 pairs, which is more than 3 kinds and makes the empty
             // weights matter.
             kinds.erase(kinds.begin() + 1, kinds.end()); // fire alone
         },
         "the tutorial board of 4 x 3 (6 pairs) deals more pairs than its 3 kinds (Heal left out)"},
        {"a single kind takes life, thrown spells and units included",
         [](Sections& s) {
             // Only the kinds of effects.json are turned round; those of tiles.json keep their
             // targets and are too few to reach two.
             for (json& k : s["effects"]["kinds"])
                 k["target"] = "Own";
         },
         "tiles.json /listTiles: expected at least two kinds that take life from the opponent"},
        {"a poison aimed at its own side takes no life from the opponent",
         [](Sections& s) {
             // Poison is the one kind of effects.json whose target stays as shipped, and Bones is
             // turned as well in tiles.json. The count comes to 1, and since a match leaves one
             // kind out, a single one could be missing altogether.
             for (json& k : s["effects"]["kinds"])
                 if (k["type"] != "Poison") k["target"] = "Own";
             Kind(s["tiles"], "Bones")["scriptEffect"]["target"] = "Own";
         },
         "got 1: a match leaves one kind out"},
        {"Ice names no effect", [](Sections& s) { EffectKind(s["effects"], "Ice").erase("class"); },
         "effects.json /kinds/3/class: missing, expected the effect class that Ice plays"},
        {"a kind aimed at nobody",
         [](Sections& s) { Kind(s["tiles"], "Heal")["scriptEffect"]["target"] = "None"; },
         "/listTiles/1/scriptEffect/target: expected one of Own, Opponent, Both"},
        {"bones said to land later",
         [](Sections& s) { Kind(s["tiles"], "Bones")["scriptEffect"]["directDMG"] = false; },
         "/listTiles/0/scriptEffect/directDMG: expected true"},
        {"a heal that takes life",
         [](Sections& s) { Kind(s["tiles"], "Heal")["scriptEffect"]["amountToEdit"] = -3; },
         "/listTiles/1/scriptEffect/amountToEdit"},
        {"a colour that is not one", [](Sections& s) { s["tiles"]["matBackPlayer"] = "#12345"; },
         "tiles.json /matBackPlayer: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"a typo in a key", [](Sections& s) { s["tiles"]["matBackPlayr"] = "#123456"; },
         "tiles.json /matBackPlayr"},
        {"a board of one tile",
         [](Sections& all) {
             json& b = all["board"];
             // A braced pair of numbers becomes a json array, here [1, 1], which is the [columns,
             // rows] form the section uses.
             b["sizeBoard"][0] = {1, 1};
         },
         "board.json /sizeBoard/0: expected a board of at least two tiles"},
        {"half a column",
         [](Sections& all) {
             json& b = all["board"];
             b["sizeBoard"][0] = {4.5, 3};
         },
         "board.json /sizeBoard/0: expected [columns, rows] as whole numbers"},
        {"a board wider than the screen",
         [](Sections& all) {
             // 8 x 4 is 32 tiles, the 16 pairs named in the expected line; the fault is the width,
             // not the number of tiles.
             all["board"]["sizeBoard"][1] = {8, 4};
         },
         "board.json /sizeBoard/1: expected a board whose tiles all show on a portrait screen: the board of "
         "8 x 4 (16 pairs) spans x -"},
        {"a tutorial board that reaches under the banner",
         [](Sections& all) {
             // 6 x 12 is 72 tiles, or 36 pairs, and here the height is what does not fit.
             all["board"]["sizeBoardTutorial"][0] = {6, 12};
         },
         "board.json /sizeBoardTutorial/0: expected a board whose tiles all show on a portrait screen: the "
         "board of 6 x 12 (36 pairs)"},
        {"the back painted over the face",
         [](Sections& all) {
             json& b = all["board"];
             // Slot 2 already holds the face in the shipped tile, so the two indices collide.
             b["tile"]["indexBackMat"] = 2;
         },
         "board.json /tile/indexBackMat: expected a slot other than the face's"},
        {"a computer slower than its turn",
         [](Sections& all) {
             json& m = all["match"];
             // Only the second thinking time changes. The check looks at both moves together,
             // because the two tiles have to be turned within one turn.
             m["opponents"]["timeThinkingSecondMove"] = {1, 5};
         },
         "match.json /opponents/timeThinkingSecondMove: expected thinking times that turn both tiles inside "
         "a turn"},
        {"a human side that is the computer",
         [](Sections& all) {
             json& m = all["match"];
             m["player"]["typePlayer"] = "Opponent_IA";
         },
         "match.json /player/typePlayer: expected \"Player\""},
        {"thinking times the wrong way round",
         [](Sections& all) {
             json& m = all["match"];
             m["opponents"]["timeThinkingFirstMove"] = {2, 1};
         },
         "match.json /opponents/timeThinkingFirstMove: expected [lowest, highest]"},
        {"thresholds that fall",
         [](Sections& all) {
             json& o = all["opponent"];
             // Thresholds must rise from row to row: row 1 stands at 5, so 2 in row 2 is refused.
             o["listPalier"][2]["countVictory"] = 2;
         },
         "opponent.json /listPalier/2/countVictory: expected a count above the previous threshold (5)"},
        {"a percentage above 100",
         [](Sections& all) {
             json& o = all["opponent"];
             o["baseIA"]["pourcentFindPair"] = 120;
         },
         "opponent.json /baseIA/pourcentFindPair"},
        {"an easing the game lacks",
         [](Sections& all) {
             json& s = all["screens"];
             s["AnimationEase"] = "Wobble";
         },
         "screens.json /AnimationEase"},
    };
    for (const Broken& c : cases) {
        // Names the case in any failure below, which would otherwise only show the shared loop
        // lines.
        SCOPED_TRACE(c.what);
        const ContentDocument document = Changed(c.change);
        EXPECT_THAT(FirstError(document), HasSubstr(c.expected));
        // The scene builder reads the same content the same way.
        std::vector<ContentError> errors;
        // The returned content is ignored; what counts is that reading reports the same first
        // fault as the schema does.
        SceneContent::Read(document, errors);
        // Guards the call to front() below. A failure here leaves the whole test, so the remaining
        // cases are not run.
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors.front().Line(), HasSubstr(c.expected));
    }
}

// Faults the game handles while it plays are warnings, with their file and place: the content
// passes, and a whole match built from it plays to its end, logging what the game says of them.
TEST(SceneContent, FaultsTheGameHandlesWhilePlayingAreWarningsAndTheMatchPlaysOn) {
    // One tolerated fault, with what the check must say beforehand and what the match must do
    // afterwards. `warning` is the start of the line, while `logged` is compared whole.
    struct Handled {
        const char* what;
        std::function<void(Sections&)> change;
        std::string warning;
        test::WholeMatchRun::Setup setup;
        std::string logged; // the game's own line while it plays ("" when it has none)
        typeIA tier;        // the computer's tier in that match
    };
    // Sets up a match for a given tier count, which picks the computer's tier from the listPalier
    // thresholds. With the shipped table 0 gives Beginner, 6 gives Meduim (its threshold is 5) and
    // 11 gives Strong.
    auto at = [](std::int32_t count, bool tutorial = false) {
        test::WholeMatchRun::Setup setup;
        setup.humanBot = "perfect";
        setup.tierCount = count;
        setup.tutorial = tutorial;
        return setup;
    };
    const std::vector<Handled> cases = {
        {"a kind offered twice",
         [](Sections& s) { s["tiles"]["listTiles"].push_back(Kind(s["tiles"], "Bones")); },
         "content warning: tiles.json /listTiles/3/scriptEffect/type: Duplicata Tiles Effect : Bones", at(0),
         "Duplicata Tiles Effect : Bones", typeIA::Beginner},
        {"a kind given in both files",
         [](Sections& s) {
             // A copy and not a reference, so the Bones entry itself stays and only the new entry
             // becomes Ice. The warning lands on effects.json because its Ice then repeats one
             // that tiles.json already offers.
             json ice = Kind(s["tiles"], "Bones");
             ice["scriptEffect"]["type"] = "Ice";
             ice["scriptEffect"]["class"] = "Bones_Tile";
             s["tiles"]["listTiles"].push_back(ice);
         },
         "content warning: effects.json /kinds/3/type: Duplicata Tiles Effect : Ice (tiles.json offers",
         at(0), "Duplicata Tiles Effect : Ice", typeIA::Beginner},
        {"a kind given twice in effects.json",
         [](Sections& s) { s["effects"]["kinds"].push_back(EffectKind(s["effects"], "Fire")); },
         "content warning: effects.json /kinds/7/type: Duplicata Tiles Effect : Fire (effects.json offers",
         at(0), "Duplicata Tiles Effect : Fire", typeIA::Beginner},
        {"a tier listed twice",
         [](Sections& s) { s["opponent"]["listIA"].push_back(s["opponent"]["listIA"][1]); },
         "content warning: opponent.json /listIA/5/type: Already Contain Key : Meduim", at(6),
         "Already Contain Key : Meduim", typeIA::Meduim},
        {"a tier without its tuning",
         [](Sections& s) {
             json& tiers = s["opponent"]["listIA"];
             // Removes Strong from the tunings while listPalier still names it. The count of 11 is
             // needed to reach that tier, which the match must keep even without its stats.
             tiers.erase(tiers.begin() + 2);
         },
         "content warning: opponent.json /listPalier/2/levelOpponent: Dont contain stats for IA : Strong",
         at(11), "Dont contain stats for IA : Strong", typeIA::Strong},
        {"no tutorial tuning",
         [](Sections& s) {
             json& tiers = s["opponent"]["listIA"];
             // The last tuning is the tutorial's, and only a tutorial match asks for it, hence the
             // flag in this case's setup.
             tiers.erase(tiers.end() - 1);
         },
         "content warning: opponent.json /listIA: Dont contain stats for IA : Tutorial", at(0, true),
         "Dont contain stats for IA : Tutorial", typeIA::Tutorial},
        {"thresholds that start above 0",
         [](Sections& s) { s["opponent"]["listPalier"][0]["countVictory"] = 1; },
         "content warning: opponent.json /listPalier/0/countVictory: a tier count below the first threshold "
         "(1) gives the table's last tier (Ostrel)",
         at(0), "", typeIA::Ostrel},
    };
    for (const Handled& c : cases) {
        SCOPED_TRACE(c.what);
        const ContentDocument document = Changed(c.change);
        std::vector<ContentError> warnings;
        const std::vector<ContentError> errors = ContentSchema::Global().Validate(document, &warnings);
        // The message is only built when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(errors.empty()) << errors.front().Line();
        // Exactly one warning, so a change may not cause side faults; it also guards front() on
        // the next line.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings.front().Line(), testing::StartsWith(c.warning));

        const test::WholeMatchRun::Result match = test::WholeMatchRun::Play(document, c.setup);
        EXPECT_TRUE(match.finished && match.violations.empty() && match.stall.empty()) << match.Describe();
        // Shows which row was chosen. For example, a count of 0 with a first threshold of 1
        // matches no row and gives Ostrel, the last tier.
        EXPECT_EQ(match.opponentTier, c.tier);
        // The catalogue logs its duplicate each time it is rebuilt (a match may leave a kind out).
        EXPECT_EQ(match.unexpectedErrors.empty(), c.logged.empty());
        // The line may come more than once, but a different one fails the case.
        for (const std::string& line : match.unexpectedErrors)
            EXPECT_EQ(line, c.logged);
    }
}

// Zero weights are only a fault in relation to board sizes, so the same tiles section that helps
// break a full document has to pass when it is the only one present.
TEST(SceneContent, AFileCheckedAloneSkipsTheChecksThatNeedTheOtherFiles) {
    // tiles.json alone, with every weight at 0: nothing says how big the boards are.
    ContentDocument document("tiles.json", false);
    // Takes a copy of the section, so zeroing the weights does not touch the shared shipped
    // content.
    json tiles = *test::WholeMatchRun::ShippedContent().Section("tiles");
    for (json& e : tiles["listTiles"])
        e["RatioRarety"] = 0;
    document.Set("tiles", tiles);
    EXPECT_EQ(FirstError(document), "");
}

} // namespace
} // namespace ps
