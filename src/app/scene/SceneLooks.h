#pragma once
// The materials and pictures of one scene build, made once from the content and shared by the
// templates (every tile shows the same body and backs; each kind the same face).
//
// Pictures are procedural and named in the engine's sprite library: each kind's icon under its
// content name (icon_fire...) for the UI, the same drawing on the kind's tile face ("Face:" +
// the icon's name: white, inside a band of the kind's border colour), and the pattern of the
// tiles' backs.
#include "app/content/SceneContent.h"
#include "match/typeTiles.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ProceduralPicture.h"

#include <map>
#include <string>
#include <string_view>

namespace ps {

class Scene;
class SceneObject;
class SpriteLibrary;
class Transform;

struct SceneLooks {
    MaterialRef tileBody;
    MaterialRef backPlayer;
    MaterialRef backOpponent;
    // Face and border of each kind (NoEffect: the blank effect's).
    std::map<typeTiles, MaterialRef> face;
    std::map<typeTiles, MaterialRef> border;

    // Names the pictures in the current engine's sprite library (when there is an engine).
    static SceneLooks Make(const SceneContent& content);
    // An opaque (or, with alpha below 1, see-through) material of that colour.
    static MaterialRef Flat(std::string name, const Color& color);
    // One drawn piece of a model: a child of `parent` showing `mesh` in `material`, placed and
    // turned (Euler degrees) in its parent's space.
    static SceneObject* Piece(Scene& scene, std::string name, Transform& parent, MeshRef mesh,
                              MaterialRef material, const Vec3& position, const Vec3& euler = Vec3(0));
    // A kind's face: its colour, with its icon painted on when the icon has a drawing (and
    // the face's picture named in the current engine's library).
    static MaterialRef Face(std::string name, const Color& color, const Color& border,
                            std::string_view sprite);

    // The drawing of an icon's content name; None for names without one (the blank kind).
    static ProceduralPicture::Drawing IconDrawing(std::string_view sprite);
    static std::string FacePicture(std::string_view sprite);
    static constexpr std::string_view BackPicture = "TileBack";
    static void DefinePictures(SpriteLibrary& library);
    // The game's icon (the desktop's and the installer's), `size` pixels a side: a fire tile
    // turned face up, the first spell a player meets.
    static ProceduralPicture::Recipe AppIcon(int size);
};

} // namespace ps
