/*
 * Turns the UI's draw list into textured quads in screen pixels and blends them over what is
 * already in the framebuffer. Prepare walks the items in order; AddImage and AddText append four
 * vertices per quad and hand each quad to Push, which extends the last batch or opens a new one,
 * so paint order survives batching. Draw then uploads those vertices and issues the batches,
 * scissored to one area. It only reads what Prepare left, so one Prepare can serve several Draw
 * calls, but Create must have succeeded first.
 */
#include "platform/render/gl/GlUiPass.h"

#include "platform/core/Log.h"
#include "platform/render/ChangeTracker.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTextureStore.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/render/gl/RenderSettings.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/text/FontService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace ps {
namespace {

constexpr float DefaultCornerRadius = 24.0f;
// Travels to the shader as a float in the fourth component of Vertex::shape. It is separate from
// UiVariant, which picks the program: an ellipse runs in the Shape program, and a radially filled
// image of whatever kind in Any.
enum Kind { Shape = 0, Glyph = 1, Sprite = 2, Ellipse = 3 };

// The UI's face: bold unless the text asks for the regular one.
bool IsRegular(std::string_view font) {
    // Must stay lower case, since only the font's characters are lowered before comparing.
    constexpr std::string_view word = "regular";
    // Adding on the left avoids an unsigned wrap when the font name is shorter than the word: an
    // empty name tests 7 <= 0 and falls through to bold.
    for (std::size_t i = 0; i + word.size() <= font.size(); ++i) {
        bool same = true;
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        for (std::size_t k = 0; k < word.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(font[i + k])) == word[k];
        if (same) return true;
    }
    return false;
}

} // namespace

GlUiPass::~GlUiPass() {
    Destroy();
}

// Matching is case-sensitive and must use up the whole name. "RoundedRect:12.5" gives radius 12.5,
// while "RoundedRectangle", "RoundedRect:" and "RoundedRect:12px" are refused and end up looked up
// as pictures. Both outputs are reset first, so a refused name leaves radius 0 and no ellipse.
bool GlUiPass::BuiltInShape(std::string_view sprite, float& radius, bool& ellipse) {
    ellipse = false;
    radius = 0;
    if (sprite == "Circle") {
        ellipse = true;
        return true;
    }
    constexpr std::string_view rounded = "RoundedRect";
    // substr clamps its length, so names shorter than the prefix simply compare unequal; past this
    // check the next substr cannot start out of range.
    if (sprite.substr(0, rounded.size()) != rounded) return false;
    std::string_view rest = sprite.substr(rounded.size());
    if (rest.empty()) {
        radius = DefaultCornerRadius;
        return true;
    }
    if (rest[0] != ':') return false;
    rest.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc() || end != rest.data() + rest.size() || value < 0) return false;
    radius = value;
    return true;
}

// Program v is built for UiVariant(v), which lets Draw index the programs by a batch's variant;
// Names is indexed the same way, so a new variant needs an entry there. The first failure returns
// before the quad buffer is created and leaves the programs already built until Destroy.
bool GlUiPass::Create(ShaderSource::Dialect dialect, std::string& error) {
    static constexpr const char* Names[] = {"ui shape", "ui glyph", "ui sprite", "ui"};
    for (int v = 0; v < GlShaders::UiVariants; ++v)
        if (!programs[v].Build(Names[v], GlShaders::UiVertex(),
                               GlShaders::UiFragment(GlShaders::UiVariant(v)), dialect, error))
            return false;
    // Component counts must follow the float arrays of Vertex: 2 + 2 + 2 + 4 + 4 + 4 = 18 floats.
    quadBuffer.Create(sizeof(Vertex), {{GlShaders::UiPosition, 2, offsetof(Vertex, position)},
                                       {GlShaders::UiLocal, 2, offsetof(Vertex, local)},
                                       {GlShaders::UiTex, 2, offsetof(Vertex, tex)},
                                       {GlShaders::UiColor, 4, offsetof(Vertex, color)},
                                       {GlShaders::UiShape, 4, offsetof(Vertex, shape)},
                                       {GlShaders::UiFill, 4, offsetof(Vertex, fill)}});
    return true;
}

void GlUiPass::Destroy() {
    for (GlProgram& program : programs)
        program.Destroy();
    quadBuffer.Destroy();
}

// Call once straight after appending a quad's four vertices; the quad is found from the vertex
// count, so 12 vertices mean quad 2, vertices 8 to 11. Only the last batch can be extended,
// because joining an earlier one would change what covers what.
void GlUiPass::Push(unsigned texture, GlShaders::UiVariant variant, const UIDrawItem& item) {
    const std::size_t quad = vertices.size() / 4 - 1;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = quad * 4; i < quad * 4 + 4; ++i) {
        x0 = std::min(x0, vertices[i].position[0]);
        y0 = std::min(y0, vertices[i].position[1]);
        x1 = std::max(x1, vertices[i].position[0]);
        y1 = std::max(y1, vertices[i].position[1]);
    }
    // Joins the previous run when nothing that needs a state change differs. Quads that sample
    // no picture (texture 0) fit in any run of their program.
    if (!batches.empty()) {
        Batch& last = batches.back();
        // The clip rectangle counts only when clipping is on; two unclipped items join whatever
        // their rectangles hold.
        const bool sameClip = last.clipped == item.clipped && (!item.clipped || last.clip == item.clip);
        if (sameClip && last.variant == variant &&
            (texture == 0 || last.texture == 0 || last.texture == texture)) {
            // A run opened without a picture adopts the first one it meets: textures 0, 5, 0 make
            // one batch with 5, and a following 7 opens another. The Any variant is where this
            // mixing happens.
            if (texture) last.texture = texture;
            ++last.quads;
            last.x0 = std::min(last.x0, x0);
            last.y0 = std::min(last.y0, y0);
            last.x1 = std::max(last.x1, x1);
            last.y1 = std::max(last.y1, y1);
            return;
        }
    }
    batches.push_back({texture, variant, item.clipped, item.clip, quad, 1, x0, y0, x1, y1});
}

// Adds at most one quad. The early returns leave the vertex count unchanged, which is how Prepare
// knows that nothing is shown.
void GlUiPass::AddImage(Image& image, const UIDrawItem& item, GlTextureStore& textures) {
    const Color color = image.DrawColor(item.groupAlpha);
    if (color.a <= 0) return;
    if (image.IsFilled() && image.FillAmount() <= 0) return;
    float kind = Shape;
    float radius = 0;
    unsigned texture = 0;
    if (!image.sprite.empty()) {
        bool ellipse = false;
        // Built-in names win over the store, so a picture stored as "Circle" is never reached from
        // here.
        if (BuiltInShape(image.sprite, radius, ellipse)) {
            if (ellipse) kind = Ellipse;
        } else if (const auto* t = textures.Find(image.sprite)) {
            kind = Sprite;
            texture = t->id;
            // The picture's proportions, for images that keep them.
            image.spriteAspect = static_cast<float>(t->width) / static_cast<float>(std::max(t->height, 1));
        } else if (unknownSprites.insert(image.sprite).second) {
            // The set is never cleared, so the warning comes once per name for the life of the
            // pass instead of once per frame.
            Log::Warning("the UI sprite \"{}\" has no picture; drawn as a plain rectangle", image.sprite);
        }
    }

    // The rectangles are read after the picture lookup, which may just have changed spriteAspect.
    const RectTransform& rt = image.Rect();
    const UIRect draw = image.DrawRect();
    const UIRect shown = image.FilledRect();
    // Also keeps the divisions by draw.size in u and v away from zero.
    if (draw.size.x <= 0 || draw.size.y <= 0 || shown.size.x <= 0 || shown.size.y <= 0) return;
    const Vec2 scale = rt.PixelScale();
    const Vec2 half = draw.size * 0.5f * scale;
    // Corners have a single radius, so uneven scales are averaged: 24 units at scale (2, 1) become
    // 36 pixels.
    const float radiusPixels = radius * 0.5f * (scale.x + scale.y);
    Vec4 fill(0);
    // fill.x is the radial flag, followed by start and sweep in radians. A complete radial fill
    // leaves it 0, so the image can batch with ordinary ones; other fill methods show only through
    // the smaller shown rectangle.
    if (image.IsFilled() && image.fillMethod == Image::FillMethod::Radial360 && image.FillAmount() < 1) {
        fill = {1, image.RadialStartDegrees() * math::Deg2Rad, image.RadialSweepDegrees() * math::Deg2Rad, 0};
        // An ellipse or rectangle cut by angle: angles are measured in pixels, so wide images
        // sweep evenly on screen.
    }
    // Taken from the whole drawn rectangle, not the shown part, so a partly filled image keeps its
    // shape and is cut rather than shrunk.
    const Vec2 centre = draw.Center();
    // Where the shown part lies in the picture, whose rows run from the top.
    auto u = [&](float x) { return (x - draw.min.x) / draw.size.x; };
    auto v = [&](float y) { return 1.0f - (y - draw.min.y) / draw.size.y; };
    // The first v belongs to the top edge although the first y is the bottom one, because y runs
    // up and picture rows run down.
    GlQuadBuffer::Corners(shown.min.x, shown.min.y, shown.Max().x, shown.Max().y, u(shown.min.x),
                          v(shown.Max().y), u(shown.Max().x), v(shown.min.y),
                          [&](float x, float y, float tu, float tv) {
                              const Vec2 c(x, y);
                              const Vec2 screen = rt.LocalToScreen(c);
                              // Unlike the screen position, this offset does not turn with the
                              // element, so it stays aligned with the half size stored beside it.
                              const Vec2 local = (c - centre) * scale;
                              vertices.push_back({{screen.x, screen.y},
                                                  {local.x, local.y},
                                                  {tu, tv},
                                                  {color.r, color.g, color.b, color.a},
                                                  {half.x, half.y, radiusPixels, kind},
                                                  {fill.x, fill.y, fill.z, fill.w}});
                          });
    // Kept for Prepare's hash, as the vertices do not carry the texture.
    lastTexture = texture;
    const GlShaders::UiVariant variant = fill.x > 0.5f           ? GlShaders::UiVariant::Any
                                         : kind == float(Sprite) ? GlShaders::UiVariant::Sprite
                                                                 : GlShaders::UiVariant::Shape;
    Push(texture, variant, item);
}

// Quads go from font pixels to the element's space to the screen. Nothing is added without a font
// service, and a visible shadow doubles the quads of a line.
void GlUiPass::AddText(const Text& text, const UIDrawItem& item, const RenderSettings& settings,
                       GlyphAtlas& atlas) {
    FontService* fonts = atlas.Fonts();
    if (!fonts || text.text.empty()) return;
    const Color color = text.DrawColor(item.groupAlpha);
    if (color.a <= 0) return;
    const TextLayout layout = text.Layout();
    const float size = layout.pixelFontSize;
    // Also protects the division by size below.
    if (size <= 0.5f) return;
    const FontStyle style = IsRegular(text.font) ? FontStyle::Regular : FontStyle::Bold;
    const float ascent = fonts->Ascent(style, size);
    const RectTransform& rt = text.Rect();
    // Glyphs are placed in the element's own space (canvas units) and taken to the screen like
    // its corners, so rotated and squashed texts turn with their rectangle.
    const float toLocal = layout.fontSize / size; // canvas units per font pixel
    const Vec4 none(0);
    // Scaled by the text's own alpha, so the shadow fades out together with it.
    const float shadowAlpha = settings.textShadowOpacity * color.a;
    const Color shadow(0, 0, 0, shadowAlpha);
    // Straight down on the screen, whole pixels, at least one.
    const Vec2 shadowOffset(0, std::max(1.0f, std::round(size * settings.textShadowOffset)));
    for (const auto& line : layout.lines) {
        // Build appends, so the previous line must go first. The quads point at glyphs owned by
        // the atlas and are not used beyond their line.
        run.clear();
        GlyphRun::Build(atlas, style, line.text, size, run);
        // Whole pixels for the pen start and the baseline keep upright glyphs sharp.
        const Vec2 pen = rt.LocalToScreen(line.localTopLeft + Vec2(0, -ascent * toLocal));
        // One shift for the whole line, at most half a pixel each way, so glyph spacing is
        // untouched: a pen at (10.3, 20.6) gives (-0.3, 0.4).
        const Vec2 snap = Vec2(std::round(pen.x), std::round(pen.y)) - pen;
        // Subtracting the ascent moves from the line's top to its baseline. With font size 20 laid
        // out at 40 pixels, toLocal is 0.5, and an ascent of 36 puts the baseline 18 units below
        // the top.
        auto corner = [&](float gx, float gy) {
            return rt.LocalToScreen(line.localTopLeft + Vec2(gx, gy - ascent) * toLocal) + snap;
        };
        auto glyphs = [&](const Color& c, Vec2 offset) {
            for (const auto& q : run) {
                const auto& g = *q.glyph;
                GlQuadBuffer::Corners(q.x0, q.y0, q.x1, q.y1, g.u0, g.v0, g.u1, g.v1,
                                      [&](float gx, float gy, float u, float v) {
                                          const Vec2 p = corner(gx, gy) + offset;
                                          vertices.push_back({{p.x, p.y},
                                                              {0, 0},
                                                              {u, v},
                                                              {c.r, c.g, c.b, c.a},
                                                              {0, 0, 0, static_cast<float>(Glyph)},
                                                              {none.x, none.y, none.z, none.w}});
                                      });
                // Texture 0 because glyphs sample the atlas, which Draw binds on unit 0 for the
                // whole pass.
                Push(0, GlShaders::UiVariant::Glyph, item);
            }
        };
        // Goes in before the line's glyphs so that they cover it.
        if (shadowAlpha > 0.004f) glyphs(shadow, shadowOffset);
        glyphs(color, Vec2(0));
        glyphCount += static_cast<int>(run.size());
    }
}

// Discards the previous quads and rebuilds them from items, which must be in paint order. With no
// atlas, texts are still counted as elements but add no quads.
void GlUiPass::Prepare(const std::vector<UIDrawItem>& items, const RenderSettings& settings,
                       GlTextureStore& textures, GlyphAtlas* atlas, ChangeTracker& changes,
                       RenderStats& stats) {
    vertices.clear();
    batches.clear();
    glyphCount = 0;
    const Graphic* below = nullptr;
    for (const UIDrawItem& item : items) {
        if (!item.graphic) continue;
        if (item.clipped && (item.clip.size.x <= 0 || item.clip.size.y <= 0)) continue;
        const std::size_t first = vertices.size();
        // Reset per item, or a text would hash the texture of the image before it.
        lastTexture = 0;
        if (auto* image = dynamic_cast<Image*>(item.graphic)) {
            AddImage(*image, item, textures);
            ++stats.uiElements;
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            if (atlas) AddText(*text, item, settings, *atlas);
            ++stats.uiElements;
        }
        // An item that added nothing is not noted and does not become the next one's below.
        if (vertices.size() == first) continue;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (std::size_t i = first; i < vertices.size(); ++i) {
            x0 = std::min(x0, vertices[i].position[0]);
            y0 = std::min(y0, vertices[i].position[1]);
            x1 = std::max(x1, vertices[i].position[0]);
            y1 = std::max(y1, vertices[i].position[1]);
        }
        // Only the part inside the mask is reported, so masked-off content does not enlarge the
        // region.
        if (item.clipped) {
            x0 = std::max(x0, item.clip.min.x);
            y0 = std::max(y0, item.clip.min.y);
            x1 = std::min(x1, item.clip.Max().x);
            y1 = std::min(y1, item.clip.Max().y);
        }
        // Hashing raw bytes relies on Vertex being floats only, with no padding of indeterminate
        // content.
        std::uint64_t hash =
            ChangeTracker::Hash(&vertices[first], (vertices.size() - first) * sizeof(Vertex));
        hash = ChangeTracker::HashOf(lastTexture, hash);
        // Reordering A, B, C to A, C, B changes B's predecessor from A to C and C's from B to A,
        // so both hashes change even though their vertices do not.
        hash = ChangeTracker::HashOf(below, hash);
        hash = ChangeTracker::HashOf(item.clipped, hash);
        if (item.clipped) hash = ChangeTracker::HashOf(item.clip, hash);
        changes.Note(item.graphic, 0, hash, DirtyRegion::Around(x0, y0, x1, y1),
                     ChangeTracker::Layer::Overlay);
        below = item.graphic;
    }
    stats.glyphs += glyphCount;
}

void GlUiPass::Draw(const DirtyRegion::Rect& area, int screenWidth, int screenHeight,
                    GlTextureStore& textures, GlyphAtlas* atlas, RenderStats& stats) {
    if (batches.empty() || area.Empty()) return;
    quadBuffer.Upload(vertices);

    // Uniforms belong to a program, so they are set on each one. The sampler values 0 and 1 must
    // match the texture units bound below.
    for (GlProgram& program : programs) {
        program.Use();
        program.Set("uScreen", Vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
        program.Set("uAtlas", 0);
        program.Set("uSprite", 1);
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, atlas ? atlas->Texture() : textures.White());
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha uses GL_ONE so that the target's coverage is kept: alpha 0.5 over 1 stays 1, where
    // GL_SRC_ALPHA would leave 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Every batch is cut to the area, and a masked one to its mask too.
    gl::Enable(GL_SCISSOR_TEST);
    for (const Batch& b : batches) {
        // Bounds are rounded outward to keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21.
        int x0 = std::max(area.x, static_cast<int>(std::floor(b.x0)));
        int y0 = std::max(area.y, static_cast<int>(std::floor(b.y0)));
        int x1 = std::min(area.x + area.width, static_cast<int>(std::ceil(b.x1)));
        int y1 = std::min(area.y + area.height, static_cast<int>(std::ceil(b.y1)));
        if (b.clipped) {
            x0 = std::max(x0, static_cast<int>(std::floor(b.clip.min.x)));
            y0 = std::max(y0, static_cast<int>(std::floor(b.clip.min.y)));
            x1 = std::min(x1, static_cast<int>(std::ceil(b.clip.Max().x)));
            y1 = std::min(y1, static_cast<int>(std::ceil(b.clip.Max().y)));
        }
        // Skips batches outside the area and keeps negative sizes from glScissor, which rejects
        // them.
        if (x1 <= x0 || y1 <= y0) continue;
        // GL counts scissor rows from the bottom: on a 1080-pixel screen, rows 100 to 300 start at
        // 780 with height 200.
        gl::Scissor(x0, screenHeight - y1, x1 - x0, y1 - y0);
        programs[static_cast<int>(b.variant)].Use();
        gl::ActiveTexture(GL_TEXTURE1);
        gl::BindTexture(GL_TEXTURE_2D, b.texture ? b.texture : textures.White());
        quadBuffer.Draw(b.firstQuad, b.quads);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(b.quads * 2);
    }
    // Depth writes must come back on, since clearing the depth buffer obeys the mask too. Blending
    // and the scissor test stay enabled, and depth testing and culling stay off.
    gl::ActiveTexture(GL_TEXTURE0);
    gl::DepthMask(GL_TRUE);
}

} // namespace ps
