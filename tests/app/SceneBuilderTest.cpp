/*
 * Builds the shipped game scene in a test world and checks that its parts are present, wired to
 * each other, visible and pressable. The fixture fills the preference store, loads the scene and
 * steps one frame, so a test starts from the title screen of a returning player. From there the
 * tests go through the managers' static instances or look objects up by name, and advance time by
 * stepping the engine. Those statics and object pointers belong to the current load, so they must
 * be fetched again after a reload.
 */
#include "app/scene/SceneBuilder.h"

#include "app/ui/ConsentDialog.h"
#include "app/ui/SavingNotice.h"

#include "ads/Rewarded_X2Currency.h"
#include "effects/Arrow_Tile.h"
#include "effects/Bones_Tile.h"
#include "effects/Electric_Tile.h"
#include "effects/Fire_Tile.h"
#include "effects/Heal_Tile.h"
#include "effects/Poison_Tile.h"
#include "effects/Shield_Tile.h"
#include "effects/Spawn_Tile.h"
#include "match/BoardManager.h"
#include "match/GameManager.h"
#include "match/IAManager.h"
#include "match/LevelManager.h"
#include "match/Player.h"
#include "match/Tile.h"
#include "match/TilesManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/FakeWebBrowser.h"
#include "platform/store/DataFolder.h"
#include "platform/services/WebBrowserService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/UISystem.h"
#include "presentation/GameplayPanel.h"
#include "presentation/VS_Panel.h"
#include "screens/GameOverPanel.h"
#include "screens/LookingForGame.h"
#include "screens/MenuPanel.h"
#include "screens/SuccessPanel.h"
#include "screens/UIController.h"
#include "shop/CurrencyManager.h"
#include "support/TestWorld.h"
#include "support/WholeMatchRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ps {
namespace {

// The length of one engine step in seconds. Loops below count on it: 60 steps are one second of
// game time.
constexpr float Frame = 1.0f / 60;

// The scene of the shipped content, built and through its first frame (a normal match, not
// yet started).
struct BuiltScene : test::TestWorld {
    // It has to live as long as the scene, because a reload calls it again. Tests also read the
    // expected values from its content instead of repeating numbers that a content change would
    // make stale.
    SceneBuilder builder{test::WholeMatchRun::ShippedContent()};

    // The three values must be in the store before the load, since the scene starts from them. The
    // level defaults to 1, and the decor test passes others.
    explicit BuiltScene(int level = 1) : TestWorld(7) {
        store->SetInt("KEY_IsTutorial", 1);
        store->SetInt("GDPR_hasAsked", 1); // a returning player: the consent question is answered
        store->SetInt("LM_CurrentLevel", level);
        // The scene keeps this callback and runs it at the first load and at each reload. It
        // captures this, so the fixture must stay where it was constructed until the scene is
        // cleared.
        engine.GetScene().SetBuilder([this](Scene& scene) { builder.Build(scene); });
        engine.GetScene().Load();
        // One frame lets the new objects start. Without it the checks on the current panel and the
        // towers' life would look at a scene that is built but not yet running.
        engine.Step(Frame);
    }
    // While the world's store is still the current one.
    ~BuiltScene() { engine.GetScene().Clear(); }

    int Count(std::string_view name) {
        int count = 0;
        // Objects on their way out are left out, so a remnant of the previous load is not mistaken
        // for a duplicate in the new one.
        for (const auto& o : engine.GetScene().Objects())
            count += o->name == name && !o->IsDestroying() ? 1 : 0;
        return count;
    }
    SceneObject* Find(std::string_view name) { return engine.GetScene().Find(name); }
    // Switched on or not.
    SceneObject* FindAny(std::string_view name) {
        // Goes through the object list itself, which lets a test fetch a card or dialog that
        // starts hidden and then watch it being switched on. The first live match wins, and null
        // means there is none.
        for (const auto& o : engine.GetScene().Objects())
            if (o->name == name && !o->IsDestroying()) return o.get();
        return nullptr;
    }
};

TEST(SceneBuilder, BuildsEveryPartOnceForEachLoadAndPublishesTheManagers) {
    BuiltScene s;
    // The first pass checks the scene made by the fixture, the second the one made by a reload,
    // where a stale static or a part built twice would show.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        for (std::string_view name :
             {"Main Camera", "Board", "PlayerTower", "OpponentTower", "Canvas", "Managers"})
            EXPECT_EQ(s.Count(name), 1) << name;
        // These are assertions rather than expectations because the lines below dereference the
        // instances, and a null one would crash the whole test program.
        ASSERT_NE(GameManager::Instance, nullptr);
        ASSERT_NE(BoardManager::instance, nullptr);
        ASSERT_NE(TilesManager::instance, nullptr);
        ASSERT_NE(IAManager::instance, nullptr);
        ASSERT_NE(LevelManager::Instance, nullptr);
        ASSERT_NE(UIController::Instance, nullptr);
        EXPECT_EQ(Camera::Main(), s.Find("Main Camera")->GetComponent<Camera>());

        GameManager& game = *GameManager::Instance;
        // Comparing pointers with the towers found by name proves that the manager refers to the
        // objects of this load, not to those of the one before.
        EXPECT_EQ(game.player, s.Find("PlayerTower")->GetComponent<Player>());
        EXPECT_EQ(game.opponents, s.Find("OpponentTower")->GetComponent<Player>());
        EXPECT_TRUE(game.player->IsHuman());
        EXPECT_TRUE(game.opponents->IsComputer());
        EXPECT_EQ(game.player->maxLife, 80); // set up by the controller from the content
        EXPECT_TRUE(game.player->lifeUI && game.player->effectPreview);
        EXPECT_TRUE(game.opponents->lifeUI && game.opponents->effectPreview);
        EXPECT_TRUE(game.layerTile.Contains(Layers::NameToLayer("Tile")));
        EXPECT_EQ(TilesManager::instance->CountUniqueTiles() >= 3, true);

        UIController& ui = *UIController::Instance;
        for (UIPanelName name : {UIPanelName::TITLE_SCREEN, UIPanelName::GAMEPLAY, UIPanelName::LEVEL_SUCCESS,
                                 UIPanelName::GAME_OVER})
            EXPECT_NE(ui.GetRegisteredPanel(name), nullptr) << UIPanelNameText(name);
        // The cast also checks the panel's class: a plain panel registered under this name would
        // give null and stop the test here.
        auto* gameplay = dynamic_cast<GameplayPanel*>(ui.GetRegisteredPanel(UIPanelName::GAMEPLAY));
        ASSERT_NE(gameplay, nullptr);
        EXPECT_TRUE(gameplay->playerUI && gameplay->opponentUI && gameplay->parentTurnPlayer &&
                    gameplay->parentTurnOpponent && gameplay->parentInfoManche && gameplay->textInfoManche &&
                    gameplay->textInfoMancheMultiplicateur && gameplay->parentMultiplicateur &&
                    gameplay->timerObj && gameplay->imageTimer && gameplay->text && gameplay->waringImage &&
                    gameplay->multiplicateur && gameplay->transMultiplicateur && gameplay->parentTuto &&
                    gameplay->text1 && gameplay->text2 && gameplay->text3 && gameplay->parentTutoWarning);
        EXPECT_EQ(ui.CurrentPanel(), ui.GetRegisteredPanel(UIPanelName::TITLE_SCREEN));
        // The real screens: the title with its matchmaking view and the intro it starts, the two
        // result screens, the gold display and its manager with the success screen's pending line.
        auto* title = dynamic_cast<MenuPanel*>(ui.GetRegisteredPanel(UIPanelName::TITLE_SCREEN));
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->looking && title->looking->VSPanel && title->playerInfo && title->menu);
        EXPECT_NE(dynamic_cast<GameOverPanel*>(ui.GetRegisteredPanel(UIPanelName::GAME_OVER)), nullptr);
        ASSERT_NE(CurrencyManager::Instance, nullptr);
        EXPECT_EQ(CurrencyManager::Instance->currencyDisplayerPannel.Get(), s.Find("GoldDisplay"));
        // Exactly one, after the reload too. An entry left from the earlier load beside the new
        // one would make it 2.
        EXPECT_EQ(CurrencyManager::Instance->TMPCurrencyText.size(), 1u);
        // The managers kept for the whole run are there once, not once per load.
        for (std::string_view name : {"PlayButton", "NameField", "CollectButton", "ContinueButton", "TweenSetup",
                                      "GDPRManager", "SocialManager"})
            EXPECT_EQ(s.Count(name), 1) << name;
        // The double button is the rewarded ad's.
        auto* success = dynamic_cast<SuccessPanel*>(ui.GetRegisteredPanel(UIPanelName::LEVEL_SUCCESS));
        ASSERT_TRUE(success && success->CollectButtonDouble);
        EXPECT_EQ(success->CollectButtonDouble->name, "CollectButtonDouble");
        EXPECT_TRUE(success->CollectButtonDouble->ActiveSelf());
        EXPECT_NE(success->CollectButtonDouble->GetComponent<Rewarded_X2Currency>(), nullptr);
        // The consent dialog lies above everything (the canvas's last child), the intro above
        // every screen, right under the dialog.
        const Transform& canvas = s.Find("Canvas")->GetTransform();
        // The two lookups below use the last and the next to last child, so with fewer than two
        // children the index would fall out of range.
        ASSERT_GE(canvas.ChildCount(), 2);
        EXPECT_EQ(canvas.GetChild(canvas.ChildCount() - 1)->Object().name, "UI_GDPR");
        const Transform* introLayer = canvas.GetChild(canvas.ChildCount() - 2);
        // The intro is not itself a child of the canvas. It is the first child of a layer, and
        // that layer's place among the canvas's children decides what is drawn over what.
        EXPECT_EQ(&title->looking->VSPanel->GetTransform(), introLayer->GetChild(0));

        s.engine.GetScene().RequestReload();
        s.engine.Step(Frame); // the reload, at the end of this frame
        s.engine.Step(Frame); // the new scene's first frame
    }
    // The fixture's own load and the reload at the end of each of the two passes make three. The
    // third scene is built but only counted.
    EXPECT_EQ(s.engine.GetScene().LoadCount(), 3);
}

// Whether the segment from a to b passes through the box.
bool SegmentMeets(const Vec3& a, const Vec3& b, const Bounds& box) {
    // The part of the segment still inside the box on the axes seen so far, as fractions of the
    // way from a to b. Starting with 0 to 1 keeps out boxes behind a or beyond b.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = b[axis] - a[axis];
        // The segment hardly moves along this axis, so dividing by d would give huge or undefined
        // fractions. The start alone decides: outside the box's range here means no meeting,
        // inside means this axis sets no limit.
        if (std::abs(d) < 1e-6f) {
            if (a[axis] < box.min[axis] || a[axis] > box.max[axis]) return false;
            continue;
        }
        // Where the line crosses the two faces on this axis. Going down from y 10 to y 0 past a
        // box from y 2 to y 4 gives t0 = 0.8 and t1 = 0.6. They are swapped, and the segment is
        // inside from 0.6 to 0.8.
        float t0 = (box.min[axis] - a[axis]) / d, t1 = (box.max[axis] - a[axis]) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // The ranges of two axes no longer overlap, so the segment is never inside on both at
        // once. Equal values still count as a meeting, so a segment that just touches the box is a
        // hit.
        if (enter > leave) return false;
    }
    return true;
}

// The boxes around every part of both intact towers.
std::vector<Bounds> TowerBoxes() {
    // The boxes are copies of the bounds at the time of the call and do not follow a tower that
    // moves later.
    std::vector<Bounds> boxes;
    for (Player* side : {GameManager::Instance->player, GameManager::Instance->opponents})
        for (MeshRenderer* part : side->modelTower->GetComponentsInChildren<MeshRenderer>())
            boxes.push_back(part->WorldBounds());
    return boxes;
}

// Lays out a round of that size as the board does and slides its tiles in.
void LayOut(BuiltScene& s, Vec2 size) {
    BoardManager& board = *BoardManager::instance;
    board.CancelInvoke(); // the previous layout's round goes no further
    // With a list of one size and currentManche back at 1, each layout starts from the same state
    // whatever size was laid out before it.
    board.sizeBoard = {size};
    board.currentManche = 1;
    board.InitBoard();
    const int tiles = static_cast<int>(size.x * size.y);
    // Allows a tenth of a second for each tile and 0.6 seconds more for the last ones to settle. A
    // board of 3 by 4 tiles gets 1.8 seconds, about 108 frames. Stopping earlier would measure
    // tiles that are still sliding.
    const int frames = static_cast<int>((0.1f * static_cast<float>(tiles) + 0.6f) / Frame);
    for (int i = 0; i < frames; ++i)
        s.engine.Step(Frame);
}

TEST(SceneBuilder, EveryTileOfEveryBoardIsOnTheScreenAndTheCameraRayThroughItMeetsIt) {
    BuiltScene s;
    // The press checks below must meet the screen that is up during play. After the build the
    // title screen is the current one.
    UIController::Instance->ShowPanelInstantly(UIPanelName::GAMEPLAY);
    const SceneContent& content = s.builder.Content();
    // Taken from the content and not from the board manager, whose own list LayOut overwrites. It
    // is a copy because the tutorial's sizes are added to it.
    std::vector<Vec2> sizes = content.board.sizeBoard;
    sizes.insert(sizes.end(), content.board.sizeBoardTutorial.begin(), content.board.sizeBoardTutorial.end());
    Camera& camera = *Camera::Main();
    UISystem& ui = s.engine.GetSystem<UISystem>();
    // Measured once for all sizes, since laying out a board leaves the towers as they are.
    const std::vector<Bounds> towers = TowerBoxes();
    // Both towers show whole, between the badges.
    for (Player* side : {GameManager::Instance->player, GameManager::Instance->opponents}) {
        const Vec3 top = camera.WorldToScreenPoint(side->posThrowSpell->GetTransform().Position());
        EXPECT_GT(top.y, Screen::Height() * 0.12f) << side->GameObject().name;
        EXPECT_LT(top.y, Screen::Height() * 0.9f) << side->GameObject().name;
    }
    for (Vec2 size : sizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.x)) + " x " +
                     std::to_string(static_cast<int>(size.y)));
        LayOut(s, size);
        BoardManager& board = *BoardManager::instance;
        ASSERT_EQ(board.listTiles.size(), static_cast<std::size_t>(size.x * size.y));
        for (Tile* tile : board.listTiles) {
            const Vec3 centre = tile->model->GetTransform().Position();
            // x and y are pixels and z is the depth before the camera. The depth is checked first
            // because a point behind the camera could still give x and y that look right.
            const Vec3 pixel = camera.WorldToScreenPoint(centre);
            // On the screen, clear of its edges by a fingertip and of the sides' badges at the
            // top and the bottom, and in full view: no tower stands between it and the camera.
            EXPECT_GT(pixel.z, 0);
            EXPECT_GT(pixel.x, 40);
            EXPECT_LT(pixel.x, Screen::Width() - 40);
            EXPECT_GT(pixel.y, Screen::Height() * 0.15f);
            EXPECT_LT(pixel.y, Screen::Height() * 0.85f);
            // The middle of the tile's upper surface, half a thickness above its centre. The line
            // of sight has to end there, as that is the side the player looks at.
            const Vec3 face = centre + Vec3(0, content.board.tile.thickness * 0.5f, 0);
            for (const Bounds& tower : towers)
                EXPECT_FALSE(SegmentMeets(camera.GetTransform().Position(), face, tower))
                    << "a tower hides the tile at " << tile->indexXY.x << ", " << tile->indexXY.y;
            // No part of the gameplay screen takes the press, and the ray meets this very tile.
            EXPECT_EQ(ui.HitTest({pixel.x, pixel.y}), nullptr);
            const Ray ray = camera.ScreenPointToRay({pixel.x, pixel.y});
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(ray.Origin(), ray.Direction(), hit, Physics::Infinity,
                                         GameManager::Instance->layerTile));
            // The collider sits on the tile's model, so the tile is looked up among the hit
            // object's parents. Comparing with this tile also catches a neighbour that lies in
            // front of it on the ray.
            EXPECT_EQ(hit.object->GetComponentInParent<Tile>(), tile);
        }
    }
}

// "Learn more" with no browser to show the page: the dialog says so under its card, with the
// page's address, whether the browser refused at once or only after it was started.
TEST(SceneBuilder, TheConsentDialogSaysWhenNoBrowserCouldShowThePrivacyPolicy) {
    // Failed is the refusal at once. Opening starts well and is turned into a failure one frame
    // later, so both ways to the note are taken.
    for (const IWebBrowser::Outcome outcome : {IWebBrowser::Outcome::Failed, IWebBrowser::Outcome::Opening}) {
        FakeWebBrowser browser;
        browser.outcome = outcome;
        // The fake browser and its scope are declared before the scene and so are destroyed after
        // it. The dialog never outlives the browser it asks.
        const WebBrowserService::Scope scope{browser};
        BuiltScene s;
        SceneObject* note = s.FindAny("BrowserNote");
        ASSERT_NE(note, nullptr);
        EXPECT_FALSE(note->ActiveSelf());
        // The fixture stored the question as answered, so the dialog has to be switched on by hand
        // before its button is used.
        s.FindAny("UI_GDPR")->SetActive(true); // the question asked again
        s.FindAny(ConsentDialog::LearnMoreButtonName)->GetComponent<Button>()->onClick.Invoke();
        s.engine.Step(Frame);
        ASSERT_EQ(browser.opened.size(), 1u);
        if (outcome == IWebBrowser::Outcome::Opening) {
            EXPECT_FALSE(note->ActiveSelf()) << "nothing to say while the browser starts";
            // Changes the answer the dialog gets when it asks again on the next frame, as the
            // click itself is already over.
            browser.last = IWebBrowser::Outcome::Failed; // it found nothing to show the page with
            s.engine.Step(Frame);
        }
        EXPECT_TRUE(note->ActiveSelf());
        // The address is compared with the one the browser was given, so the test holds when the
        // policy's page moves.
        EXPECT_NE(note->GetComponent<Text>()->text.find(browser.opened[0]), std::string::npos)
            << note->GetComponent<Text>()->text;
    }
}

// A data folder that takes no files (one of the system's, refused even to root): a card at the
// top of the screen says progress is not being saved, for a few seconds, once a run.
TEST(SceneBuilder, AnUnwritableDataFolderIsSaidOnScreenOnceARun) {
    std::optional<DataFolder> folder = DataFolder::Open("/proc/self");
    ASSERT_TRUE(folder);
    ASSERT_FALSE(folder->Writable());
    // Only a pointer to the local folder is handed over, so it has to be reset to null before this
    // function ends.
    DataFolder::SetCurrent(&*folder);
    // Whether the notice was given is remembered beyond a single scene. Clearing it first makes
    // the result independent of tests that ran earlier in the same process.
    SavingNotice::ForgetSaid();
    {
        BuiltScene s;
        SceneObject* card = s.FindAny("NotSavedCard");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->ActiveInHierarchy());
        EXPECT_NE(card->GetComponentInChildren<Text>()->text.find("not being saved"), std::string::npos);
        // Nine seconds of game time.
        for (int i = 0; i < 9 * 60; ++i)
            s.engine.Step(Frame);
        EXPECT_FALSE(card->ActiveSelf()) << "gone after a few seconds";
        s.engine.GetScene().RequestReload();
        s.engine.Step(Frame);
        s.engine.Step(Frame);
        // The card is looked up again because the pointer from before the reload belongs to a
        // scene that is gone.
        EXPECT_FALSE(s.FindAny("NotSavedCard")->ActiveSelf()) << "said once, not at every game";
    }
    DataFolder::SetCurrent(nullptr);
    // Forgotten once more so that the last check means something: the card must now stay hidden
    // because no folder is set, not because the notice was already given.
    SavingNotice::ForgetSaid();
    BuiltScene kept; // a store in memory only is the tests' own choice, not a folder refusing files
    EXPECT_FALSE(kept.FindAny("NotSavedCard")->ActiveSelf());
}

TEST(SceneBuilder, TheTileTemplateIsASlabOfThreeSlotsWithAColliderOnTheTileLayer) {
    BuiltScene s;
    const BoardContent::TileLook& look = s.builder.Content().board.tile;
    TilesManager& tiles = *TilesManager::instance;
    // Picked from the kinds in this match, since the controller's draw leaves some out and a fixed
    // kind could be one of them.
    const typeTiles kind = tiles.KindsTakingPart().front();
    Tile* tile = tiles.SpawnTile(kind, {0, 1, 0}, nullptr);
    ASSERT_NE(tile, nullptr);
    const int tileLayer = Layers::NameToLayer("Tile");
    SceneObject* model = tile->model.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform().Parent(), &tile->GetTransform());
    EXPECT_EQ(model->Layer(), tileLayer);
    auto* collider = model->GetComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // The tile lies flat, so the second number of its two-dimensional size becomes the depth along
    // z, and the thickness is the height along y.
    EXPECT_EQ(collider->size, Vec3(look.sizeTile.x, look.thickness, look.sizeTile.y));
    EXPECT_EQ(tile->sizeTile, look.sizeTile);
    EXPECT_FLOAT_EQ(tile->speedTurn, look.speedTurn);
    EXPECT_EQ(tile->indexBackMat, look.indexBackMat);
    EXPECT_TRUE(static_cast<bool>(tile->tutoParticules));

    // Slots: body, back (the side to play's colour), face (the kind's).
    MeshRenderer* renderer = tile->tilesRenderer.Get();
    ASSERT_EQ(renderer, model->GetComponent<MeshRenderer>());
    ASSERT_EQ(renderer->MaterialCount(), 3);
    const TilesContent& content = s.builder.Content().tiles;
    for (const TilesContent::Entry& entry : content.listTiles) {
        if (entry.scriptEffect.type == kind) {
            EXPECT_EQ(renderer->GetMaterial(2)->color, entry.scriptEffect.matEffect);
        }
    }
    // False asks for the opponent's colour, which must land on slot 1, the back, and nowhere on
    // the face checked above.
    tile->SetColor(false);
    EXPECT_EQ(renderer->GetMaterial(1)->color, content.matBackOpponent);
    // The face is the slab's top: up when the tile lies face up (turn angle 0).
    const Mesh& mesh = *renderer->GetMesh();
    ASSERT_EQ(mesh.SubMeshCount(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        const SubMesh run = mesh.GetSubMesh(slot);
        ASSERT_GT(run.indexCount, 0u);
        // The first index of the slot's run leads to one vertex, whose normal stands for the slot:
        // up for the face, down for the back. For the body only y is checked, so it may be any of
        // the slab's sides.
        const Vec3 n = mesh.normals[mesh.indices[run.indexStart]];
        const float expectedY = slot == 2 ? 1.0f : slot == 1 ? -1.0f : 0.0f;
        EXPECT_NEAR(n.y, expectedY, 1e-5) << "slot " << slot;
    }
}

TEST(SceneBuilder, EachKindPlaysTheEffectItsContentNames) {
    BuiltScene s;
    TilesManager& tiles = *TilesManager::instance;
    for (const TilesContent::Entry& entry : s.builder.Content().tiles.listTiles) {
        const TilesContent::Effect& e = entry.scriptEffect;
        SCOPED_TRACE(std::string(EnumName(e.type)));
        if (tiles.IsAvoid(e.type)) continue; // left out of this match by the controller's draw
        Tile* tile = tiles.SpawnTile(e.type, {0, 1, 0}, nullptr);
        ASSERT_NE(tile, nullptr);
        TileEffect* effect = tile->effect.Get();
        ASSERT_NE(effect, nullptr);
        // Being a child of the model, the effect and its emblem move along with the slab.
        EXPECT_EQ(effect->GetTransform().Parent(), &tile->model->GetTransform());
        EXPECT_EQ(effect->type, e.type);
        EXPECT_EQ(effect->target, e.target);
        EXPECT_EQ(effect->amountToEdit, e.amountToEdit);
        EXPECT_EQ(effect->directDMG, e.directDMG);
        EXPECT_EQ(effect->spriteEffect, e.spriteEffect);
        EXPECT_GT(effect->GetTransform().ChildCount(), 0); // the emblem
        switch (e.effectClass) {
        case TilesContent::EffectClass::Bones_Tile:
            ASSERT_NE(dynamic_cast<Bones_Tile*>(effect), nullptr);
            // The static cast is reached only with the right class, because a failed assertion on
            // the line before leaves the test. The other cases rely on the same order.
            EXPECT_TRUE(static_cast<bool>(static_cast<Bones_Tile*>(effect)->effectDmg));
            break;
        case TilesContent::EffectClass::Heal_Tile:
            ASSERT_NE(dynamic_cast<Heal_Tile*>(effect), nullptr);
            EXPECT_TRUE(static_cast<bool>(static_cast<Heal_Tile*>(effect)->healParticules));
            break;
        case TilesContent::EffectClass::Shield_Tile:
            ASSERT_NE(dynamic_cast<Shield_Tile*>(effect), nullptr);
            EXPECT_TRUE(static_cast<bool>(static_cast<Shield_Tile*>(effect)->shield));
            break;
        case TilesContent::EffectClass::NoEffect_Tile:
            break;
        }
    }

    // effects.json's kinds follow tiles.json's in the catalogue, each on the class it names.
    const SceneContent& content = s.builder.Content();
    // Stops the test before the offset below could run past the end of the list. With 6 kinds in
    // tiles.json, the first kind of effects.json would be entry 6.
    ASSERT_EQ(tiles.listTiles.size(), content.tiles.listTiles.size() + content.effects.kinds.size());
    for (std::size_t i = 0; i < content.effects.kinds.size(); ++i) {
        const EffectsContent::Kind& k = content.effects.kinds[i];
        SCOPED_TRACE(std::string(EnumName(k.type)));
        const TileTemplate& entry = tiles.listTiles[content.tiles.listTiles.size() + i];
        EXPECT_EQ(entry.RatioRarety, k.RatioRarety);
        ASSERT_TRUE(entry.sample);
        // This is the catalogue's sample and not a spawned tile, so kinds left out of this match
        // are checked as well.
        TileEffect* effect = entry.sample.Get();
        EXPECT_EQ(effect->type, k.type);
        EXPECT_EQ(effect->target, k.target);
        EXPECT_EQ(effect->amountToEdit, k.amountToEdit);
        EXPECT_EQ(effect->directDMG, k.directDMG);
        // For a kind left out of the match both sides are null and the check passes trivially. For
        // the others the lookup by kind must return this very sample.
        EXPECT_EQ(tiles.IsAvoid(k.type) ? nullptr : tiles.GetTile(k.type),
                  tiles.IsAvoid(k.type) ? nullptr : effect);
        switch (k.effectClass) {
        case EffectsContent::EffectClass::Fire_Tile:
            EXPECT_NE(dynamic_cast<Fire_Tile*>(effect), nullptr);
            break;
        case EffectsContent::EffectClass::Electric_Tile:
            EXPECT_NE(dynamic_cast<Electric_Tile*>(effect), nullptr);
            break;
        case EffectsContent::EffectClass::Arrow_Tile:
            EXPECT_NE(dynamic_cast<Arrow_Tile*>(effect), nullptr);
            break;
        case EffectsContent::EffectClass::Poison_Tile:
            EXPECT_NE(dynamic_cast<Poison_Tile*>(effect), nullptr);
            break;
        case EffectsContent::EffectClass::Spawn_Tile:
            EXPECT_NE(dynamic_cast<Spawn_Tile*>(effect), nullptr);
            break;
        }
    }
}

TEST(SceneBuilder, EachLevelShowsItsDecorAndLaterLevelsKeepTheLastOne) {
    // Pairs of a level and the index of the group it shows. Levels 1 to 4 show groups 0 to 3, and
    // level 9 stays at group 3, the last.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 3}};
    for (const auto& [level, shown] : cases) {
        SCOPED_TRACE(level);
        // A new world for each case, because the level is read from the store when the scene
        // starts.
        BuiltScene s(level);
        const std::vector<Ref<SceneObject>>& groups = LevelManager::Instance->levelHolder;
        ASSERT_EQ(groups.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(groups[i]->ActiveSelf(), i == shown) << "group " << i;
    }
}

TEST(SceneBuilder, ATowersStonesWaitWithoutGravityAndTouchNothingUntilTheCollapse) {
    BuiltScene s;
    for (Player* side : {GameManager::Instance->player, GameManager::Instance->opponents}) {
        SCOPED_TRACE(side->GameObject().name);
        EXPECT_TRUE(side->modelTower->ActiveSelf());
        EXPECT_FALSE(side->modelTowerFracture->ActiveSelf());
        EXPECT_GT(side->posThrowSpell->GetTransform().Position().y, 2.5f);
        // An empty or nearly empty list would let the loops below pass without testing anything.
        ASSERT_GT(side->rigdFractureTower.size(), 10u);
        // Shown but still held: no stone moves, so none overlaps another.
        side->modelTowerFracture->SetActive(true);
        std::vector<Vec3> before;
        // Positions are kept in the order of the stones' list, so the same index finds the same
        // stone after the wait.
        for (const Ref<Rigidbody>& stone : side->rigdFractureTower) {
            EXPECT_FALSE(stone->useGravity);
            before.push_back(stone->GetTransform().Position());
        }
        for (int i = 0; i < 60; ++i)
            s.engine.Step(Frame);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Vec3 moved = side->rigdFractureTower[i]->GetTransform().Position() - before[i];
            // After one second of physics a stone may be off by a thousandth of a unit at most.
            // Stones that overlapped would have been pushed apart by more, even without gravity.
            EXPECT_LT(glm::length(moved), 1e-3f) << "stone " << i;
        }
    }
}

} // namespace
} // namespace ps
