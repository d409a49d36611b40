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
    std::map<std::string, json> changed;
    json& operator[](const std::string& section) {
        auto it = changed.find(section);
        if (it == changed.end())
            it = changed.emplace(section, *test::WholeMatchRun::ShippedContent().Section(section)).first;
        return it->second;
    }
};

// The shipped content with some sections changed.
ContentDocument Changed(const std::function<void(Sections&)>& change) {
    ContentDocument document = test::WholeMatchRun::ShippedContent();
    Sections sections;
    change(sections);
    for (auto& [name, value] : sections.changed)
        document.Set(name, value);
    return document;
}

json& Kind(json& tiles, std::string_view type) {
    for (json& entry : tiles["listTiles"])
        if (entry["scriptEffect"]["type"] == type) return entry;
    throw std::invalid_argument("no such kind");
}

json& EffectKind(json& effects, std::string_view type) {
    for (json& kind : effects["kinds"])
        if (kind["type"] == type) return kind;
    throw std::invalid_argument("no such kind");
}

// Every weight of the catalogue (both files) set to `weight`.
void AllWeights(Sections& s, int weight) {
    for (json& e : s["tiles"]["listTiles"])
        e["RatioRarety"] = weight;
    for (json& k : s["effects"]["kinds"])
        k["RatioRarety"] = weight;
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
    EXPECT_EQ(c.match.lifePlayers, 80);
    EXPECT_EQ(c.board.sizeBoard.front(), Vec2(5, 6));
    ASSERT_EQ(c.tiles.listTiles.size(), 3u);
    ASSERT_EQ(c.effects.kinds.size(), 7u);
    // Ice is settled in effects.json alone: an ice shard on the arrows' class.
    EXPECT_EQ(
        std::count_if(c.tiles.listTiles.begin(), c.tiles.listTiles.end(),
                      [](const TilesContent::Entry& e) { return e.scriptEffect.type == typeTiles::Ice; }),
        0);
    ASSERT_NE(c.effects.Find(typeTiles::Ice), nullptr);
    EXPECT_EQ(c.effects.Find(typeTiles::Ice)->effectClass, EffectsContent::EffectClass::Arrow_Tile);
    EXPECT_EQ(c.tiles.matBackPlayer, Color::Hex(0x2F7DE1));
    EXPECT_EQ(c.opponent.listPalier.back().levelOpponent, typeIA::Ostrel);
    EXPECT_EQ(c.screens.gameplay.easeTurnInfoIN, Ease::OutBack);
}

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
             AllWeights(s, 0);
             EffectKind(s["effects"], "Poison")["RatioRarety"] = 2;
         },
         "when Poison is left out, and the rarity urn for the rest would be empty"},
        {"the tutorial leaves the heal kind out",
         [](Sections& s) {
             AllWeights(s, 0);
             Kind(s["tiles"], "Heal")["RatioRarety"] = 5;
             json& kinds = s["effects"]["kinds"];
             kinds.erase(kinds.begin() + 1, kinds.end()); // fire alone
         },
         "the tutorial board of 4 x 3 (6 pairs) deals more pairs than its 3 kinds (Heal left out)"},
        {"a single kind takes life, thrown spells and units included",
         [](Sections& s) {
             for (json& k : s["effects"]["kinds"])
                 k["target"] = "Own";
         },
         "tiles.json /listTiles: expected at least two kinds that take life from the opponent"},
        {"a poison aimed at its own side takes no life from the opponent",
         [](Sections& s) {
             for (json& k : s["effects"]["kinds"])
                 if (k["type"] != "Poison") k["target"] = "Own";
             Kind(s["tiles"], "Bones")["scriptEffect"]["target"] = "Own";
         },
         "got 1: a match leaves one kind out"},
        {"a kind given in both files",
         [](Sections& s) {
             json ice = Kind(s["tiles"], "Bones");
             ice["scriptEffect"]["type"] = "Ice";
             ice["scriptEffect"]["class"] = "Bones_Tile";
             s["tiles"]["listTiles"].push_back(ice);
         },
         "effects.json /kinds/3/type: expected a kind that tiles.json does not offer: Ice has its template "
         "there already"},
        {"Ice names no effect", [](Sections& s) { EffectKind(s["effects"], "Ice").erase("class"); },
         "effects.json /kinds/3/class: missing, expected the effect class that Ice plays"},
        {"a kind offered twice",
         [](Sections& s) {
             json bones = Kind(s["tiles"], "Bones");
             s["tiles"]["listTiles"].push_back(bones);
         },
         "tiles.json /listTiles/3/scriptEffect/type: expected a kind not offered before"},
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
             b["sizeBoard"][0] = {1, 1};
         },
         "board.json /sizeBoard/0: expected a board of at least two tiles"},
        {"half a column",
         [](Sections& all) {
             json& b = all["board"];
             b["sizeBoard"][0] = {4.5, 3};
         },
         "board.json /sizeBoard/0: expected [columns, rows] as whole numbers"},
        {"the back painted over the face",
         [](Sections& all) {
             json& b = all["board"];
             b["tile"]["indexBackMat"] = 2;
         },
         "board.json /tile/indexBackMat: expected a slot other than the face's"},
        {"a computer slower than its turn",
         [](Sections& all) {
             json& m = all["match"];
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
        {"thresholds that do not start at 0",
         [](Sections& all) {
             json& o = all["opponent"];
             o["listPalier"][0]["countVictory"] = 1;
         },
         "opponent.json /listPalier/0/countVictory: expected 0"},
        {"thresholds that fall",
         [](Sections& all) {
             json& o = all["opponent"];
             o["listPalier"][2]["countVictory"] = 2;
         },
         "opponent.json /listPalier/2/countVictory: expected a count above the previous threshold (5)"},
        {"a tier without its tuning",
         [](Sections& all) {
             json& o = all["opponent"];
             o["listIA"].erase(o["listIA"].begin() + 2);
         },
         "opponent.json /listPalier/2/levelOpponent: expected a tier listed in listIA, got Strong"},
        {"no tutorial tuning",
         [](Sections& all) {
             json& o = all["opponent"];
             o["listIA"].erase(o["listIA"].end() - 1);
         },
         "opponent.json /listIA: expected the Tutorial tier's tuning"},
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
        SCOPED_TRACE(c.what);
        const ContentDocument document = Changed(c.change);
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
