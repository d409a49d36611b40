/*
 * Checks the row of badges that EffectPreview keeps under a holder object. EditEffect adds a badge
 * for a new kind or changes the count on the one already shown, RemoveEffect takes a kind away,
 * and InitEffectPreview empties the holder. The tests read the preview's list for order and
 * content and the holder's child count for what is really in the scene. Where objects are to be
 * destroyed, the world is stepped before that count is read.
 */
#include "presentation/EffectPreview.h"

#include "PreviewWorld.h"
#include "effects/TileEffect.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/EffectElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ps {
namespace {

// Only the template's kind and icon matter to a badge.
class SampleEffect : public TileEffect {};

class EffectPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneObject* root = world.Object("EffectPreview");
        preview = root->AddComponent<EffectPreview>();
        holder = world.Object("Badges", root);
        // Away from the origin, so a badge made at the wrong place shows up in the position check.
        holder->GetTransform().SetPosition({3, 1, 0});
        preview->parentEffect = holder;
        // The template is built in code: icon and count hang under the badge, and the badge is
        // returned as the root of that small tree.
        preview->effect = Prefab("Badge", [](Scene& scene) {
            SceneObject* badge = scene.CreateObject("Badge");
            auto* element = badge->AddComponent<EffectElement>();
            element->icone = scene.CreateObject("Icon", &badge->GetTransform())->AddComponent<Image>();
            element->textEffect = scene.CreateObject("Count", &badge->GetTransform())->AddComponent<Text>();
            return badge;
        });
        shield = Kind(typeTiles::Shield, "icon_shield");
        poison = Kind(typeTiles::Poison, "icon_poison");
    }

    // Puts the effect on an object of its own, named after its kind. The world holds the object,
    // and the test keeps only a plain pointer.
    TileEffect* Kind(typeTiles type, const std::string& icon) {
        auto* sample = world.Object(std::string(EnumName(type)))->AddComponent<SampleEffect>();
        sample->type = type;
        sample->spriteEffect = icon;
        return sample;
    }

    // Reduces the list to its kinds in order, so one comparison covers number, order and identity.
    std::vector<typeTiles> Row() const {
        std::vector<typeTiles> kinds;
        for (const Ref<EffectElement>& badge : preview->listEffect)
            kinds.push_back(badge->type);
        return kinds;
    }
    // at() throws on an index past the end, so a missing badge fails the test instead of reading
    // beyond the list.
    EffectElement& Badge(std::size_t index) const { return *preview->listEffect.at(index); }

    test::PreviewWorld world;
    EffectPreview* preview = nullptr;
    SceneObject* holder = nullptr;
    TileEffect* shield = nullptr;
    TileEffect* poison = nullptr;
};

TEST_F(EffectPreviewTest, BadgesAppearInOrderAndACountChangeUpdatesTheKindsOwnBadge) {
    preview->EditEffect(shield, 1);
    // The count is replaced, not added: 1 and then 2 shows "x2", not "x3".
    preview->EditEffect(shield, 2);
    preview->EditEffect(poison, 3);

    EXPECT_EQ(Row(), (std::vector{typeTiles::Shield, typeTiles::Poison}));
    EXPECT_EQ(holder->GetTransform().ChildCount(), 2);
    EXPECT_EQ(Badge(0).textEffect->text, "x2");
    EXPECT_EQ(Badge(0).icone->sprite, "icon_shield");
    EXPECT_EQ(Badge(1).textEffect->text, "x3");
    EXPECT_EQ(Badge(1).icone->sprite, "icon_poison");
    // Made at the holder, under it.
    EXPECT_EQ(Badge(1).GetTransform().Parent(), &holder->GetTransform());
    EXPECT_EQ(Badge(1).GetTransform().Position(), Vec3(3, 1, 0));
}

TEST_F(EffectPreviewTest, RemovingAKindLeavesTheOthersAndAMissingKindChangesNothing) {
    preview->EditEffect(shield, 2);
    preview->EditEffect(poison, 3);
    // Taken before the removal, to see the badge object itself go and not just its list entry.
    Ref<EffectElement> shieldBadge = &Badge(0);

    preview->RemoveEffect(typeTiles::Bones);
    EXPECT_EQ(Row().size(), 2u);

    preview->RemoveEffect(typeTiles::Shield);
    EXPECT_EQ(Row(), std::vector{typeTiles::Poison});
    // The list loses its entry at once, but the object is checked only after a step, when its
    // destruction has been carried out.
    world.Step();
    EXPECT_FALSE(shieldBadge);
    EXPECT_EQ(holder->GetTransform().ChildCount(), 1);

    // A later charge makes a fresh badge after the ones still shown.
    preview->EditEffect(shield, 1);
    EXPECT_EQ(Row(), (std::vector{typeTiles::Poison, typeTiles::Shield}));
    EXPECT_EQ(Badge(1).textEffect->text, "x1");
}

TEST_F(EffectPreviewTest, InitEffectPreviewClearsTheHolder) {
    // These children were never in the preview's list, so clearing has to go by what is under the
    // holder.
    world.Object("Placeholder", holder);
    world.Object("Placeholder", holder);
    preview->InitEffectPreview();
    world.Step();
    EXPECT_EQ(holder->GetTransform().ChildCount(), 0);
    EXPECT_TRUE(preview->listEffect.empty());
}

TEST_F(EffectPreviewTest, AMissingTemplateIsLoggedAndShowsNothing) {
    // A null effect has neither kind nor icon, so the call must end in a logged error and add no
    // badge.
    preview->EditEffect(nullptr, 2);
    EXPECT_TRUE(preview->listEffect.empty());
    EXPECT_TRUE(world.log.Has(LogLevel::Error, {"EffectPreview"}));
}

} // namespace
} // namespace ps
