/*
 * Turns particles and 3D text into world-space quads and draws them in blended, glowing and glyph
 * runs. Begin restarts the view count, Prepare fills the next view and returns its index, and Draw
 * takes that index, so an index is good until the next Begin. While preparing, quads gather in
 * three scratch vectors shared by all views; they are then joined into the view's own vertex list,
 * with quad counts that tell Draw where a run ends. The vertex lists keep their capacity between
 * frames.
 */
#include "platform/render/gl/GlSpritePass.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ChangeTracker.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh3D.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/text/FontService.h"

#include <algorithm>
#include <cstddef>

namespace ps {

GlSpritePass::~GlSpritePass() {
    Destroy();
}

bool GlSpritePass::Create(ShaderSource::Dialect dialect, std::string& error) {
    if (!program.Build("sprite", GlShaders::SpriteVertex(), GlShaders::SpriteFragment(), dialect, error))
        return false;
    // The offsets and float counts must follow the layout of Vertex, and the locations those in
    // the sprite vertex shader.
    quadBuffer.Create(sizeof(Vertex), {{GlShaders::SpritePosition, 3, offsetof(Vertex, position)},
                                       {GlShaders::SpriteUv, 2, offsetof(Vertex, uv)},
                                       {GlShaders::SpriteColor, 4, offsetof(Vertex, color)}});
    return true;
}

void GlSpritePass::Destroy() {
    program.Destroy();
    quadBuffer.Destroy();
}

void GlSpritePass::Corner(std::vector<Vertex>& out, const Vec3& p, float u, float v, const Color& color) {
    out.push_back({{p.x, p.y, p.z}, {u, v}, {color.r, color.g, color.b, color.a}});
}

// Appends the text's quads to `glyphs`, outline first. Text that is empty, has no size or finds no
// font service adds nothing, and the caller then notes nothing for it.
void GlSpritePass::AddText(const TextMesh3D& text, const Camera& camera, GlyphAtlas& atlas) {
    FontService* fonts = atlas.Fonts();
    if (!fonts || text.text.empty() || text.characterSize <= 0) return;
    const FontStyle style = text.bold ? FontStyle::Bold : FontStyle::Regular;
    const float size = static_cast<float>(std::max(text.fontSize, 1));
    const float lineHeight = fonts->LineHeight(style, size);
    if (lineHeight <= 0) return;
    // With a character size of 0.5 and a line height of 20 pixels, k is 0.025, so a glyph 12
    // pixels wide spans 0.3 units.
    const float k = text.characterSize / lineHeight; // font pixels -> world units
    const auto lines = text.Lines();
    float blockWidth = 0;
    for (auto line : lines)
        blockWidth = std::max(blockWidth, fonts->TextWidth(style, line, size) * k);
    // The first line takes one character size and the later ones an advance each: three lines of
    // size 1 with spacing 1.2 make a block 3.4 high.
    const float advance = text.characterSize * text.lineSpacing;
    const float blockHeight =
        text.characterSize + advance * static_cast<float>(lines.size() > 0 ? lines.size() - 1 : 0);
    const Vec2 origin = text.BlockOrigin({blockWidth, blockHeight});
    const Mat4 world = text.WorldMatrix(&camera);
    const float ascent = fonts->Ascent(style, size) * k;

    // Lays out the whole text once in one colour, moved by `shift` in the text's own plane. `run`
    // is a member reused for each line, so it has to be cleared first.
    auto emit = [&](const Color& color, Vec2 shift) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            run.clear();
            const float width = GlyphRun::Build(atlas, style, lines[i], size, run) * k;
            const float x = origin.x + text.LineOffsetX(width, blockWidth) + shift.x;
            // Local y runs up: the block's origin is its top, the first baseline lies one ascent
            // below it, and later lines step down by the advance.
            const float baseline = origin.y - advance * static_cast<float>(i) - ascent + shift.y;
            for (const auto& q : run) {
                auto at = [&](float gx, float gy) {
                    return Vec3(world * Vec4(x + gx * k, baseline + gy * k, 0, 1));
                };
                const auto& g = *q.glyph;
                GlQuadBuffer::Corners(
                    q.x0, q.y0, q.x1, q.y1, g.u0, g.v0, g.u1, g.v1,
                    [&](float gx, float gy, float u, float v) { Corner(glyphs, at(gx, gy), u, v, color); });
            }
        }
    };
    // The outline is eight shifted copies of the text, so four visible letters cost 36 quads
    // instead of 4. The 0.7 diagonals keep those copies at nearly the same distance as the
    // straight ones.
    if (text.outlineColor.a > 0 && text.outlineWidth > 0) {
        const float w = text.outlineWidth * text.characterSize;
        static const Vec2 directions[8] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                           {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        for (const Vec2& d : directions)
            emit(text.outlineColor, d * w);
    }
    // The fill comes last: the quads share a plane and write no depth, so the buffer order alone
    // puts it over its outline.
    emit(text.color, {0, 0});
}

void GlSpritePass::NoteVertices(const std::vector<Vertex>& out, std::size_t first, const void* owner,
                                int view, const Mat4& viewProjection, ChangeTracker& changes, Vec2 screen) {
    // An owner that added no vertices is not noted; the check also keeps out[first] within the
    // vector.
    if (out.size() <= first) return;
    ChangeTracker::PointBox box;
    for (std::size_t i = first; i < out.size(); ++i)
        box.Add({out[i].position[0], out[i].position[1], out[i].position[2]}, viewProjection, screen);
    // The hash runs over the raw bytes, which works because Vertex is nine floats without padding.
    // A new field that brought padding would put undefined bytes into it.
    changes.Note(owner, view, ChangeTracker::Hash(&out[first], (out.size() - first) * sizeof(Vertex)),
                 box.Rect(screen));
}

int GlSpritePass::Prepare(const std::vector<ParticleSystem*>& particles,
                          const std::vector<TextMesh3D*>& texts, const Camera& camera, GlyphAtlas* atlas,
                          ChangeTracker& changes, Vec2 screen, RenderStats& stats) {
    // The list grows by one at most, and before `view` is taken, so the reference stays valid for
    // the rest of the call.
    if (static_cast<int>(views.size()) <= viewCount) views.emplace_back();
    const int index = viewCount++;
    View& view = views[static_cast<std::size_t>(index)];
    view.viewProjection = camera.ViewProjectionMatrix();
    blended.clear();
    glowing.clear();
    glyphs.clear();
    const Mat4 toWorld = camera.CameraToWorld();
    // The camera's own x and y axes span the particle quads. Normalising them keeps a scale in the
    // camera's matrix from changing particle sizes.
    const Vec3 right = glm::normalize(Vec3(toWorld[0]));
    const Vec3 up = glm::normalize(Vec3(toWorld[1]));

    for (ParticleSystem* system : particles) {
        if (!system->IsActiveAndEnabled() || !camera.SeesLayer(system->GameObject().Layer())) continue;
        const Material* material = system->settings.material.get();
        const Color tint = material ? material->color : Color::White();
        // One emission channel above zero is enough. `glow` also implies a material, which the
        // loop below relies on when it reads the emission.
        const bool glow =
            material && (material->emission.r > 0 || material->emission.g > 0 || material->emission.b > 0);
        auto& out = glow ? glowing : blended;
        // Several systems share one vector, so the start is remembered to note just this system's
        // vertices.
        const std::size_t first = out.size();
        for (const auto& p : system->Particles()) {
            const Vec3 c = system->WorldPosition(p);
            const float h = p.size * 0.5f;
            const Vec3 r = right * h, u = up * h;
            Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
            if (glow)
                color = {color.r + material->emission.r * color.a, color.g + material->emission.g * color.a,
                         color.b + material->emission.b * color.a, color.a};
            // The square around the centre, a side of `size`, facing the camera.
            GlQuadBuffer::Corners(-1, -1, 1, 1, 0, 0, 1, 1, [&](float x, float y, float tu, float tv) {
                // x and y are -1 or 1 and r and u are half a side long, so a particle of size 2
                // reaches 1 unit each way. The texture coordinates 0 to 1 are what the shader
                // shapes its disc from.
                Corner(out, c + r * x + u * y, tu, tv, color);
            });
            ++stats.particles;
        }
        NoteVertices(out, first, system, index, view.viewProjection, changes, screen);
    }
    if (atlas)
        for (TextMesh3D* text : texts)
            if (text->IsActiveAndEnabled() && camera.SeesLayer(text->GameObject().Layer())) {
                const std::size_t first = glyphs.size();
                AddText(*text, camera, *atlas);
                NoteVertices(glyphs, first, text, index, view.viewProjection, changes, screen);
            }

    // Four vertices make a quad.
    view.blended = blended.size() / 4;
    view.glowing = glowing.size() / 4;
    view.glyphs = glyphs.size() / 4;
    stats.glyphs += static_cast<int>(view.glyphs);
    // The order of these three inserts must match the order of the draw calls in Draw, which finds
    // its runs by counting.
    view.all.clear();
    view.all.insert(view.all.end(), blended.begin(), blended.end());
    view.all.insert(view.all.end(), glowing.begin(), glowing.end());
    view.all.insert(view.all.end(), glyphs.begin(), glyphs.end());
    return index;
}

void GlSpritePass::Draw(int index, GlyphAtlas* atlas, RenderStats& stats) {
    const View& view = views[static_cast<std::size_t>(index)];
    if (view.all.empty()) return;
    quadBuffer.Upload(view.all);

    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uAtlas", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    // Without an atlas Prepare made no glyphs, and the disc branch does not sample the texture, so
    // binding 0 is enough.
    gl::BindTexture(GL_TEXTURE_2D, atlas ? atlas->Texture() : 0);
    gl::Enable(GL_DEPTH_TEST);
    // Depth is tested but not written: the scene hides the quads, yet they do not cut holes into
    // one another.
    gl::DepthMask(GL_FALSE);
    // Text can be seen from behind, and its quads would vanish with culling on.
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);

    std::size_t firstQuad = 0;
    auto draw = [&](std::size_t count, bool glyph, bool additive) {
        if (count == 0) return;
        program.Set("uGlyphs", glyph ? 1.0f : 0.0f);
        program.Set("uAdditive", additive ? 1.0f : 0.0f);
        // The colour is added in full, already weighted in the shader, and the target's alpha is
        // left as it was.
        if (additive)
            gl::BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        else
            gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        quadBuffer.Draw(firstQuad, count);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(count * 2);
        // With 10 blended, 0 glowing and 5 glyph quads, the glyphs start at quad 10; an empty run
        // returns early and moves nothing.
        firstQuad += count;
    };
    draw(view.blended, false, false);
    draw(view.glowing, false, true);
    draw(view.glyphs, true, false);
    // Depth writes must come back on, since a depth clear also obeys this mask.
    gl::DepthMask(GL_TRUE);
}

} // namespace ps
