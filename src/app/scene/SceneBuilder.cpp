#include "app/scene/SceneBuilder.h"

#include "app/scene/EffectKindTemplates.h"
#include "app/scene/EffectTemplates.h"
#include "app/scene/SceneLooks.h"
#include "app/scene/ServiceObjects.h"
#include "screens/MenuPanel.h"
#include "app/scene/TileTemplates.h"
#include "app/scene/TowerTemplates.h"
#include "app/ui/UiScreens.h"
#include "match/BoardManager.h"
#include "match/Controller.h"
#include "match/GameManager.h"
#include "match/IAManager.h"
#include "match/LevelManager.h"
#include "match/Player.h"
#include "match/TilesManager.h"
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
#include "presentation/Decor_Board.h"
#include "screens/VibrationManager.h"

#include <cmath>
#include <fmt/format.h>

namespace ps {
namespace {

SceneObject* Shape(Scene& scene, std::string name, Transform& parent, MeshRef mesh, MaterialRef material,
                   const Vec3& position, const Vec3& euler = Vec3(0)) {
    SceneObject* o = scene.CreateObject(std::move(name), &parent);
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalEulerAngles(euler);
    o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

SceneObject* BuildCamera(Scene& scene, const BoardContent::View& view) {
    SceneObject* o = scene.CreateObject("Main Camera");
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

// One level's dressing: the ground in the level's colour and a few props around the board.
SceneObject* BuildLevelGroup(Scene& scene, Transform& parent, const BoardContent::Level& level,
                             float halfWidth, float towerDistance) {
    SceneObject* group = scene.CreateObject("Level_" + level.name, &parent);
    Shape(scene, "Ground", group->GetTransform(), MeshFactory::Plane(60, 6),
          SceneLooks::Flat(level.name + "_Ground", level.groundColor), {0, 0, 0});
    const MaterialRef prop = SceneLooks::Flat(level.name + "_Prop", level.propColor);
    const MaterialRef trunk = SceneLooks::Flat(level.name + "_Trunk", Color::Hex(0x7A5A3A));
    // Props stand clear of the board, the paths and the towers, towards the sides and the back.
    const float x = halfWidth + 2.6f;
    const Vec3 spots[] = {{-x, 0, -1.5f},
                          {x, 0, 1.0f},
                          {-x - 1.2f, 0, 3.5f},
                          {x + 1.0f, 0, -3.5f},
                          {-x + 0.4f, 0, towerDistance + 2.5f},
                          {x - 0.6f, 0, towerDistance + 3.0f}};
    int i = 0;
    for (const Vec3& at : spots) {
        const float height = 1.2f + 0.3f * static_cast<float>(i % 3);
        SceneObject* tree = scene.CreateObject("Prop", &group->GetTransform());
        tree->GetTransform().SetLocalPosition(at);
        Shape(scene, "Trunk", tree->GetTransform(), MeshFactory::Cylinder(0.12f, 0.6f, 6), trunk,
              {0, 0.3f, 0});
        Shape(scene, "Crown", tree->GetTransform(), MeshFactory::Cone(0.6f, height, 7), prop,
              {0, 0.6f + height * 0.5f, 0});
        ++i;
    }
    return group;
}

struct BoardParts {
    SceneObject* root = nullptr;
    Decor_Board* decor = nullptr;
    SceneObject* posSpawn = nullptr;
    SceneObject* parentTiles = nullptr;
    std::vector<Ref<SceneObject>> levels;
};

BoardParts BuildBoard(Scene& scene, const BoardContent& board) {
    BoardParts parts;
    parts.root = scene.CreateObject("Board");
    parts.root->SetActive(false);
    Transform& root = parts.root->GetTransform();

    const Vec2 largest = board.LargestBoard();
    const Vec2 pitch = board.tile.sizeTile + board.spaceTiles;
    const float halfWidth = largest.x * pitch.x * 0.5f;
    const float halfDepth = largest.y * pitch.y * 0.5f;

    SceneObject* decorObject = scene.CreateObject("Decor", &root);
    Transform& decor = decorObject->GetTransform();
    for (const BoardContent::Level& level : board.levelHolder) {
        SceneObject* group = BuildLevelGroup(scene, decor, level, halfWidth, board.towerDistance);
        parts.levels.emplace_back(group);
    }
    // From the last level on the decor stays as set here: the last theme shows.
    for (std::size_t i = 0; i + 1 < parts.levels.size(); ++i)
        parts.levels[i]->SetActive(false);

    Shape(scene, "BoardBase", decor,
          MeshFactory::Box(Vec3(halfWidth * 2 + 0.6f, board.boardHeight, halfDepth * 2 + 0.6f)),
          SceneLooks::Flat("BoardBase", board.decor.boardColor), {0, board.boardHeight * 0.5f, 0});

    // Units walk from tower to tower along either side of the board.
    const float x = halfWidth + board.decor.pathMargin;
    const float z = board.towerDistance;
    const MaterialRef pathPaint = SceneLooks::Flat("Path", board.decor.pathColor);
    auto way = [&](std::string name, float side) {
        SceneObject* o = scene.CreateObject(std::move(name), &decor);
        auto* path = o->AddComponent<SplinePath>();
        path->SetWorldPoints({{side * 1.0f, 0, -z + 0.9f},
                              {side * x, 0, -z + 2.2f},
                              {side * x, 0, 0},
                              {side * x, 0, z - 2.2f},
                              {side * 1.0f, 0, z - 0.9f}});
        Shape(scene, "Track", o->GetTransform(), MeshFactory::Box(Vec3(0.7f, 0.02f, (z - 2.2f) * 2)),
              pathPaint, {side * x, 0.01f, 0});
        return path;
    };
    parts.decor = decorObject->AddComponent<Decor_Board>();
    parts.decor->right_way = way("RightWay", 1);
    parts.decor->left_way = way("LeftWay", -1);

    parts.posSpawn = scene.CreateObject("PosSpawn", &root);
    parts.posSpawn->GetTransform().SetLocalPosition({0, board.boardHeight + board.tile.thickness * 0.5f, 0});
    parts.parentTiles = scene.CreateObject("Tiles", &root);
    return parts;
}

SceneObject* Manager(Scene& scene, std::string name, Transform& parent) {
    return scene.CreateObject(std::move(name), &parent);
}

} // namespace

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

    std::vector<std::string> tileLayers = c.match.layerTile;
    for (const std::string& name : tileLayers)
        Layers::Define(name);
    const int tileLayer = Layers::Define(tileLayers.empty() ? std::string("Tile") : tileLayers.front());
    // The broken towers' stones land on the ground.
    scene.GetEngine().GetSystem<PhysicsWorld>().SetGroundPlane(true);

    std::vector<SceneObject*> roots;
    roots.push_back(BuildCamera(scene, c.board.camera));

    BoardParts board = BuildBoard(scene, c.board);
    roots.push_back(board.root);

    Player* human =
        TowerTemplates::BuildSide(scene, "PlayerTower", c.match.player, {0, 0, -c.board.towerDistance});
    Player* computer =
        TowerTemplates::BuildSide(scene, "OpponentTower", c.match.opponents, {0, 0, c.board.towerDistance});
    roots.push_back(&human->GameObject());
    roots.push_back(&computer->GameObject());

    SceneObject* managers = scene.CreateObject("Managers");
    managers->SetActive(false);
    Transform& m = managers->GetTransform();

    UiScreens::Built ui = UiScreens::Build(scene, c, *managers);
    human->lifeUI = ui.player.lifeUI;
    human->effectPreview = ui.player.effectPreview;
    computer->lifeUI = ui.opponent.lifeUI;
    computer->effectPreview = ui.opponent.effectPreview;
    roots.push_back(ui.canvas);
    ServiceObjects::Build(scene, content, *ui.canvas, ui.title->GameObject(), roots);

    managers->AddComponent<VibrationManager>();

    auto* tiles = Manager(scene, "TilesManager", m)->AddComponent<TilesManager>();
    tiles->tileBasic = TileTemplates::TileBasic(c.board, looks, tileLayer);
    tiles->tileNoEffect = TileTemplates::Effect(c.tiles.tileNoEffect, c.board, looks);
    for (const TilesContent::Entry& entry : c.tiles.listTiles) {
        TileTemplate t;
        t.scriptEffect = TileTemplates::Effect(entry.scriptEffect, c.board, looks);
        t.RatioRarety = entry.RatioRarety;
        tiles->listTiles.push_back(std::move(t));
    }
    // The kinds whose change lands later (thrown, poison, units) and ice follow tiles.json's.
    for (TileTemplate& t : EffectKindTemplates::CatalogueEntries(c.effects, c.board.tile.thickness * 0.5f))
        tiles->listTiles.push_back(std::move(t));
    tiles->matBackPlayer = looks.backPlayer;
    tiles->matBackOpponent = looks.backOpponent;
    tiles->returnTilePlayer = EffectTemplates::Burst("ReturnTilePlayer", c.tiles.returnTilePlayer);
    tiles->returnTileOpponent = EffectTemplates::Burst("ReturnTileOpponent", c.tiles.returnTileOpponent);
    tiles->avoidTiles = c.tiles.avoidTiles;

    auto* boardM = Manager(scene, "BoardManager", m)->AddComponent<BoardManager>();
    boardM->PreviewStart = c.board.PreviewStart;
    boardM->parentTiles = board.parentTiles;
    boardM->posSpawn = board.posSpawn;
    boardM->sizeBoardTutorial = c.board.sizeBoardTutorial;
    boardM->sizeBoard = c.board.sizeBoard;
    boardM->spaceTiles = c.board.spaceTiles;
    boardM->timeDiscoverStart = c.board.timeDiscoverStart;
    boardM->timeCheckScore = c.board.timeCheckScore;
    boardM->delayWrongTiles = c.board.delayWrongTiles;
    boardM->dmg = EffectTemplates::FloatingNumber(c.board.dmg);
    boardM->decor = board.decor;
    boardM->timerNextManche = c.board.timerNextManche;
    boardM->maxWaitPredictedBlow = c.board.maxWaitPredictedBlow;

    auto* game = Manager(scene, "GameManager", m)->AddComponent<GameManager>();
    game->UA = c.match.UA;
    game->layerTile = LayerMask::GetMask(tileLayers);
    game->player = human;
    game->opponents = computer;
    game->movePerPlayer = c.match.movePerPlayer;
    game->TimeTurnTutorial = c.match.TimeTurnTutorial;
    game->timeTurn = c.match.timeTurn;
    game->lifePlayersTuto = c.match.lifePlayersTuto;
    game->lifePlayers = c.match.lifePlayers;
    game->rangeGoldWin = c.match.rangeGoldWin;
    game->delayEndScreen = c.match.delayEndScreen;
    game->countStartplayerBegin = c.match.countStartplayerBegin;
    game->lvlInter = c.match.lvlInter;
    game->lvlRating = c.match.lvlRating;

    auto* ia = Manager(scene, "IAManager", m)->AddComponent<IAManager>();
    ia->listIA = c.opponent.listIA;
    ia->baseIA = c.opponent.baseIA;
    ia->listPalier = c.opponent.listPalier;
    ia->countvictoryLose = c.opponent.countvictoryLose;

    auto* levels = Manager(scene, "LevelManager", m)->AddComponent<LevelManager>();
    levels->levelHolder = board.levels;

    // The play area's press handler: presses the screens do not take turn tiles.
    Manager(scene, "Controller", m)->AddComponent<Controller>();

    roots.push_back(managers);

    // Everything is in place: each component is created now, with its content already set.
    for (SceneObject* root : roots)
        root->SetActive(true);
}

} // namespace ps
