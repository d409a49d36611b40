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
#include "platform/core/EngineSystem.h"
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
    // Draws the scene into the back buffer now (OnDraw calls it every frame once ready).
    void DrawFrame();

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
    // ReadPixels written as a PNG file.
    bool CaptureToPng(const std::filesystem::path& path, std::string* error = nullptr) const;

  private:
    // The multisampled buffer the 3D picture is drawn into, resolved into the back buffer.
    struct Multisampled {
        unsigned framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0, samples = 0;
    };
    void Collect();
    bool BindMultisampled(int width, int height);
    void FreeMultisampled();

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
    std::uint64_t framesSinceCollect = 0;
    Multisampled msaa;
    bool msaaFailed = false;
};

} // namespace ps
