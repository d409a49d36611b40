#include "app/scene/SceneLooks.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteLibrary.h"

namespace ps {
namespace {

using Drawing = ProceduralPicture::Drawing;

// Which picture tells each kind at a glance. Poison is the skull (what poison means on every
// bottle) and bones the bone; the light unit carries a sword, the heavy one a helmet.
struct Icon {
    std::string_view sprite;
    Drawing drawing;
};
constexpr Icon Icons[] = {
    {"icon_fire", Drawing::Flame},    {"icon_electric", Drawing::Bolt}, {"icon_arrow", Drawing::Arrow},
    {"icon_ice", Drawing::Snowflake}, {"icon_poison", Drawing::Skull},  {"icon_unit_1", Drawing::Sword},
    {"icon_unit_2", Drawing::Helmet}, {"icon_bones", Drawing::Bone},    {"icon_heal", Drawing::Heart},
    {"icon_shield", Drawing::Shield},
};

ProceduralPicture::Recipe UiIcon(Drawing drawing) {
    ProceduralPicture::Recipe r;
    r.drawing = drawing;
    r.inkScale = 0.9f;
    return r;
}

// The kind's colour framed by its darker border, the icon in white on it: the face reads as a
// card at a glance, and the icon's rim in the border colour keeps its edge on the light faces
// (yellow, sky blue) as well as on the dark ones.
ProceduralPicture::Recipe FaceIcon(Drawing drawing, const Color& border) {
    ProceduralPicture::Recipe r;
    r.drawing = drawing;
    r.ink = Color::White();
    r.inkScale = 0.7f;
    r.outline = Color(border.r * 0.8f, border.g * 0.8f, border.b * 0.8f, 0.85f);
    r.edge = Color(border.r, border.g, border.b, 1);
    r.edgeWidth = 0.09f;
    r.overlay = true;
    return r;
}

// The side's colour with a lighter ring and diamond: a card back, the same for every tile.
ProceduralPicture::Recipe Back() {
    ProceduralPicture::Recipe r;
    r.drawing = Drawing::Diamond;
    r.ink = Color(1, 1, 1, 0.32f);
    r.outline = Color::Clear();
    r.frame = Color(1, 1, 1, 0.4f);
    r.inkScale = 0.8f;
    r.overlay = true;
    return r;
}

} // namespace

SceneObject* SceneLooks::Piece(Scene& scene, std::string name, Transform& parent, MeshRef mesh,
                               MaterialRef material, const Vec3& position, const Vec3& euler) {
    SceneObject* o = scene.CreateObject(std::move(name), &parent);
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalEulerAngles(euler);
    o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

MaterialRef SceneLooks::Flat(std::string name, const Color& color) {
    MaterialRef m = Material::Create(std::move(name), color);
    m->transparent = color.a < 1.0f;
    return m;
}

ProceduralPicture::Drawing SceneLooks::IconDrawing(std::string_view sprite) {
    for (const Icon& icon : Icons)
        if (icon.sprite == sprite) return icon.drawing;
    return Drawing::None;
}

std::string SceneLooks::FacePicture(std::string_view sprite) {
    return "Face:" + std::string(sprite);
}

MaterialRef SceneLooks::Face(std::string name, const Color& color, const Color& border,
                             std::string_view sprite) {
    MaterialRef m = Flat(std::move(name), color);
    const Drawing drawing = IconDrawing(sprite);
    if (drawing == Drawing::None) return m;
    m->textureName = FacePicture(sprite);
    if (Engine* engine = Engine::TryCurrent())
        engine->GetSystem<SpriteLibrary>().Define(m->textureName, FaceIcon(drawing, border));
    return m;
}

void SceneLooks::DefinePictures(SpriteLibrary& library) {
    for (const Icon& icon : Icons)
        library.Define(std::string(icon.sprite), UiIcon(icon.drawing));
    library.Define(std::string(BackPicture), Back());
    // Plain shapes the screens tint (ScreenParts::Coin's star, the rewarded buttons' play sign).
    for (const Drawing drawing : {Drawing::Star, Drawing::Play}) {
        ProceduralPicture::Recipe plain;
        plain.drawing = drawing;
        plain.outline = Color::Clear();
        library.Define(std::string(ProceduralPicture::Name(drawing)), plain);
    }
}

ProceduralPicture::Recipe SceneLooks::AppIcon(int size) {
    const Color fire(0xEE / 255.0f, 0x5A / 255.0f, 0x2F / 255.0f, 1);
    const Color border(0xB2 / 255.0f, 0x3A / 255.0f, 0x18 / 255.0f, 1);
    ProceduralPicture::Recipe r = FaceIcon(Drawing::Flame, border);
    r.ground = fire;
    r.overlay = false;
    // The small sizes keep a bolder emblem and border, so a 16-pixel icon still reads as a flame.
    r.inkScale = size < 32 ? 0.8f : 0.7f;
    r.edgeWidth = size < 32 ? 0.14f : 0.09f;
    r.size = size;
    return r;
}

SceneLooks SceneLooks::Make(const SceneContent& content) {
    if (Engine* engine = Engine::TryCurrent()) DefinePictures(engine->GetSystem<SpriteLibrary>());
    SceneLooks looks;
    looks.tileBody = Flat("TileBody", content.board.tile.bodyColor);
    looks.backPlayer = Flat("TileBackPlayer", content.tiles.matBackPlayer);
    looks.backOpponent = Flat("TileBackOpponent", content.tiles.matBackOpponent);
    looks.backPlayer->textureName = looks.backOpponent->textureName = std::string(BackPicture);
    auto add = [&](const TilesContent::Effect& e) {
        const std::string kind(EnumName(e.type));
        looks.face[e.type] = Face("Face_" + kind, e.matEffect, e.matEffectBorder, e.spriteEffect);
        looks.border[e.type] = Flat("Border_" + kind, e.matEffectBorder);
    };
    for (const TilesContent::Entry& entry : content.tiles.listTiles)
        if (!looks.face.count(entry.scriptEffect.type)) add(entry.scriptEffect);
    add(content.tiles.tileNoEffect);
    return looks;
}

} // namespace ps
