#include "app/SceneContent.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentSchema.h"
#include "support/WholeMatchRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace ps {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// The shipped content with one section changed.
ContentDocument Changed(std::string_view section, const std::function<void(json&)>& change) {
    ContentDocument document = test::WholeMatchRun::ShippedContent();
    json value = *document.Section(section);
    change(value);
    document.Set(section, value);
    return document;
}

json& Kind(json& tiles, std::string_view type) {
    for (json& entry : tiles["listTiles"])
        if (entry["scriptEffect"]["type"] == type) return entry;
    throw std::invalid_argument("no such kind");
}

std::string FirstError(const ContentDocument& document) {
    const std::vector<ContentError> errors = ContentSchema::Global().Validate(document);
    return errors.empty() ? std::string() : errors.front().Line();
}

TEST(SceneContent, TheShippedContentPassesEveryCheckAndReadsAsWritten) {
    const ContentDocument& shipped = test::WholeMatchRun::ShippedContent();
    EXPECT_EQ(FirstError(shipped), "");
    std::vector<ContentError> errors;
    const SceneContent c = SceneContent::Read(shipped, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(c.match.lifePlayers, 100);
    EXPECT_EQ(c.board.sizeBoard.front(), Vec2(4, 3));
    ASSERT_EQ(c.tiles.listTiles.size(), 4u);
    // Ice plays the bones' effect: the game has no effect of its own for it.
    EXPECT_EQ(c.tiles.listTiles[1].scriptEffect.type, typeTiles::Ice);
    EXPECT_EQ(c.tiles.listTiles[1].scriptEffect.effectClass, TilesContent::EffectClass::Bones_Tile);
    EXPECT_EQ(c.tiles.matBackPlayer, Color::Hex(0x2F7DE1));
    EXPECT_EQ(c.opponent.listPalier.back().levelOpponent, typeIA::Ostrel);
    EXPECT_EQ(c.screens.gameplay.easeTurnInfoIN, Ease::OutBack);
}

struct Broken {
    const char* what;
    const char* section;
    std::function<void(json&)> change;
    const char* expected; // part of the one line the start and check-content stop with
};

TEST(SceneContent, AnImpossibleContentIsRefusedWithItsFileAndPlace) {
    const std::vector<Broken> cases = {
        {"every weight below 1 while boards deal more pairs than kinds", "tiles",
         [](json& t) {
             for (json& e : t["listTiles"])
                 e["RatioRarety"] = 0;
         },
         "tiles.json /listTiles: expected at least one kind with a RatioRarety of 1 or more"},
        {"the only weighted kind may be the one a match leaves out", "tiles",
         [](json& t) {
             for (json& e : t["listTiles"])
                 e["RatioRarety"] = 0;
             Kind(t, "Shield")["RatioRarety"] = 2;
         },
         "when Shield is left out, and the rarity urn for the rest would be empty"},
        {"the tutorial leaves the heal kind out", "tiles",
         [](json& t) {
             for (json& e : t["listTiles"])
                 e["RatioRarety"] = 0;
             Kind(t, "Heal")["RatioRarety"] = 5;
         },
         "the tutorial board of 4 x 3 (6 pairs) deals more pairs than its 3 kinds (Heal left out)"},
        {"a single kind takes life", "tiles",
         [](json& t) { Kind(t, "Ice")["scriptEffect"]["target"] = "Own"; },
         "tiles.json /listTiles: expected at least two kinds that take life from the opponent"},
        {"Ice names no effect", "tiles", [](json& t) { Kind(t, "Ice")["scriptEffect"].erase("class"); },
         "tiles.json /listTiles/1/scriptEffect/class: missing, expected the effect class that Ice plays"},
        {"a kind offered twice", "tiles", [](json& t) { Kind(t, "Ice")["scriptEffect"]["type"] = "Bones"; },
         "tiles.json /listTiles/1/scriptEffect/type: expected a kind not offered before"},
        {"a kind aimed at nobody", "tiles",
         [](json& t) { Kind(t, "Heal")["scriptEffect"]["target"] = "None"; },
         "/listTiles/2/scriptEffect/target: expected one of Own, Opponent, Both"},
        {"bones said to land later", "tiles",
         [](json& t) { Kind(t, "Bones")["scriptEffect"]["directDMG"] = false; },
         "/listTiles/0/scriptEffect/directDMG: expected true"},
        {"a heal that takes life", "tiles",
         [](json& t) { Kind(t, "Heal")["scriptEffect"]["amountToEdit"] = -3; },
         "/listTiles/2/scriptEffect/amountToEdit"},
        {"a colour that is not one", "tiles", [](json& t) { t["matBackPlayer"] = "#12345"; },
         "tiles.json /matBackPlayer: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"a typo in a key", "tiles", [](json& t) { t["matBackPlayr"] = "#123456"; },
         "tiles.json /matBackPlayr"},
        {"a board of one tile", "board",
         [](json& b) {
             b["sizeBoard"][0] = {1, 1};
         },
         "board.json /sizeBoard/0: expected a board of at least two tiles"},
        {"half a column", "board",
         [](json& b) {
             b["sizeBoard"][2] = {4.5, 3};
         },
         "board.json /sizeBoard/2: expected [columns, rows] as whole numbers"},
        {"the back painted over the face", "board", [](json& b) { b["tile"]["indexBackMat"] = 2; },
         "board.json /tile/indexBackMat: expected a slot other than the face's"},
        {"a computer slower than its turn", "match",
         [](json& m) {
             m["opponents"]["timeThinkingSecondMove"] = {1, 5};
         },
         "match.json /opponents/timeThinkingSecondMove: expected thinking times that turn both tiles inside "
         "a turn"},
        {"a human side that is the computer", "match",
         [](json& m) { m["player"]["typePlayer"] = "Opponent_IA"; },
         "match.json /player/typePlayer: expected \"Player\""},
        {"thinking times the wrong way round", "match",
         [](json& m) {
             m["opponents"]["timeThinkingFirstMove"] = {2, 1};
         },
         "match.json /opponents/timeThinkingFirstMove: expected [lowest, highest]"},
        {"thresholds that do not start at 0", "opponent",
         [](json& o) { o["listPalier"][0]["countVictory"] = 1; },
         "opponent.json /listPalier/0/countVictory: expected 0"},
        {"thresholds that fall", "opponent", [](json& o) { o["listPalier"][2]["countVictory"] = 2; },
         "opponent.json /listPalier/2/countVictory: expected a count above the previous threshold (3)"},
        {"a tier without its tuning", "opponent", [](json& o) { o["listIA"].erase(o["listIA"].begin() + 2); },
         "opponent.json /listPalier/2/levelOpponent: expected a tier listed in listIA, got Strong"},
        {"no tutorial tuning", "opponent", [](json& o) { o["listIA"].erase(o["listIA"].end() - 1); },
         "opponent.json /listIA: expected the Tutorial tier's tuning"},
        {"a percentage above 100", "opponent", [](json& o) { o["baseIA"]["pourcentFindPair"] = 120; },
         "opponent.json /baseIA/pourcentFindPair"},
        {"an easing the game lacks", "screens", [](json& s) { s["AnimationEase"] = "Wobble"; },
         "screens.json /AnimationEase"},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        const ContentDocument document = Changed(c.section, c.change);
        EXPECT_THAT(FirstError(document), HasSubstr(c.expected));
        // The scene builder reads the same content the same way.
        std::vector<ContentError> errors;
        SceneContent::Read(document, errors);
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors.front().Line(), HasSubstr(c.expected));
    }
}

TEST(SceneContent, AFileCheckedAloneSkipsTheChecksThatNeedTheOtherFiles) {
    // tiles.json alone, with every weight at 0: nothing says how big the boards are.
    ContentDocument document("tiles.json", false);
    json tiles = *test::WholeMatchRun::ShippedContent().Section("tiles");
    for (json& e : tiles["listTiles"])
        e["RatioRarety"] = 0;
    document.Set("tiles", tiles);
    EXPECT_EQ(FirstError(document), "");
}

} // namespace
} // namespace ps
