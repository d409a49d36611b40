/*
 * Turns the content read by the constructor into a complete scene and wakes it in one pass. Build
 * sets up looks, sounds and layers first, then makes the camera, board and towers, then the
 * screens, and after those the view framing and the managers, since the later stages are given
 * pointers to objects of the earlier ones. BuildBoard returns its pieces in a BoardParts, from
 * which the layout, BoardManager and LevelManager are filled. Top-level objects are gathered in
 * `roots`, whose order is the order they are switched on in. Build changes nothing in the builder,
 * so each load can run it again.
 */
#include "app/scene/SceneBuilder.h"

#include "app/scene/AdObjects.h"
#include "app/scene/BoardBase.h"
#include "app/scene/EffectKindTemplates.h"
#include "app/scene/EffectTemplates.h"
#include "app/scene/FigureTemplates.h"
#include "app/scene/SceneLooks.h"
#include "app/scene/SceneryTemplates.h"
#include "app/scene/ServiceObjects.h"
#include "app/scene/SoundLooks.h"
#include "app/scene/TileTemplates.h"
#include "app/scene/TowerTemplates.h"
#include "app/ui/UiScreens.h"
#include "common/GameSounds.h"
#include "common/UIController.h"
#include "common/VibrationManager.h"
#include "match/BoardManager.h"
#include "match/Controller.h"
#include "match/Decor_Board.h"
#include "match/GameManager.h"
#include "match/IAManager.h"
#include "match/LevelManager.h"
#include "match/Player.h"
#include "match/TilesManager.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SplinePath.h"
#include "presentation/EffectPreview.h"
#include "presentation/GameplayLayout.h"
#include "presentation/GameplayPanel.h"
#include "presentation/LifePreview.h"
#include "presentation/ViewFraming.h"
#include "screens/MenuPanel.h"
#include "screens/TweenSetup.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ps {
namespace {

SceneObject* BuildCamera(Scene& scene, const BoardContent::View& view) {
    SceneObject* o = scene.CreateObject("Main Camera");
    // Off before the first AddComponent: a component added to an active object would wake before
    // the fields below are set.
    o->SetActive(false);
    o->tag = "MainCamera";
    o->GetTransform().SetPosition(view.position);
    o->GetTransform().LookAt(view.lookAt);
    auto* camera = o->AddComponent<Camera>();
    camera->fieldOfView = view.fieldOfView;
    camera->backgroundColor = view.backgroundColor;
    camera->farClipPlane = 200;
    // A blow on the player's tower shakes the view; a light touch, as the board must stay readable.
    auto* shake = o->AddComponent<CameraShake>();
    shake->maxOffset = Vec3(0.25f, 0.25f, 0.1f);
    shake->maxRotation = Vec3(1.5f, 1.5f, 2.5f);
    return o;
}

struct BoardParts {
    SceneObject* root = nullptr;
    Decor_Board* decor = nullptr;
    SceneObject* posSpawn = nullptr;
    SceneObject* parentTiles = nullptr;
    SceneObject* tray = nullptr;
    // One group per entry of levelHolder, in the same order. BuildBoard leaves just the last one
    // active: of three, 0 and 1 are off and 2 is on. With no levels the list is empty and nothing
    // is switched.
    std::vector<Ref<SceneObject>> levels;
};

BoardParts BuildBoard(Scene& scene, const BoardContent& board) {
    BoardParts parts;
    parts.root = scene.CreateObject("Board");
    parts.root->SetActive(false);
    Transform& root = parts.root->GetTransform();

    const Vec2 largest = board.LargestBoard();
    // From one tile's centre to the next: a tile plus one gap. Four columns of 1.0 with gaps of
    // 0.1 make a half width of 4 * 1.1 / 2 = 2.2.
    const Vec2 pitch = board.tile.sizeTile + board.spaceTiles;
    const float halfWidth = largest.x * pitch.x * 0.5f;
    const float halfDepth = largest.y * pitch.y * 0.5f;

    SceneObject* decorObject = scene.CreateObject("Decor", &root);
    Transform& decor = decorObject->GetTransform();
    SceneryTemplates::Layout layout;
    layout.boardHalfWidth = halfWidth;
    layout.boardHalfDepth = halfDepth;
    // The scenery gets the same x the roads are laid on further down, so both must keep coming
    // from this one value.
    layout.pathX = halfWidth + board.decor.pathMargin;
    layout.towerDistance = board.towerDistance;
    for (const BoardContent::Level& level : board.levelHolder) {
        SceneObject* group = SceneryTemplates::BuildLevel(scene, decor, level, layout);
        parts.levels.emplace_back(group);
    }
    // From the last level on the decor stays as set here: the last theme shows.
    for (std::size_t i = 0; i + 1 < parts.levels.size(); ++i)
        parts.levels[i]->SetActive(false);

    // The tray the tiles lie on: a wooden rim round a lighter inlay, both fitted to the round's
    // grid (one unit across, stretched by BoardBase).
    SceneObject* base = scene.CreateObject("BoardBase", &decor);
    const Color wood = board.decor.boardColor;
    // Each channel is lifted and capped at 1: 0.5 becomes 0.7, while 0.8 would give 1.09 and stays
    // at 1. The added 0.05 lightens even a black wood, which scaling alone would not.
    const Color inlayColour(std::min(wood.r * 1.3f + 0.05f, 1.0f), std::min(wood.g * 1.3f + 0.05f, 1.0f),
                            std::min(wood.b * 1.3f + 0.05f, 1.0f), 1);
    const float rimHeight = board.boardHeight;
    SceneObject* rim =
        SceneLooks::Piece(scene, "Rim", base->GetTransform(), MeshFactory::Box(Vec3(1, rimHeight, 1)),
                          SceneLooks::Flat("BoardBase", wood), {0, rimHeight * 0.5f, 0});
    // Centred on the rim's top, so 0.015 of its thickness stands above the wood; any lower and the
    // rim would hide it.
    SceneObject* inlay =
        SceneLooks::Piece(scene, "Inlay", base->GetTransform(), MeshFactory::Box(Vec3(1, 0.03f, 1)),
                          SceneLooks::Flat("BoardInlay", inlayColour), {0, rimHeight, 0});
    parts.tray = base;
    auto* fit = base->AddComponent<BoardBase>();
    // Each piece goes with its own margin round the grid. FrameTheView uses RimMargin too, so the
    // framed box follows the rim when that constant changes.
    fit->parts = {{rim, BoardBase::RimMargin}, {inlay, 0.12f}};
    fit->pitch = pitch;
    fit->spaceTiles = board.spaceTiles;
    // With no board sizes in the content, BoardBase keeps its default grid.
    if (!board.sizeBoard.empty()) fit->shownGrid = board.sizeBoard.front();

    // Units walk from tower to tower along either side of the board, on dirt roads.
    const float x = layout.pathX;
    const float z = board.towerDistance;
    const MaterialRef pathPaint = SceneLooks::Flat("Path", board.decor.pathColor);
    // Lays one road from the player's tower (-z) to the opponent's (+z); `side` is 1 or -1 and
    // mirrors x. With towerDistance 6 it leaves at z = -5.1, is fully out at the side by -3.8, and
    // comes back in from 3.8 to 5.1. The distance must stay above 2.2, or the points are no longer
    // in order along z and the road folds back on itself.
    auto way = [&](std::string name, float side) {
        SceneObject* o = scene.CreateObject(std::move(name), &decor);
        auto* path = o->AddComponent<SplinePath>();
        path->SetWorldPoints({{side * 1.0f, 0, -z + 0.9f},
                              {side * x, 0, -z + 2.2f},
                              {side * x, 0, 0},
                              {side * x, 0, z - 2.2f},
                              {side * 1.0f, 0, z - 0.9f}});
        // The mesh is made from the path, so the points must be set before this.
        SceneObject* track = scene.CreateObject("Track", &o->GetTransform());
        track->AddComponent<MeshRenderer>(SceneryTemplates::RoadMesh(*path, 0.8f), pathPaint)->castShadows =
            false;
        return path;
    };
    parts.decor = decorObject->AddComponent<Decor_Board>();
    parts.decor->right_way = way("RightWay", 1);
    parts.decor->left_way = way("LeftWay", -1);

    parts.posSpawn = scene.CreateObject("PosSpawn", &root);
    // Half a tile above the rim's top, so a tile centred here has its underside level with that
    // top.
    parts.posSpawn->GetTransform().SetLocalPosition({0, board.boardHeight + board.tile.thickness * 0.5f, 0});
    parts.parentTiles = scene.CreateObject("Tiles", &root);
    return parts;
}

// The camera frames what a player must see of the world in what the match's cards leave free:
// both towers and the air above them where the numbers rise, the figure with the tallest hat
// it may wear, and the board at its largest.
void FrameTheView(SceneObject& camera, const SceneContent& c, Player& human, Player& computer,
                  const UiScreens::Built& ui) {
    auto* framing = camera.AddComponent<ViewFraming>();
    // Assigns the settings base alone; the component's own fields, such as the margin and cards
    // set next, are not part of the copy. BoardManager, GameManager and IAManager are filled the
    // same way in Build.
    static_cast<ViewFramingSettings&>(*framing) = c.board.camera;
    framing->margin = c.screens.layout.worldMargin;
    framing->cards = ui.hudCards;
    if (ui.controller) framing->area = ui.controller->ScreenOffset;
    const BoardContent& b = c.board;
    for (Player* side : {&human, &computer}) {
        // A side without a tower model or a spell place adds nothing to the frame.
        if (SceneObject* tower = side->modelTower.Get()) framing->framed.emplace_back(tower);
        if (SceneObject* spell = side->posThrowSpell.Get()) {
            // A number faces the camera, about four characters wide, a little aside from the
            // spell's place; it has risen most of its way (OutQuad) when it fades out.
            const Vec3 from = spell->GetTransform().Position();
            const float half = b.dmg.characterSize * 1.4f;
            // 0.85 of the rise, plus half a character because the number is centred on its
            // position. With characterSize 0.5 and hauteurMoveY 2 the box is 0.7 to either side
            // and 1.7 + 0.25 = 1.95 high.
            const float top = b.dmg.hauteurMoveY * 0.85f + b.dmg.characterSize * 0.5f;
            framing->framedBoxes.emplace_back(from - Vec3(half, 0, 0.05f), from + Vec3(half, top, 0.05f));
        }
    }
    // Found by the name BuildFigure gives its root; if the two names differ, the figure silently
    // drops out of the frame.
    if (Transform* figure = human.GetTransform().Find("PlayerFigure")) {
        framing->framed.emplace_back(&figure->Object());
        const Vec3 feet = figure->Position();
        // 1.231 at scale 1 becomes about 1.97 at the figure's scale of 1.6.
        const float tall = FigureTemplates::TallestWithHat() * figure->LocalScale().y;
        framing->framedBoxes.emplace_back(feet - Vec3(0.3f, 0, 0.3f), feet + Vec3(0.3f, tall, 0.3f));
    }
    // The tray round the largest grid.
    const Vec2 pitch = b.tile.sizeTile + b.spaceTiles;
    // A row of n tiles has n - 1 gaps, so one gap is taken off before halving: four tiles of 1.0
    // with gaps of 0.1 span 4.3, half of it 2.15. The rim's margin is added after that, once on
    // each side.
    const Vec2 half = (b.LargestBoard() * pitch - b.spaceTiles) * 0.5f + Vec2(BoardBase::RimMargin);
    framing->framedBoxes.emplace_back(Vec3(-half.x, 0, -half.y),
                                      Vec3(half.x, b.boardHeight + b.tile.thickness, half.y));
}

// The parent is still switched off while Build runs, so a component added to the new object waits
// for the last loop before it wakes.
SceneObject* Manager(Scene& scene, std::string name, Transform& parent) {
    return scene.CreateObject(std::move(name), &parent);
}

} // namespace

// Read fills `errors` while `values` is being initialised, so `errors` must stay declared before
// `values` in the class; members are constructed in that order, whatever this list says.
SceneBuilder::SceneBuilder(const ContentDocument& content)
    : content(content), values(SceneContent::Read(content, errors)) {
    // A validated content has none; one that was not is built from the fallbacks.
    if (!errors.empty())
        Log::Error("{}{}", errors.front().Line(),
                   errors.size() > 1 ? fmt::format(" (and {} more problems)", errors.size() - 1)
                                     : std::string());
}

void SceneBuilder::Build(Scene& scene) const {
    const SceneContent& c = values;
    const SceneLooks looks = SceneLooks::Make(c);
    SoundLooks::Define(scene.GetEngine().GetSystem<SoundLibrary>());
    GameSounds::ApplySettings();

    std::vector<std::string> tileLayers = c.match.layerTile;
    for (const std::string& name : tileLayers)
        Layers::Define(name);
    const int tileLayer = Layers::Define(tileLayers.empty() ? std::string("Tile") : tileLayers.front());
    // The broken towers' stones land on the ground.
    scene.GetEngine().GetSystem<PhysicsWorld>().SetGroundPlane(true);

    // What the last loop switches on. A top-level object made switched off and left out of this
    // list stays off.
    std::vector<SceneObject*> roots;
    SceneObject* camera = BuildCamera(scene, c.board.camera);
    roots.push_back(camera);

    BoardParts board = BuildBoard(scene, c.board);
    roots.push_back(board.root);

    // The player stands at -Z and the opponent at +Z, the same distance from the centre; the roads
    // in BuildBoard rely on these places.
    Player* human =
        TowerTemplates::BuildSide(scene, "PlayerTower", c.match.player, {0, 0, -c.board.towerDistance});
    Player* computer =
        TowerTemplates::BuildSide(scene, "OpponentTower", c.match.opponents, {0, 0, c.board.towerDistance});
    roots.push_back(&human->GameObject());
    roots.push_back(&computer->GameObject());

    // Kept for the whole run: puts the run's tween settings back at each load, before anything
    // else of the scene wakes.
    SceneObject* tweenSetup = scene.CreateObject("TweenSetup");
    tweenSetup->SetActive(false);
    tweenSetup->AddComponent<TweenSetup>();
    // Put in front of the camera and the rest although it is made after them, since the list is
    // woken from front to back.
    roots.insert(roots.begin(), tweenSetup);

    SceneObject* managers = scene.CreateObject("Managers");
    managers->SetActive(false);
    Transform& m = managers->GetTransform();

    UiScreens::Built ui = UiScreens::Build(scene, c, *managers);
    // Needs the towers for what to frame and the built screens for the cards to keep clear of, so
    // it comes after both.
    FrameTheView(*camera, c, *human, *computer, ui);
    if (auto* layout = ui.gameplay->GameObject().AddComponent<GameplayLayout>()) {
        // The component FrameTheView has just added; fetched any earlier, there would be none to
        // find.
        layout->framing = camera->GetComponent<ViewFraming>();
        layout->board = board.tray;
        layout->boardGap = c.screens.layout.boardGap;
        layout->minScale = c.screens.layout.bannerMinScale;
    }
    // The towers are made before the screens, so their life displays and previews can only be
    // joined to them here.
    human->lifeUI = ui.player.lifeUI;
    human->effectPreview = ui.player.effectPreview;
    computer->lifeUI = ui.opponent.lifeUI;
    computer->effectPreview = ui.opponent.effectPreview;
    roots.push_back(ui.canvas);
    ServiceObjects::Build(scene, content, *ui.canvas, *ui.title->menu.Get(), roots);
    AdObjects::Build(scene, content, ui.success, roots);

    managers->AddComponent<VibrationManager>();

    auto* tiles = Manager(scene, "TilesManager", m)->AddComponent<TilesManager>();
    tiles->tileBasic = TileTemplates::TileBasic(c.board, looks, tileLayer);
    tiles->tileNoEffect = TileTemplates::Effect(c.tiles.tileNoEffect, c.board, looks);
    // Entries keep the content's order, each with its own rarity; the effect catalogue's entries
    // are appended to the same list.
    for (const TilesContent::Entry& entry : c.tiles.listTiles) {
        TileTemplate t;
        t.scriptEffect = TileTemplates::Effect(entry.scriptEffect, c.board, looks);
        t.RatioRarety = entry.RatioRarety;
        tiles->listTiles.push_back(std::move(t));
    }
    // The kinds whose change lands later (thrown, poison, units) and ice follow tiles.json's.
    for (TileTemplate& t : EffectKindTemplates::CatalogueEntries(c.effects, c.board.tile.thickness * 0.5f))
        tiles->listTiles.push_back(std::move(t));
    // The very materials held by `looks`, not copies, so a change made to one shows on whatever
    // else is drawn with it.
    tiles->matBackPlayer = looks.backPlayer;
    tiles->matBackOpponent = looks.backOpponent;
    tiles->returnTilePlayer = EffectTemplates::Burst("ReturnTilePlayer", c.tiles.returnTilePlayer);
    tiles->returnTileOpponent = EffectTemplates::Burst("ReturnTileOpponent", c.tiles.returnTileOpponent);
    tiles->avoidTiles = c.tiles.avoidTiles;

    auto* boardM = Manager(scene, "BoardManager", m)->AddComponent<BoardManager>();
    static_cast<BoardManagerSettings&>(*boardM) = c.board;
    boardM->parentTiles = board.parentTiles;
    boardM->posSpawn = board.posSpawn;
    boardM->dmg = EffectTemplates::FloatingNumber(c.board.dmg);
    boardM->decor = board.decor;

    auto* game = Manager(scene, "GameManager", m)->AddComponent<GameManager>();
    static_cast<GameManagerSettings&>(*game) = c.match;
    game->layerTile = LayerMask::GetMask(tileLayers);
    game->player = human;
    game->opponents = computer;

    auto* ia = Manager(scene, "IAManager", m)->AddComponent<IAManager>();
    static_cast<IAManagerSettings&>(*ia) = c.opponent;

    auto* levels = Manager(scene, "LevelManager", m)->AddComponent<LevelManager>();
    levels->levelHolder = board.levels;

    // The play area's press handler: presses the screens do not take turn tiles.
    Manager(scene, "Controller", m)->AddComponent<Controller>();

    // Added last, so the board, towers and canvas the managers point to are switched on before any
    // manager wakes.
    roots.push_back(managers);

    // Everything is in place: each component is created now, with its content already set.
    for (SceneObject* root : roots)
        root->SetActive(true);
}

} // namespace ps
