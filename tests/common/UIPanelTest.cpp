/*
 * Builds panels directly in an engine scene, without a controller, to check what a panel gathers
 * on activation and how it hides and shows itself. A second test covers the conversion between
 * panel names and text.
 */
#include "common/UIPanel.h"

#include "common/UIPanelAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

TEST(UIPanelTest, CollectsTheAnimationsOfItsOwnObjectOnlyAndMakesItsDisplayGroupWhenMissing) {
    Engine engine{5};
    SceneObject* object = engine.GetScene().CreateObject("Panel");
    // Kept inactive while it is put together, so the animation added after the panel is collected
    // as well.
    object->SetActive(false);
    auto* first = object->AddComponent<UIPanelAnimation>();
    UIPanel* panel = object->AddComponent<UIPanel>();
    auto* second = object->AddComponent<UIPanelAnimation>();
    // An animation on a child must be left out, which is why two are expected and not three.
    engine.GetScene().CreateObject("Child", &object->GetTransform())->AddComponent<UIPanelAnimation>();
    object->SetActive(true);

    ASSERT_EQ(panel->panelAnimations.size(), 2u);
    EXPECT_EQ(panel->panelAnimations[0].Get(), first);
    EXPECT_EQ(panel->panelAnimations[1].Get(), second);
    EXPECT_EQ(panel->PanelName, UIPanelName::UNDEFINED);

    // Without a group a hidden panel would still take presses.
    CanvasGroup* group = panel->PanelCanvasGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(object->GetComponent<CanvasGroup>(), group);
    // A second request returns the same group instead of adding another.
    EXPECT_EQ(panel->PanelCanvasGroup(), group);
    panel->HideInstantly();
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(object->ActiveSelf());
    // A destroyed animation is skipped, not called.
    Destroy(second);
    // Lets the destruction go through, leaving the panel with a reference to a dead animation.
    engine.Step(1.0f / 60);
    panel->ShowInstantly();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST(UIPanelNameTest, NamesReadAndWriteAsTheirIdentifiers) {
    // Each value from -1 to 24 must survive the trip to text and back.
    for (int value = -1; value <= 24; ++value) {
        const auto name = static_cast<UIPanelName>(value);
        const std::string text = UIPanelNameText(name);
        EXPECT_EQ(ParseUIPanelName(text), name) << text;
    }
    EXPECT_EQ(UIPanelNameText(UIPanelName::TREASURE_ROOM), "TREASURE_ROOM");
    // A value without an identifier is written as its number.
    EXPECT_EQ(UIPanelNameText(static_cast<UIPanelName>(40)), "40");
    // Parsing is case-sensitive, and unknown text gives an empty result instead of a default.
    EXPECT_EQ(ParseUIPanelName("shop"), std::nullopt);
}

} // namespace
} // namespace ps
