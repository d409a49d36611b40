/*
 * Checks which element a screen position hits, which handler then gets the press, and how groups,
 * canvas order and masks change the answer. Hit testing goes by the draw order, so several tests
 * compare HitTest with DrawList to show that what is seen on top is also what is pressed. Finding
 * the hit element and finding its handler are separate steps: an element can take a press that
 * nobody handles. Positions are in pixels on a screen of 1080 by 1920, with y down and the centre
 * at (540, 960).
 */
#include "UiTestWorld.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using test::UiTestWorld;

TEST(CanvasGroupTest, EffectiveValuesCombineDownTheTree) {
    struct Case {
        const char* name;
        // The values of a State are alpha, interactable and blocksRaycasts, in that order.
        CanvasGroup::State outer, inner;
        bool innerIgnoresParents;
        CanvasGroup::State expected;
    };
    const Case cases[] = {
        {"alpha multiplies", {0.5f, true, true}, {0.4f, true, true}, false, {0.2f, true, true}},
        {"interactable and-ed", {1, false, true}, {1, true, true}, false, {1, false, true}},
        {"blocking and-ed", {1, true, true}, {1, true, false}, false, {1, true, false}},
        {"blocking inherited", {1, true, false}, {1, true, true}, false, {1, true, false}},
        {"ignoring parents starts afresh",
         {0.5f, false, false},
         {0.8f, true, true},
         true,
         {0.8f, true, true}},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the draw list down to this case's single panel.
        UiTestWorld world;
        RectTransform& outer = world.Element("Outer", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 500});
        RectTransform& inner =
            world.Element("Inner", &outer.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
        Image& leaf = world.Panel("Leaf", &inner.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300});
        leaf.color = Color(1, 1, 1, 0.5f);
        auto* og = outer.GameObject().AddComponent<CanvasGroup>();
        og->alpha = c.outer.alpha;
        og->interactable = c.outer.interactable;
        og->blocksRaycasts = c.outer.blocksRaycasts;
        auto* ig = inner.GameObject().AddComponent<CanvasGroup>();
        ig->alpha = c.inner.alpha;
        ig->interactable = c.inner.interactable;
        ig->blocksRaycasts = c.inner.blocksRaycasts;
        ig->ignoreParentGroups = c.innerIgnoresParents;

        const CanvasGroup::State s = CanvasGroup::Effective(leaf.GameObject());
        // For the first case 0.5 * 0.4 = 0.2. A group that ignores its parents keeps its own 0.8
        // whatever lies above it.
        EXPECT_NEAR(s.alpha, c.expected.alpha, 1e-5f) << c.name;
        EXPECT_EQ(s.interactable, c.expected.interactable) << c.name;
        EXPECT_EQ(s.blocksRaycasts, c.expected.blocksRaycasts) << c.name;
        // The renderer's view agrees: the draw list carries the same alpha, times the colour's own.
        const auto& list = world.Ui().DrawList();
        // Outer and Inner carry no graphic, so the leaf is the only thing drawn.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_NEAR(list[0].groupAlpha, c.expected.alpha, 1e-5f) << c.name;
        // The leaf's own alpha of 0.5 is multiplied in only here: with a group alpha of 0.2 the
        // drawn alpha is 0.1.
        EXPECT_NEAR(leaf.DrawColor().a, 0.5f * c.expected.alpha, 1e-5f) << c.name;
        // Hits: a non-blocking tree is passed through, a blocking one is hit.
        SceneObject* hit = world.Ui().HitTest({540, 960});
        EXPECT_EQ(hit, c.expected.blocksRaycasts ? &leaf.GameObject() : nullptr) << c.name;
    }

    UiTestWorld world;
    Image& img = world.Panel("Img", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    CanvasGroup* g = img.GameObject().AddComponent<CanvasGroup>();
    g->alpha = 0;
    // An alpha of 0 would hide the image if the group still counted, so an effective alpha of 1
    // shows that it is skipped.
    g->SetEnabled(false); // a switched-off group has no effect
    EXPECT_EQ(CanvasGroup::Effective(img.GameObject()).alpha, 1.0f);
}

// Two panels of 300 by 300 around the middle of the screen. Back is centred at 540 - 50 = 490 and
// Front at 540 + 150 = 690, so both cover x from 540 to 640. The world is declared first because
// both panels are built in it, and Front has to come after Back to lie above it.
struct HitTestTest : ::testing::Test {
    UiTestWorld world;
    // Two overlapping panels: Back from x 340..640, Front (a later sibling) from 540..840.
    Image& back = world.Panel("Back", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {-50, 0});
    Image& front = world.Panel("Front", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {150, 0});
    SceneObject* Hit(float x, float y = 960) { return world.Ui().HitTest({x, y}); }
};

TEST_F(HitTestTest, TopmostInDrawOrderWins) {
    // 400 lies only in Back, 600 in both, 800 only in Front and 100 in neither.
    EXPECT_EQ(Hit(400), &back.GameObject());
    EXPECT_EQ(Hit(600), &front.GameObject()) << "the later sibling lies above";
    EXPECT_EQ(Hit(800), &front.GameObject());
    EXPECT_EQ(Hit(100), nullptr);

    // A child of Back is drawn after Back but still under Front, Back's later sibling.
    Image& badge = world.Panel("Badge", &back.GetTransform(), {1, 0.5f}, {0.5f, 0.5f}, {100, 100});
    EXPECT_EQ(Hit(610), &front.GameObject());
    // Moving Back to the end of its siblings takes its child along, so the whole branch is now
    // drawn after Front.
    back.GetTransform().SetAsLastSibling();
    EXPECT_EQ(Hit(600), &badge.GameObject()) << "after reordering, Back and its badge are on top";

    // Something that does not take presses is transparent to them.
    badge.raycastTarget = false;
    EXPECT_EQ(Hit(600), &back.GameObject());
    back.GameObject().SetActive(false);
    EXPECT_EQ(Hit(600), &front.GameObject()) << "inactive elements are not hit";
}

TEST_F(HitTestTest, HigherSortOrderCanvasesLieAboveWhateverTheirCreationOrder) {
    SceneObject* overlayRoot = world.engine.GetScene().CreateObject("Overlay");
    Canvas* overlay = overlayRoot->AddComponent<Canvas>();
    Image& cover =
        world.Panel("Cover", &overlayRoot->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {2000, 2000});
    // The overlay is created after the canvas that holds Back and Front, so only its sort order
    // can put it underneath. Cover is larger than the screen and would otherwise be hit
    // everywhere.
    overlay->SetSortOrder(-1);
    EXPECT_EQ(Hit(600), &front.GameObject());
    EXPECT_EQ(world.Ui().DrawList().front().graphic, &cover) << "drawn first";
    overlay->SetSortOrder(1);
    EXPECT_EQ(Hit(600), &cover.GameObject());
    EXPECT_EQ(world.Ui().DrawList().back().graphic, &cover) << "drawn last";
}

TEST_F(HitTestTest, HandlersAreFoundAboveTheHitElementOnlyWhenInteractable) {
    int clicks = 0;
    Button& button = world.MakeButton("Play", nullptr, {0.5f, 0.2f}, {300, 120}, {0, 0}, &clicks);
    // The label is a child of the button and lies over its middle, so it is the topmost element
    // there and hides the button from the hit test.
    RectTransform& labelRt =
        world.Element("Label", &button.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60});
    labelRt.GameObject().AddComponent<Text>()->text = "Play";
    const Vec2 centre = RectTransform::Of(button.GameObject()).ScreenCenter();

    SceneObject* hit = world.Ui().HitTest(centre);
    EXPECT_EQ(hit, &labelRt.GameObject()) << "the label takes the press";
    // FindHandler climbs from the hit element through its parents until it finds one that handles
    // presses; the label itself has no handler.
    EXPECT_EQ(world.Ui().FindHandler(hit), static_cast<IPointerHandler*>(&button))
        << "the button above handles it";

    button.interactable = false;
    EXPECT_EQ(world.Ui().HitTest(centre), &labelRt.GameObject()) << "a disabled button still blocks";
    // Uses the hit from before the button was disabled: the element is unchanged, but the search
    // upwards must now come back empty.
    EXPECT_EQ(world.Ui().FindHandler(hit), nullptr);
}

TEST_F(HitTestTest, NonBlockingOverlayLetsPressesThroughToTheButtonBelow) {
    int clicks = 0;
    Button& button = world.MakeButton("Play", nullptr, {0.5f, 0.2f}, {300, 120}, {0, 0}, &clicks);
    // Made after the button and as large as the screen, so it covers the button completely.
    Image& overlay = world.Panel("Toast", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920});
    CanvasGroup* group = overlay.GameObject().AddComponent<CanvasGroup>();
    const Vec2 centre = RectTransform::Of(button.GameObject()).ScreenCenter();

    // Blocking (the default): the overlay takes the press, the button gets nothing.
    EXPECT_TRUE(world.Ui().PointerDown(0, centre));
    world.Ui().PointerUp(0, centre);
    EXPECT_EQ(clicks, 0);

    // Not interactable but blocking: still the overlay's.
    group->interactable = false;
    EXPECT_EQ(world.Ui().HitTest(centre), &overlay.GameObject());
    EXPECT_TRUE(world.Ui().PointerDown(0, centre));
    world.Ui().PointerUp(0, centre);
    EXPECT_EQ(clicks, 0);

    // With blocking off the group is left out of the hit test, and the search goes on to the
    // button.
    group->blocksRaycasts = false;
    EXPECT_EQ(world.Ui().HitTest(centre), &button.GameObject());
    EXPECT_TRUE(world.Ui().PointerDown(0, centre));
    world.Ui().PointerUp(0, centre);
    EXPECT_EQ(clicks, 1) << "the press reaches the button under the non-blocking overlay";
}

TEST_F(HitTestTest, MasksClipHitsAndDrawing) {
    Image& viewport = world.Panel("Viewport", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    viewport.GameObject().AddComponent<RectMask>();
    // Half inside the viewport (y 860..1060 on screen), half below it.
    Image& item = world.Panel("Item", &viewport.GetTransform(), {0.5f, 0}, {0.5f, 0.5f}, {100, 100});
    EXPECT_EQ(Hit(560, 1040), &item.GameObject());
    EXPECT_EQ(Hit(560, 1080), &front.GameObject()) << "the clipped half is not hit; Front lies below";

    bool found = false;
    for (const UIDrawItem& d : world.Ui().DrawList())
        if (d.graphic == &item) {
            found = true;
            EXPECT_TRUE(d.clipped);
            // The clip is the viewport's rectangle on the screen, the same area that limits the
            // hits above, so drawing and pressing agree.
            EXPECT_EQ(d.clip, viewport.Rect().ScreenRect());
        } else if (d.graphic == &viewport) {
            EXPECT_FALSE(d.clipped) << "a mask clips what is inside it, not itself";
        }
    // Without this check the test would pass silently if the item were missing from the draw list,
    // since the loop would then compare nothing for it.
    EXPECT_TRUE(found);
}

} // namespace
} // namespace ps
