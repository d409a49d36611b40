#pragma once
// Small pictures drawn from code: the game's icons (a flame, a bolt, an arrow...) and the
// patterns of its tiles, painted from signed distances so their edges are smooth at any size.
// No picture file is read or shipped: a recipe names the drawing and its colours, and the
// renderer paints it the first time something shows it (SpriteLibrary names the recipes).
#include "platform/core/MathTypes.h"
#include "platform/render/gl/PngFile.h"

#include <optional>
#include <string_view>

namespace ps {

class ProceduralPicture {
  public:
    enum class Drawing {
        None, // only the ground and the frame
        Flame,
        Bolt,
        Arrow,
        Drop,
        Heart,
        Shield,
        Skull,
        Snowflake,
        Sword,
        Bone,
        Helmet,
        Star,
        Dot,
        Diamond, // the tiles' backs
        Play,    // a disc with a play sign cut out: the mark of a button that plays an ad
        Key,     // the treasure keys
        // Hats, for the shop's pictures of them.
        Cone,
        WizardHat,
        TopHat,
        Crown,
        Cap,
    };

    struct Recipe {
        Drawing drawing = Drawing::None;
        Color ink = Color::White();    // the drawing
        Color ground = Color::Clear(); // around it
        Color outline =
            Color(0, 0, 0, 0.35f); // a thin rim round the drawing, so white reads on light grounds
        float inkScale = 1.0f;     // the drawing's size, 1 = the whole square
        // A ring inset from the edge, laid over the ground (tile faces and backs).
        Color frame = Color::Clear();
        // A band all round the square's edge, `edgeWidth` wide, with rounded inner corners: the
        // border of a tile's face, drawn in its darker colour.
        Color edge = Color::Clear();
        float edgeWidth = 0.1f;
        // Laid over the material's colour by its alpha, instead of multiplying it (tile faces).
        bool overlay = false;
        int size = 128; // pixels a side
        bool operator==(const Recipe&) const = default;
    };

    ProceduralPicture() = delete;

    static PngImage Paint(const Recipe& recipe);
    // How far (in the unit square, negative inside) a point lies from the drawing's edge;
    // y runs down like picture rows.
    static float Distance(Drawing drawing, Vec2 point);

    static std::string_view Name(Drawing drawing);
    static std::optional<Drawing> FromName(std::string_view name);
};

} // namespace ps
