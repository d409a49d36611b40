// effects.json and the templates made from it: the shipped content is valid and gives every
// thrown, poison, unit and ice kind a template that really plays in a match; faults in the
// content are refused with their place.
#include "app/scene/EffectKindTemplates.h"
#include "FlightMatch.h"
#include "app/content/EffectsContent.h"
#include "app/content/SceneContent.h"
#include "effects/Shield.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReader.h"
#include "platform/content/ContentSchema.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace ps {
namespace {

using test::FlightMatch;

// Wraps the kinds in the shape of effects.json. A single kind ends up at index 0, which is why the
// expected places below begin with /kinds/0.
nlohmann::json Doc(std::vector<nlohmann::json> kinds) {
    nlohmann::json doc = nlohmann::json::object();
    doc["kinds"] = kinds;
    return doc;
}

// Reads the real effects.json and turns each content error into a test failure with its line. The
// failures do not stop the test, so all the errors show in one run. Unread keys can only be
// reported after Read, once it is known which keys were used; a misspelt key is caught that way.
EffectsContent Shipped() {
    std::vector<ContentError> errors;
    auto document = ContentLoader::Load(ContentLoader::DefaultFolder(), errors);
    EXPECT_TRUE(document && errors.empty());
    ContentReader reader(*document, EffectsContent::FileName);
    EffectsContent content = EffectsContent::Read(reader);
    reader.ReportUnreadKeys();
    for (const ContentError& e : reader.Errors())
        ADD_FAILURE() << e.Line();
    return content;
}

TEST(EffectsContentTest, TheShippedContentIsValidAndGivesEveryLaterKindAndIceATemplate) {
    SceneContent::RegisterSchema(); // the game's content sections
    EXPECT_TRUE(ContentSchema::Global().Knows(ContentDocument::SectionNameOf(EffectsContent::FileName)));
    const EffectsContent content = Shipped();
    using C = EffectsContent::EffectClass;
    // Type and class are separate: Ice plays through Arrow_Tile, and both unit kinds share
    // Spawn_Tile. The equal sizes together with a successful Find for each of these distinct types
    // leave no room for an extra or doubled kind.
    const std::vector<std::pair<typeTiles, C>> expected = {
        {typeTiles::Fire, C::Fire_Tile},     {typeTiles::Electric, C::Electric_Tile},
        {typeTiles::Arrow, C::Arrow_Tile},   {typeTiles::Ice, C::Arrow_Tile},
        {typeTiles::Poison, C::Poison_Tile}, {typeTiles::Unit_1, C::Spawn_Tile},
        {typeTiles::Unit_2, C::Spawn_Tile}};
    ASSERT_EQ(content.kinds.size(), expected.size());
    for (const auto& [type, cls] : expected) {
        const EffectsContent::Kind* k = content.Find(type);
        ASSERT_NE(k, nullptr) << EnumName(type);
        EXPECT_EQ(k->effectClass, cls) << EnumName(type);
        EXPECT_GE(k->RatioRarety, 1) << EnumName(type) << " is dealt";
    }
}

TEST(EffectsContentTest, FaultsAreRefusedAtTheirPlace) {
    // A valid kind that each case copies and spoils in one respect.
    const nlohmann::json fire = {
        {"type", "Fire"},
        {"RatioRarety", 2},
        {"target", "Opponent"},
        {"amountToEdit", -5},
        {"matEffect", "#FF0000"},
        {"modelEffect", {{"shape", "Sphere"}, {"color", "#FF0000"}}},
        {"fireBall", {{"color", "#FF0000"}}},
        {"effectparticules", {{"color", "#FF0000"}}},
    };
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* where;
    };
    const std::vector<Case> cases = {
        {"a thrown blow said to land at once", [](nlohmann::json& k) { k["directDMG"] = true; },
         "/kinds/0/directDMG"},
        {"a thrown kind aimed at nobody", [](nlohmann::json& k) { k["target"] = "None"; }, "/kinds/0/target"},
        {"a blow that gives life", [](nlohmann::json& k) { k["amountToEdit"] = 5; }, "/kinds/0/amountToEdit"},
        {"a shot without its ball", [](nlohmann::json& k) { k.erase("fireBall"); }, "/kinds/0/fireBall"},
        {"ice without the class it plays", [](nlohmann::json& k) { k["type"] = "Ice"; }, "/kinds/0/class"},
        {"a poison that would heal",
         [](nlohmann::json& k) {
             // For a poison the amount is the life lost per turn, so it is positive, while a
             // blow's amount is added to life and is negative. A poison of -3 would therefore
             // heal.
             k["type"] = "Poison";
             k["amountToEdit"] = -3;
         },
         "/kinds/0/amountToEdit"},
        {"units without a unit",
         [](nlohmann::json& k) {
             // The parts of a shot are taken away too, leaving the missing unit as the fault to be
             // found.
             k["type"] = "Unit_1";
             k.erase("fireBall");
             k.erase("effectparticules");
         },
         "/kinds/0/unitToSpawn"},
    };
    {
        // The unspoiled kind has to pass first; otherwise a case below could be refused for a
        // fault of the base and prove nothing.
        const nlohmann::json doc = Doc({fire});
        ContentReader clean(doc, "effects.json");
        EffectsContent::Read(clean);
        clean.ReportUnreadKeys();
        ASSERT_TRUE(clean.Ok()) << clean.Errors().front().Line();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that faults do not add up from one to the next.
        nlohmann::json kind = fire;
        c.spoil(kind);
        const nlohmann::json doc = Doc({kind});
        ContentReader r(doc, "effects.json");
        EffectsContent::Read(r);
        ASSERT_FALSE(r.Ok());
        // Only the first error is looked at, so the intended fault must be reported ahead of any
        // others it brings about.
        EXPECT_NE(r.Errors().front().Line().find(c.where), std::string::npos) << r.Errors().front().Line();
    }
}

TEST(EffectKindTemplatesTest, AUnitTemplateIsATriggerTaggedUnitOnTheUnitLayerWithAllItsParts) {
    // No kinds are needed; the world is there to give the template a scene to be made in.
    test::MatchWorld world({});
    const EffectsContent content = Shipped();
    const Prefab unit =
        EffectKindTemplates::UnitTemplate("Unit", content.Find(typeTiles::Unit_1)->unitToSpawn);
    SceneObject* o = Instantiate(unit);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->CompareTag(Unit::UnitTag));
    EXPECT_EQ(o->Layer(), Layers::NameToLayer(EffectKindTemplates::UnitLayer));
    auto* volume = o->GetComponent<SphereCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger);
    auto* u = o->GetComponent<Basic_Unit>();
    ASSERT_NE(u, nullptr);
    // These parts are wired up by the template, not looked up by the unit, so one left out would
    // stay null.
    EXPECT_TRUE(u->model3D && u->anim && u->dieEffect && u->meshRendere && u->spawnPlayer &&
                u->spawnOpponent);
    EXPECT_FLOAT_EQ(u->speedCharacter, 2.4f);
    EXPECT_FALSE(u->dieEffect->IsPlaying()) << "the die burst waits for the death";
    EXPECT_EQ(u->meshRendere->BoneCount(), 4);
}

TEST(EffectKindTemplatesTest, PointedShotsLayTheirLengthAlongTheirForwardAxis) {
    test::MatchWorld world({});
    const EffectsContent content = Shipped();
    for (typeTiles type : {typeTiles::Arrow, typeTiles::Ice}) {
        SCOPED_TRACE(EnumName(type));
        SceneObject* shot =
            Instantiate(EffectKindTemplates::Projectile("Shot", content.Find(type)->projectile, true));
        Transform* core = shot->GetTransform().Children().at(0);
        // The core's own length runs along its up axis, and the template must turn it to face
        // forward. The dot product is 1 when the two directions agree and 0 for a core left
        // unturned; 0.999 allows about two and a half degrees.
        EXPECT_GT(glm::dot(core->Rotation() * math::Up(), math::Forward()), 0.999f);
        EXPECT_NE(shot->GetComponent<ParticleSystem>(), nullptr) << "its trail";
    }
}

// Every shipped kind, from its own template, does its work in a match: a blow lands, a poison
// is set, units walk and strike.
TEST(EffectKindTemplatesTest, EveryShippedKindPlaysFromItsTemplate) {
    const EffectsContent content = Shipped();
    for (const EffectsContent::Kind& kind : content.kinds) {
        SCOPED_TRACE(EnumName(kind.type));
        // A new match for each kind, so life starts at 100 and nothing is left over from the
        // previous kind.
        FlightMatch m;
        m.Offer(EffectKindTemplates::Effect(kind, 0.08f));
        m.Offer(m.StandIn(typeTiles::Bones, -10));
        // Four tiles make two pairs, for the two kinds on offer.
        m.Open({{2, 2}});
        Tile* first = m.First(kind.type);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->directDMG, kind.directDMG);
        // Returns right after the activation, with the ball still to fly or the units still to
        // walk.
        m.FindNow(kind.type);
        // Long enough for the slowest case: the paths run from x = -5 to x = 5, and a unit at 2.4
        // units a second needs a little over four seconds for those ten units.
        m.world.Seconds(8);
        Player& target = *m.world.computer;
        if (kind.effectClass == EffectsContent::EffectClass::Poison_Tile) {
            // The count is still full because a poison is spent at the start of the victim's own
            // turns, and the computer has not had one yet.
            EXPECT_EQ(target.CurrentTurnPoison(), kind.turnPoison);
            EXPECT_EQ(target.DmgPoison(), kind.amountToEdit);
            EXPECT_NE(target.EffectPoison(), nullptr);
        } else {
            // A pair of unit tiles costs the target the amount twice. With an amount of -5, the
            // life would be 100 + 2 * -5 = 90, against 95 for a single blow.
            const int strikes = kind.effectClass == EffectsContent::EffectClass::Spawn_Tile ? 2 : 1;
            EXPECT_EQ(target.currentLife, 100 + strikes * kind.amountToEdit);
            // Units must leave their owner's list once they have struck; for the other kinds it
            // was empty all along.
            EXPECT_TRUE(m.world.human->listUnit.empty());
        }
    }
}

} // namespace
} // namespace ps
