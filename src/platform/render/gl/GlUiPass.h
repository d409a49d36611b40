#pragma once
// The UI over the 3D picture, in screen pixels: images (plain, rounded, elliptic or showing a
// picture, with horizontal, vertical or radial fills) and texts, in the UI system's draw order.
// Everything shares one vertex format, and each kind of quad (shapes, glyphs, pictures, radial
// fills) has a program of its own, so a run of elements of a kind is one draw call; a run is
// broken by another kind, a different picture or a different clip rectangle.
//
// Text is set in the game's bold face (a bold, rounded UI); a text whose font names "regular"
// takes the regular one. Each text sits on a soft shadow of itself (RenderSettings).
//
// A frame prepares the quads once (each graphic noted with the change tracker, its hash
// chained with the graphic before it, since order decides what covers what), then draws them
// within each area it redraws.
//
// Image sprites the renderer knows without a picture:
//   "RoundedRect"      corners rounded by 24 canvas units
//   "RoundedRect:<r>"  corners rounded by r canvas units
//   "Circle"           the ellipse inside the rectangle
// Any other name is looked up among the pictures given to GlRenderer::SetTexture and the
// recipes of the engine's SpriteLibrary (the image's spriteAspect is then set from the
// picture); an unknown name draws the plain rectangle.
#include "platform/core/MathTypes.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuadBuffer.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlyphRun.h"
#include "platform/ui/UIDrawItem.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace ps {

class ChangeTracker;
class GlTextureStore;
class GlyphAtlas;
class Image;
class Text;
struct RenderSettings;
struct RenderStats;

class GlUiPass {
  public:
    GlUiPass() = default;
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    bool Create(ShaderSource::Dialect dialect, std::string& error);
    void Destroy();

    void Prepare(const std::vector<UIDrawItem>& items, const RenderSettings& settings,
                 GlTextureStore& textures, GlyphAtlas* atlas, ChangeTracker& changes, RenderStats& stats);
    // Draws the prepared quads within `area` (screen pixels, top-left origin).
    void Draw(const DirtyRegion::Rect& area, int screenWidth, int screenHeight, GlTextureStore& textures,
              GlyphAtlas* atlas, RenderStats& stats);

    // The corner radius (canvas units) and shape kind a sprite name stands for; false when the
    // name is not one of the built-in shapes.
    static bool BuiltInShape(std::string_view sprite, float& radius, bool& ellipse);

  private:
    struct Vertex {
        float position[2];
        float local[2];
        float tex[2];
        float color[4];
        float shape[4];
        float fill[4];
    };
    struct Batch {
        unsigned texture;
        GlShaders::UiVariant variant;
        bool clipped;
        UIRect clip;
        std::size_t firstQuad;
        std::size_t quads;
        float x0, y0, x1, y1; // where its quads lie
    };

    void AddImage(Image& image, const UIDrawItem& item, GlTextureStore& textures);
    void AddText(const Text& text, const UIDrawItem& item, const RenderSettings& settings, GlyphAtlas& atlas);
    void Push(unsigned texture, GlShaders::UiVariant variant, const UIDrawItem& item);

    GlProgram programs[GlShaders::UiVariants];
    GlQuadBuffer quadBuffer;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<GlyphRun::Quad> run;
    std::unordered_set<std::string> unknownSprites; // reported once each
    int glyphCount = 0;
    unsigned lastTexture = 0; // of the last image added
};

} // namespace ps
