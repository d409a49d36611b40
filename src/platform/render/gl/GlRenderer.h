#pragma once
// Draws the current engine's scene with OpenGL 3.3 core (or OpenGL ES 3.0): for each camera in
// depth order its clear (a soft vertical gradient from its background colour), the meshes lit by
// one directional light and a hemisphere ambient with a little fake occlusion near the ground,
// soft round shadows under objects near the ground, particles and 3D text; then the UI on top.
//
// It is an engine system: Engine::GetSystem<GlRenderer>() makes it, Initialize() gives it the
// window's current GL context, and from then on it draws in every frame's draw phase. Without a
// context it does nothing, so headless runs never touch GL. Draw calls and the rest are counted
// per frame (Stats()).
//
// The picture is kept between frames in a buffer of the renderer's own (and the 3D picture under
// the UI in another, so that a change of the UI alone redraws no 3D), and each frame redraws
// only the areas where something changed (ChangeTracker: every piece's hash and rectangle
// against the last drawn frame's), in a few scissored passes; a frame where nothing changed
// draws nothing and is not shown anew (PictureChanged). Anything the pieces do not tell
// (the screen's size, a picture uploaded, the glyph texture wiped, a camera or the lighting
// changed) redraws it all.
#include "platform/core/EngineSystem.h"
#include "platform/render/ChangeTracker.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/PngFile.h"
#include "platform/render/gl/RenderSettings.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/render/gl/ShaderSource.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ps {

class Camera;
class Engine;
class FontService;
class GlMeshCache;
class GlScenePass;
class GlSpritePass;
class GlTextureStore;
class GlUiPass;
class GlyphAtlas;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
class TextMesh3D;

class GlRenderer : public EngineSystem {
  public:
    explicit GlRenderer(Engine& engine);
    ~GlRenderer() override;

    // After everything else has moved for the frame.
    int Order() const override { return 1000; }

    // Builds the shaders and buffers in the current GL context. `fonts` may be null or closed:
    // text is then not drawn. False with a one-line reason.
    bool Initialize(std::shared_ptr<FontService> fonts, std::string& error,
                    ShaderSource::Dialect dialect = ShaderSource::Dialect::Desktop330);
    // Frees the GL objects (the context must still be current).
    void Shutdown();
    bool IsReady() const { return ready; }

    // Off: frames go by without drawing (a test fast-forwards the game to a moment, then calls
    // DrawFrame itself); on by default.
    void SetDrawEachFrame(bool on) { drawEachFrame = on; }
    void OnDraw() override;
    void OnSceneUnloaded() override;
    // Brings the picture up to date and copies it into the back buffer, changed or not (tests
    // read it there). OnDraw brings it up to date every frame once ready, and copies it only
    // when it changed.
    void DrawFrame();
    // Whether the last OnDraw changed the picture (and copied it into the back buffer): only
    // then is there anything new to show.
    bool PictureChanged() const { return changed; }
    // Copies the kept picture into the back buffer (to show it again, or draw over it): only
    // the areas redrawn since the last copy once the back buffer is known to keep its picture
    // across swaps, all of it otherwise.
    void Present();
    // Tells the renderer the back buffer was swapped to the screen. The first few swaps of
    // changed pictures are checked: when the back buffer still holds exactly the picture just
    // shown (a window system that swaps by copying), later copies take only what changed.
    void Swapped();
    // Something else drew into the back buffer (the developer panel): the next copy is whole.
    void BackBufferTouched() { backInSync = false; }
    bool BackBufferKept() const { return backKept == Kept::Yes; }
    // Redraws everything in the next frame.
    void Invalidate() { forceWhole = true; }
    // Frames drawn (anything changed) and frames whose picture was kept, since the start.
    std::uint64_t FramesDrawn() const { return framesDrawn; }
    std::uint64_t FramesKept() const { return framesKept; }

    const RenderStats& Stats() const { return stats; }
    RenderSettings& Settings() { return settings; }
    GlMeshCache& Meshes() { return *meshes; }

    // A picture for materials' textureName and UI sprites of this name.
    bool SetTexture(const std::string& name, const PngImage& image);

    // The first GL error raised since the last call (0 when none), clearing the driver's flags;
    // tests call it after drawing to catch calls the driver refused.
    unsigned TakeGlError() const;

    // Samples of the 3D picture this frame (0: drawn straight into the back buffer).
    int ActiveMultisamples() const { return msaa.samples; }
    GlTextureStore& Textures() { return *textures; }
    // The glyphs' texture (null before Initialize or without fonts).
    GlyphAtlas* Glyphs() { return atlas.get(); }

    // The back buffer as drawn so far this frame (rows from the top, opaque).
    std::optional<PngImage> ReadPixels() const;
    // The game's picture as last drawn, whatever the back buffer holds (rows from the top).
    std::optional<PngImage> ReadPicture() const;
    // ReadPicture written as a PNG file.
    bool CaptureToPng(const std::filesystem::path& path, std::string* error = nullptr) const;

  private:
    // A buffer drawn into: the kept 3D picture (with its depth), the kept picture (the 3D one
    // with the UI over it), or the multisampled one the 3D picture is drawn into and resolved
    // into the kept 3D one.
    struct Target {
        unsigned framebuffer = 0, color = 0, depth = 0; // color: a renderbuffer when multisampled
        unsigned texture = 0;                           // the colour otherwise
        int width = 0, height = 0, samples = 0;
    };
    void Collect();
    // Draws what changed into the kept picture; false when nothing did.
    bool Update();
    // The 3D picture in `scene` (into the scene's buffer when kept), then the UI over it in
    // `region` (into the kept picture, or straight into the back buffer).
    void Redraw(const DirtyRegion& region, const DirtyRegion& scene, int width, int height, bool multisampled,
                bool kept);
    std::uint64_t GlobalHash(int width, int height) const;
    bool BindTarget(Target& target, int width, int height, int samples, bool depth);
    bool BindMultisampled(int width, int height);
    static void Free(Target& target);
    std::optional<PngImage> Read(unsigned framebuffer) const;
    // Whether the back buffer holds the kept picture (nothing when they differ in size), and a
    // hash of the picture.
    std::optional<bool> BackBufferHoldsPicture(std::uint64_t& pictureHash) const;

    Engine* engine;
    bool ready = false;
    bool drawEachFrame = true;
    RenderSettings settings;
    RenderStats stats;
    std::shared_ptr<FontService> fonts;
    std::unique_ptr<GlMeshCache> meshes;
    std::unique_ptr<GlTextureStore> textures;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<GlScenePass> scenePass;
    std::unique_ptr<GlSpritePass> spritePass;
    std::unique_ptr<GlUiPass> uiPass;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<SkinnedMeshRenderer*> skinnedRenderers;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TextMesh3D*> texts;
    std::vector<Camera*> cameras;
    std::vector<int> sceneViews, spriteViews;
    std::uint64_t framesSinceCollect = 0;
    Target scene, picture, msaa;
    GlProgram copyProgram; // the kept picture into the back buffer
    unsigned copyArray = 0;
    bool msaaFailed = false;
    ChangeTracker changes;
    DirtyRegion region, sceneRegion;
    std::uint64_t lastGlobal = 0;
    bool forceWhole = true;
    bool changed = false;
    std::uint64_t framesDrawn = 0, framesKept = 0;
    // Whether swaps leave the back buffer as it was: not known until checked.
    enum class Kept { Unknown, Yes, No };
    Kept backKept = Kept::Unknown;
    bool backInSync = false;                // the back buffer holds the picture as of the last copy
    std::vector<DirtyRegion::Rect> pending; // redrawn since the last copy
    bool pendingWhole = true;
    int checksPassed = 0;
    bool checkThisSwap = false;
    std::uint64_t lastChecked = 0; // a hash of the picture at the last check, to see it changed
};

} // namespace ps
