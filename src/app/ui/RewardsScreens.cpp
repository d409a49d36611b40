/*
 * Lays out the gift screen, the treasure room and the menu's key road as object trees, and puts on
 * them the components that run them. Build defines the key picture, makes both screens and then
 * adds the managers; the order matters because the gift screen's key counter, carried in Parts, is
 * handed to the route made afterwards. The components are given pointers to the pictures, texts
 * and buttons they drive, and the button handlers check their target at each press. One
 * RewardsContent supplies the looks and the settings, each component taking its own part.
 */
#include "app/ui/RewardsScreens.h"

#include "ads/RB_UnlockDance.h"
#include "ads/TR_MoreKeysRewardedButton.h"

#include "app/ui/ScreenParts.h"
#include "common/UIPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ProceduralPicture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/MysteryItemPannel.h"
#include "rewards/MysteryManager.h"
#include "rewards/RewardsRoute.h"
#include "rewards/TR_Chest.h"
#include "rewards/TR_ChestManager.h"
#include "rewards/TR_GameplayKeyDisplayer.h"
#include "rewards/TR_HomeButton.h"
#include "rewards/TR_Key.h"
#include "rewards/TR_KeyManager.h"
#include "rewards/TR_NoThanksButton.h"
#include "rewards/TR_PannelTreasureRoom_KeyDisplayer.h"
#include "rewards/TR_RoadToChestRoomOverlay.h"

#include <string>

namespace ps {
namespace {

using P = ScreenParts;
constexpr Vec2 Centre = P::Centre;

// The one name under which the key picture is defined and looked up. Build and AddRoad both define
// it before they make their first key.
constexpr std::string_view KeySprite = "RewardKey";
constexpr Vec2 ButtonSize{620, 170};
constexpr int ChestsPerRow = 3;
constexpr float TwoRowsScale = 0.7f;

// Besides the root it returns, it hands back the UIPanel through `panel`, which the callers point
// at a field of Built so that the finished screen reaches whoever called Build.
SceneObject& ScreenRoot(Scene& scene, Transform& parent, const std::string& name, UIPanelName panelName,
                        const RewardsContent::Look& look, UIPanel*& panel) {
    SceneObject& root = P::Stretched(scene, name, parent);
    root.AddComponent<CanvasGroup>();
    // Opaque to presses: the board under the screen is not in play.
    root.AddComponent<Image>()->color = look.backColor;
    panel = root.AddComponent<UIPanel>();
    panel->PanelName = panelName;
    return root;
}

// The action is taken by value and moved into the listener, so a caller can pass one named lambda
// to several buttons, as the gift screen does with `leave`.
template <class F> void OnClick(Button& button, F action) {
    button.onClick.AddListener(std::move(action));
}

// A key is drawn in the keys' gold; an empty slot is the same key greyed by its tint.
void DefineKeyPicture(const RewardsContent::Look& look) {
    // With no current engine there is no sprite library to define the picture in; the screens are
    // still built, their keys just carrying the sprite's name.
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    ProceduralPicture::Recipe recipe;
    recipe.drawing = ProceduralPicture::Drawing::Key;
    recipe.ink = look.keyColor;
    recipe.inkScale = 1.0f;
    engine->GetSystem<SpriteLibrary>().Define(std::string(KeySprite), recipe);
}

Image& Key(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor, Vec2 position, float size) {
    // A white tint leaves the picture in the ink of its recipe. AddRoad overrides it for the keys
    // on its steps.
    return P::Picture(scene, name, parent, anchor, Centre, {size, size}, position, Color::White(),
                      std::string(KeySprite));
}

// What the two screen builders pass back to Build: `out` is a reference to Build's own result, so
// a Parts must not outlive it, and keyCounter waits here until the route exists.
struct Parts {
    RewardsScreens::Built& out;
    TR_GameplayKeyDisplayer* keyCounter = nullptr;
};

void BuildMystery(Scene& scene, Transform& parent, const RewardsContent& content, Parts& parts) {
    RewardsScreens::Built& out = parts.out;
    const RewardsContent::Look& look = content.look;
    SceneObject& root = ScreenRoot(scene, parent, "MysteryScreen", UIPanelName::MYSTERY, look, out.mystery);
    Transform& t = root.GetTransform();
    P::Label(scene, "MysteryTitle", t, {0.5f, 0.86f}, {1000, 150}, {0, 0}, look.giftTitle, 110,
             look.textColor);

    // The wrapped gift: a box in the gift's colour crossed by a gold ribbon.
    Image& gift = P::Picture(scene, "MysteryGift", t, {0.5f, 0.64f}, Centre, {380, 380}, {0, 0},
                             look.giftColor, "RoundedRect:40");
    // Two strips of 70 by 380 and 380 by 70 cross at the gift's centre. They are the gift's
    // children, so switching the gift off takes the ribbon with it.
    for (const Vec2 size : {Vec2{70, 380}, Vec2{380, 70}})
        P::Picture(scene, "Ribbon", gift.GetTransform(), Centre, Centre, size, {0, 0}, look.gaugeColor, "");
    Image& preview = P::Picture(scene, "MysteryPreview", t, {0.5f, 0.64f}, Centre, {420, 420}, {0, 0},
                                Color::White(), "Star");
    preview.GameObject().SetActive(false);
    // What the gift gave, under its picture: named once it is open.
    Text& prizeName = P::OneLine(
        P::Label(scene, "MysteryPrizeName", t, {0.5f, 0.515f}, {900, 80}, {0, 0}, "", 60, look.gaugeColor));
    prizeName.GameObject().SetActive(false);
    // An empty object without size at the gift's own anchor: move the gift and this, the preview
    // and the prize name must move too.
    SceneObject& holder = P::Element(scene, "GiftHolder", t, {0.5f, 0.64f}, Centre, {0, 0});

    // The gauge: a dark track, its fill in gold from the left, the percentage over it.
    Image& track = P::Picture(scene, "MysteryGauge", t, {0.5f, 0.43f}, Centre, {820, 80}, {0, 0},
                              Color(0, 0, 0, 0.45f), "RoundedRect:40");
    Image& fill = P::Picture(scene, "Fill", track.GetTransform(), Centre, Centre, {0, 0}, {0, 0},
                             look.gaugeColor, "RoundedRect:34");
    // Stretching replaces the zero size given above with the track's area less 6 on each side. The
    // fill's corners use 34, the track's 40 less that 6, so both outlines run parallel.
    RectTransform::Of(fill.GameObject()).Stretch(6);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillOrigin = Image::FillOrigin::Left;
    fill.SetFillAmount(0);
    Text& percentage =
        P::Label(scene, "MysteryPercentage", t, {0.5f, 0.43f}, {400, 80}, {0, 0}, "0%", 56, look.textColor);

    // The keys held, under the gauge: the win's key shows here as it is added.
    SceneObject& counter = P::Element(scene, "KeyCounter", t, {0.5f, 0.35f}, Centre, {820, 100});
    P::Label(scene, "KeyCaption", counter.GetTransform(), {0, 0.5f}, {200, 90}, {100, 0}, look.keysText, 48,
             look.textColor);
    auto* keys = counter.AddComponent<TR_GameplayKeyDisplayer>();
    keys->_enabledColor = std::string(KeySprite);
    keys->_disabledColor = std::string(KeySprite);
    // Icons stand at 250, 350, 450 and so on, each 90 wide. The count's box takes the last 260 of
    // the 820 wide row and so starts at 560: three icons, ending at 495, stay clear of it.
    for (int i = 0; i < content.keys._maxKeyNumber; ++i)
        keys->_keyIcons.emplace_back(&Key(scene, "Key_" + std::to_string(i), counter.GetTransform(),
                                          {0, 0.5f}, {250.0f + 100.0f * i, 0}, 90));
    keys->_currentKeyRecoltedText = &P::Label(scene, "KeyCount", counter.GetTransform(), {1, 0.5f}, {260, 90},
                                              {-130, 0}, "", 56, look.textColor);

    // Unlock and continue stand on the same spot, so they must not be shown together. The panel
    // below is given both objects, and the no-thanks button under them.
    Button& unlock = P::MakeButton(scene, "MysteryUnlockButton", t, {0.5f, 0.22f}, ButtonSize, {0, 0},
                                   look.unlockText, look.rewardedColor, look.textColor);
    Button& next = P::MakeButton(scene, "MysteryContinueButton", t, {0.5f, 0.22f}, ButtonSize, {0, 0},
                                 look.continueText, look.buttonColor, look.textColor);
    Button& noThanks = P::MakeButton(scene, "MysteryNoThanksButton", t, {0.5f, 0.12f}, {460, 130}, {0, 0},
                                     look.noThanksText, look.quietColor, look.textColor);

    auto* panel = root.AddComponent<MysteryItemPannel>();
    panel->_continueButton = &next.GameObject();
    panel->_unlockMysteryUnlockableButton = &unlock.GameObject();
    panel->_noThanksButton = &noThanks.GameObject();
    panel->_mysteryItemPercentage = &percentage;
    panel->_mysteryImage = &gift.GameObject();
    panel->_previewImage = &preview.GameObject();
    panel->_previewName = &prizeName;
    panel->_mysteryFillingImage = &fill;
    panel->ResetButtonScale();

    auto* manager = root.AddComponent<MysteryManager>();
    manager->_mysteryGiftHolder = &holder;
    manager->MysteryItemPannel = panel;
    // Assigning through the settings base copies just that part of the manager; the holder and the
    // panel set above keep their values.
    static_cast<MysteryManagerSettings&>(*manager) = content.mystery;

    RewardsScreens::BindRewarded<RB_UnlockDance>(scene, unlock, "MysteryGift");
    // The route is looked up at the press, not captured here, because Build adds RewardsRoute
    // after this screen is made.
    auto leave = [] {
        if (RewardsRoute* route = RewardsRoute::Instance) route->AfterGift();
    };
    OnClick(next, leave);
    OnClick(noThanks, leave);
    parts.keyCounter = keys;
}

// One chest: the body (tapped, spun and shrunk away) with its lid, and behind it what it gives:
// the gold with its coin, or the glow and the picture of the item won.
TR_Chest& Chest(Scene& scene, Transform& row, int index, Vec2 at, float scale,
                const RewardsContent& content) {
    const RewardsContent::Look& look = content.look;
    const RewardsContent::Chests& c = content.chests;
    SceneObject& root =
        P::Element(scene, "ChestSpot_" + std::to_string(index), row, Centre, Centre, {260, 300}, at);
    Transform& t = root.GetTransform();
    // Scaling the spot shrinks all its children together, so the sizes below are those of a
    // full-size chest. At 0.7 the 260 by 300 spot covers 182 by 210.
    t.SetLocalScale({scale, scale, 1});
    // The glow, prize, name, coin and gold are made before the body, which has to cover them until
    // it goes.
    Image& glow = P::Picture(scene, "Glow", t, Centre, Centre, {300, 300}, {0, 20}, look.gaugeColor, "Star");
    glow.GameObject().SetActive(false);
    Image& prize = P::Picture(scene, "Prize", t, Centre, Centre, {220, 220}, {0, 20}, Color::White(), "Star");
    prize.GameObject().SetActive(false);
    SceneObject& prizeHolder = P::Element(scene, "PrizeHolder", t, Centre, Centre, {0, 0}, {0, 20});
    Text& prizeName =
        P::OneLine(P::Label(scene, "PrizeName", t, Centre, {300, 60}, {0, -115}, "", 44, look.textColor));
    prizeName.GameObject().SetActive(false);
    Image& coin = P::Coin(scene, "GoldCoin", t, Centre, Centre, 110, {0, 60});
    Text& gold = P::Label(scene, "Gold", t, Centre, {260, 90}, {0, -40}, "", 64, look.gaugeColor);

    Image& body = P::Rect(scene, "Chest_" + std::to_string(index), t, Centre, Centre, {240, 180}, {0, -30},
                          look.chestColor);
    P::Picture(scene, "Band", body.GetTransform(), Centre, Centre, {240, 26}, {0, 10}, look.keyColor, "");
    P::Picture(scene, "Lock", body.GetTransform(), Centre, Centre, {46, 56}, {0, 10}, look.keyColor,
               "RoundedRect:10");
    // The lid turns about its left end, as if hinged.
    SceneObject& hinge = P::Element(scene, "Hinge", body.GetTransform(), {0, 1}, Centre, {0, 0}, {0, 0});
    // The lid's pivot is its lower left corner, set at the hinge on the body's top left corner.
    // Being 250 wide and starting at -5, it overhangs the 240 wide body by 5 on both sides, and it
    // dips 4 below the top edge so that no gap shows.
    P::Picture(scene, "Lid", hinge.GetTransform(), Centre, {0, 0}, {250, 80}, {-5, -4},
               P::Darker(look.chestColor, 0.2f), "RoundedRect:20");
    // The button sits on the body, not on the spot, so the press target goes when the body shrinks
    // away.
    auto* button = body.GameObject().AddComponent<Button>();
    button->targetGraphic = &body;

    auto* chest = root.AddComponent<TR_Chest>();
    chest->_skinDisplayerOffset = &prizeHolder;
    chest->_spinSprite = &glow.GameObject();
    chest->_chestUpObject = &hinge;
    chest->_chestVisual = &body.GameObject();
    chest->_moneyIcon = &coin;
    chest->_moneyText = &gold;
    chest->_skinPicture = &prize;
    chest->_skinName = &prizeName;
    // The same Chests value also fills the settings of the chest manager and of the room's key
    // display; each assignment copies the part belonging to that component's settings type.
    static_cast<TR_ChestSettings&>(*chest) = c;
    OnClick(*button, [chest = Ref<TR_Chest>(chest)] {
        if (chest) chest->Action();
    });
    return *chest;
}

void BuildTreasureRoom(Scene& scene, Transform& parent, const RewardsContent& content, Parts& parts) {
    const RewardsContent::Look& look = content.look;
    SceneObject& root =
        ScreenRoot(scene, parent, "TreasureRoom", UIPanelName::TREASURE_ROOM, look, parts.out.treasureRoom);
    Transform& t = root.GetTransform();
    P::Label(scene, "RoomTitle", t, {0.5f, 0.86f}, {1000, 150}, {0, 0}, look.roomTitle, 100, look.textColor);
    // The best reward over the chests: its picture turning on the stand, its name under it.
    SceneObject& stand = P::Element(scene, "BestRewardStand", t, {0.5f, 0.729f}, Centre, {0, 0});
    Image& bestPicture = P::Picture(scene, "BestRewardPicture", stand.GetTransform(), Centre, Centre,
                                    {180, 180}, {0, 0}, Color::White(), "Star");
    bestPicture.GameObject().SetActive(false);
    Text& bestName = P::OneLine(
        P::Label(scene, "BestRewardName", t, {0.5f, 0.643f}, {900, 70}, {0, 0}, "", 52, look.gaugeColor));
    bestName.GameObject().SetActive(false);

    auto* manager = root.AddComponent<TR_ChestManager>();
    manager->_bestRewardPicture = &bestPicture;
    manager->_bestRewardName = &bestName;
    static_cast<TR_ChestManagerSettings&>(*manager) = content.chests;
    manager->_bestRewardSpawn = &stand;
    // Off until the room is filled as it opens: a closed chest's first frame wants its content.
    SceneObject& row = P::Element(scene, "Chests", t, {0.5f, 0.5f}, Centre, {1000, 320});
    row.SetActive(false);
    manager->_chestsRoot = &row;
    // Up to three chests in a row; four to six in two rows of smaller chests, which keep clear
    // of the stand above and the keys below.
    const int count = content.chests.chestCount;
    const int rows = count > ChestsPerRow ? 2 : 1;
    // Rounded up, so the first row is the fuller one: 5 chests give rows of 3 and 2. With no
    // chests this is 0, which is harmless because the loop that divides by it does not run.
    const int perRow = (count + rows - 1) / rows;
    const float scale = rows > 1 ? TwoRowsScale : 1.0f;
    // A single chest per row has no neighbour, and the test keeps the division from meeting zero.
    // Up to three per row the step stays 320; with four it drops to 800 / 3, about 267, before
    // scaling.
    const float spacing =
        (perRow > 1 ? std::min(320.0f, 800.0f / static_cast<float>(perRow - 1)) : 0.0f) * scale;
    const float rowStep = (300.0f + 20.0f) * scale;
    for (int i = 0; i < count; ++i) {
        const int r = i / perRow;
        const int inRow = std::min(perRow, count - r * perRow);
        // Each row is centred on its own number of chests. With 5 chests the step is 320 * 0.7 =
        // 224 both ways: the first row lies at x -224, 0 and 224 with y 112, the second at x -112
        // and 112 with y -112.
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) * 0.5f) * spacing;
        const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(r)) * rowStep;
        manager->_allChests.emplace_back(&Chest(scene, row.GetTransform(), i, {x, y}, scale, content));
    }

    SceneObject& display = P::Element(scene, "RoomKeys", t, {0.5f, 0.27f}, Centre, {1000, 400});
    Transform& d = display.GetTransform();
    auto* keys = display.AddComponent<TR_PannelTreasureRoom_KeyDisplayer>();
    static_cast<TR_PannelTreasureRoom_KeyDisplayerSettings&>(*keys) = content.chests;
    const int slots = content.keys._maxKeyNumber;
    for (int i = 0; i < slots; ++i) {
        // Centred about the middle: three slots lie at -120, 0 and 120, leaving 20 between keys of
        // 100.
        const float x = (static_cast<float>(i) - static_cast<float>(slots - 1) * 0.5f) * 120;
        keys->_availabeKeys.emplace_back(
            &Key(scene, "RoomKey_" + std::to_string(i), d, {0.5f, 1}, {x, -60}, 100));
    }
    // This line, the more-keys button and the home button overlap in the middle of the display, so
    // no two of them may be shown at once. The display component is given all three.
    keys->_keysRemainingDisplay = &P::Label(scene, "KeysLeft", d, {0.5f, 0.5f}, {900, 100}, {0, -20},
                                            look.keysLeftText, 60, look.textColor)
                                       .GameObject();

    Button& more = P::MakeButton(scene, "MoreKeysButton", d, {0.5f, 0.5f}, ButtonSize, {0, -40},
                                 look.moreKeysText, look.rewardedColor, look.textColor);
    RewardsScreens::BindRewarded<TR_MoreKeysRewardedButton>(scene, more, "MoreKeys");
    keys->_rewardedButtonMoreKeys = &more.GameObject();

    Button& noThanks = P::MakeButton(scene, "TreasureNoThanksButton", d, {0.5f, 0}, {460, 130}, {0, -40},
                                     look.noThanksText, look.quietColor, look.textColor);
    auto* leave = noThanks.GameObject().AddComponent<TR_NoThanksButton>();
    OnClick(noThanks, [leave = Ref<TR_NoThanksButton>(leave)] {
        if (leave) leave->Action();
    });
    keys->_buttonNoThanksMoreKeys = &noThanks.GameObject();

    Button& home = P::MakeButton(scene, "TreasureHomeButton", d, {0.5f, 0.5f}, ButtonSize, {0, -40},
                                 look.homeText, look.buttonColor, look.textColor);
    auto* homeAction = home.GameObject().AddComponent<TR_HomeButton>();
    OnClick(home, [homeAction = Ref<TR_HomeButton>(homeAction)] {
        if (homeAction) homeAction->Action();
    });
    keys->_homeButton = &home.GameObject();
}

} // namespace

RewardsScreens::Built RewardsScreens::Build(Scene& scene, Transform& parent, SceneObject& managers,
                                            const RewardsContent& content) {
    Built out;
    Parts parts{out};
    DefineKeyPicture(content.look);
    BuildMystery(scene, parent, content, parts);
    BuildTreasureRoom(scene, parent, content, parts);

    auto* keys = managers.AddComponent<TR_KeyManager>();
    static_cast<TR_KeyManagerSettings&>(*keys) = content.keys;
    out.route = managers.AddComponent<RewardsRoute>();
    static_cast<RewardsRouteSettings&>(*out.route) = content.keys;
    out.route->_winKey = managers.AddComponent<TR_Key>();
    out.route->_keyCounter = parts.keyCounter;
    return out;
}

TR_RoadToChestRoomOverlay& RewardsScreens::AddRoad(Scene& scene, Transform& menuView,
                                                   const RewardsContent& content) {
    const RewardsContent::Look& look = content.look;
    // Defined here as well, so the road does not depend on Build having run first.
    DefineKeyPicture(look);
    // On a card of its own, read over whatever the scene shows behind: the caption, a step per key
    // (lit with the keys held) and the chest room at its end.
    SceneObject& road = P::Element(scene, "KeyRoad", menuView, {0.5f, 0.677f}, Centre, {900, 120});
    Transform& t = road.GetTransform();
    P::Picture(scene, "KeyRoadCard", t, Centre, Centre, {900, 120}, {0, 0}, Color(0, 0, 0, 0.4f),
               "RoundedRect:60");
    P::Label(scene, "KeyRoadCaption", t, Centre, {160, 60}, {-340, 0}, look.keysText, 40,
             look._roadStepEnabledColor);
    auto* overlay = road.AddComponent<TR_RoadToChestRoomOverlay>();
    static_cast<TR_RoadToChestRoomOverlaySettings&>(*overlay) = look;
    const int steps = content.keys._maxKeyNumber;
    // Three steps lie at -190, -40 and 110, each 130 wide with 20 between them. The chest follows
    // at 110 + 170 = 280 and ends at 365, inside the card's half width of 450; each further step
    // pushes it 150 to the right.
    auto stepX = [](int i) { return -190.0f + 150.0f * static_cast<float>(i); };
    for (int i = 0; i < steps; ++i) {
        Image& step = P::Picture(scene, "RoadStep_" + std::to_string(i), t, Centre, Centre, {130, 60},
                                 {stepX(i), 0}, look._roadStepDisabledColor, "RoundedRect:30");
        overlay->_roadStepsFill.emplace_back(&step);
        // Dark on the lit step's gold.
        Image& key = Key(scene, "Trophy", step.GetTransform(), Centre, {0, 0}, 70);
        key.color = P::Darker(look.chestColor, 0.3f);
        // Filled in the same pass as _roadStepsFill, so entry i of both lists belongs to step i.
        overlay->_trophysEnabled.emplace_back(&key);
    }
    // The last step is the chest room itself.
    Image& last = P::Picture(scene, "RoadChest", t, Centre, Centre, {170, 100}, {stepX(steps - 1) + 170, 0},
                             look._roadStepDisabledColor, "RoundedRect:20");
    P::Picture(scene, "Chest", last.GetTransform(), Centre, Centre, {120, 70}, {0, 0}, look.chestColor,
               "RoundedRect:14");
    overlay->_finalStepFill = &last;
    return *overlay;
}

namespace {
// The screens' rewarded buttons give their reward once: the button goes away with it (the ad
// controller would otherwise offer it again as soon as the next ad is ready).
template <class B> class OnceRewarded : public B {
  public:
    // The reward is given first, while the button's object is still on; switching it off comes
    // last. `this->` is needed because GameObject comes from a base that depends on the template
    // argument.
    void CollectReward() override {
        B::CollectReward();
        this->GameObject().SetActive(false);
    }
};
} // namespace

// The definition may follow its uses because they are in this same source file. A call from
// another file would find no definition to instantiate.
template <class B>
void RewardsScreens::BindRewarded(Scene& scene, Button& button, const std::string& placement) {
    RewardedButton::Attach<OnceRewarded<B>>(button, placement);
    P::RewardedMark(scene, button);
}

} // namespace ps
