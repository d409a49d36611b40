#pragma once
// The renderer's shader bodies (ShaderSource adds the version lines). Vertex input locations are
// fixed here and used by the passes that feed them.
#include <string>
#include <string_view>

namespace ps {

class GlShaders {
  public:
    // Lit meshes, one instance per object: model matrix, colour, emission (w = unlit).
    enum MeshInput {
        Position = 0,
        Normal = 1,
        VertexColor = 2,
        Uv = 3,
        Model0 = 4,
        Model1,
        Model2,
        Model3,
        InstanceColor = 8,
        InstanceEmission = 9
    };
    // Opaque without a picture, opaque with one, and see-through (a picture and the rim).
    enum class MeshVariant { Plain = 0, Textured = 1, SeeThrough = 2 };
    static constexpr int MeshVariants = 3;
    static std::string_view MeshVertex();
    static std::string MeshFragment(MeshVariant variant);

    // The clear: a full-screen triangle with a vertical gradient.
    static std::string_view SkyVertex();
    static std::string_view SkyFragment();

    // The kept picture copied into the back buffer: a full-screen triangle, texel for pixel.
    static std::string_view CopyVertex();
    static std::string_view CopyFragment();

    // Soft round shadows on the ground plane, one instance per caster: centre and radii.
    enum ShadowInput { ShadowCorner = 0, ShadowPlacement = 1, ShadowShape = 2 };
    static std::string_view ShadowVertex();
    static std::string_view ShadowFragment();

    // Camera-facing quads built on the CPU: particles (a soft disc) and 3D text (atlas glyphs).
    enum SpriteInput { SpritePosition = 0, SpriteUv = 1, SpriteColor = 2 };
    static std::string_view SpriteVertex();
    static std::string_view SpriteFragment();

    // Screen-space UI: rounded rectangles, fills, sprites and glyphs in one vertex format.
    enum UiInput { UiPosition = 0, UiLocal = 1, UiTex = 2, UiColor = 3, UiShape = 4, UiFill = 5 };
    // Each quad is drawn by the variant of its kind: plain and rounded rectangles and ellipses,
    // glyphs, pictures, and anything cut by a radial fill.
    enum class UiVariant { Shape = 0, Glyph = 1, Sprite = 2, Any = 3 };
    static constexpr int UiVariants = 4;
    static std::string_view UiVertex();
    static std::string UiFragment(UiVariant variant);
};

} // namespace ps
