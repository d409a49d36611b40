#include "platform/render/gl/GlRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderState.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextMesh3D.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlScenePass.h"
#include "platform/render/gl/GlSpritePass.h"
#include "platform/render/gl/GlTextureStore.h"
#include "platform/render/gl/GlUiPass.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/text/FontService.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cstring>

namespace ps {
namespace {
constexpr std::uint64_t CollectEveryFrames = 600;
}

GlRenderer::GlRenderer(Engine& engine) : engine(&engine) {}

GlRenderer::~GlRenderer() {
    Shutdown();
}

bool GlRenderer::Initialize(std::shared_ptr<FontService> fontService, std::string& error,
                            ShaderSource::Dialect dialect) {
    Shutdown();
    if (!gl::Loaded()) {
        error = "no OpenGL context: open the window first";
        return false;
    }
    fonts = std::move(fontService);
    meshes = std::make_unique<GlMeshCache>();
    textures = std::make_unique<GlTextureStore>();
    scenePass = std::make_unique<GlScenePass>();
    spritePass = std::make_unique<GlSpritePass>();
    uiPass = std::make_unique<GlUiPass>();
    if (!scenePass->Create(dialect, error) || !spritePass->Create(dialect, error) ||
        !uiPass->Create(dialect, error)) {
        Shutdown();
        return false;
    }
    if (fonts && fonts->IsOpen()) {
        atlas = std::make_unique<GlyphAtlas>(fonts);
        if (!atlas->Create()) {
            error = "cannot make the glyph texture";
            Shutdown();
            return false;
        }
    }
    ready = true;
    return true;
}

void GlRenderer::Shutdown() {
    ready = false;
    FreeMultisampled();
    uiPass.reset();
    spritePass.reset();
    scenePass.reset();
    atlas.reset();
    textures.reset();
    meshes.reset();
}

void GlRenderer::OnDraw() {
    if (ready && drawEachFrame) DrawFrame();
}

void GlRenderer::OnSceneUnloaded() {
    meshRenderers.clear();
    skinnedRenderers.clear();
    particleSystems.clear();
    texts.clear();
    if (meshes) meshes->Collect();
}

bool GlRenderer::SetTexture(const std::string& name, const PngImage& image) {
    return ready && textures->Set(name, image);
}

void GlRenderer::FreeMultisampled() {
    if (gl::Loaded()) {
        if (msaa.framebuffer) gl::DeleteFramebuffers(1, &msaa.framebuffer);
        if (msaa.color) gl::DeleteRenderbuffers(1, &msaa.color);
        if (msaa.depth) gl::DeleteRenderbuffers(1, &msaa.depth);
    }
    msaa = Multisampled{};
}

bool GlRenderer::BindMultisampled(int width, int height) {
    int wanted = settings.multisamples > 1 && !msaaFailed ? settings.multisamples : 0;
    if (wanted > 1) {
        GLint most = 0;
        gl::GetIntegerv(GL_MAX_SAMPLES, &most);
        wanted = std::min(wanted, static_cast<int>(most));
    }
    if (wanted <= 1) {
        if (msaa.framebuffer) FreeMultisampled();
        return false;
    }
    if (msaa.framebuffer && msaa.width == width && msaa.height == height && msaa.samples == wanted) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, msaa.framebuffer);
        return true;
    }
    FreeMultisampled();
    gl::GenFramebuffers(1, &msaa.framebuffer);
    gl::GenRenderbuffers(1, &msaa.color);
    gl::GenRenderbuffers(1, &msaa.depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, msaa.color);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, wanted, GL_RGBA8, width, height);
    gl::BindRenderbuffer(GL_RENDERBUFFER, msaa.depth);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, wanted, GL_DEPTH_COMPONENT24, width, height);
    gl::BindRenderbuffer(GL_RENDERBUFFER, 0);
    gl::BindFramebuffer(GL_FRAMEBUFFER, msaa.framebuffer);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaa.color);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaa.depth);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("no {}x multisampled buffer of {}x{}: the scene is drawn without", wanted, width,
                     height);
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        FreeMultisampled();
        msaaFailed = true;
        return false;
    }
    msaa.width = width;
    msaa.height = height;
    msaa.samples = wanted;
    return true;
}

void GlRenderer::Collect() {
    meshRenderers.clear();
    skinnedRenderers.clear();
    particleSystems.clear();
    texts.clear();
    for (const auto& object : engine->GetScene().Objects()) {
        if (object->IsDestroying() || !object->ActiveInHierarchy()) continue;
        for (const auto& c : object->Components()) {
            Component* component = c.get();
            if (component->IsDestroying()) continue;
            if (auto* m = dynamic_cast<MeshRenderer*>(component))
                meshRenderers.push_back(m);
            else if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(component))
                skinnedRenderers.push_back(s);
            else if (auto* p = dynamic_cast<ParticleSystem*>(component))
                particleSystems.push_back(p);
            else if (auto* t = dynamic_cast<TextMesh3D*>(component))
                texts.push_back(t);
        }
    }
}

void GlRenderer::DrawFrame() {
    if (!ready) return;
    stats = RenderStats{};
    const RenderState& screen = engine->GetSystem<RenderState>();
    const int width = std::max(screen.width, 1);
    const int height = std::max(screen.height, 1);
    if (atlas) atlas->BeginFrame();
    Collect();
    textures->SetLibrary(engine->FindSystem<SpriteLibrary>());

    const bool multisampled = BindMultisampled(width, height);
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
    Camera::AllCameras(cameras);
    if (cameras.empty()) {
        gl::ClearColor(0, 0, 0, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) {
        if (&camera->GameObject().GetScene() != &engine->GetScene()) continue;
        ++stats.cameras;
        const bool sky = camera->clearFlags == Camera::ClearFlags::SolidColor;
        switch (camera->clearFlags) {
        case Camera::ClearFlags::SolidColor: // the sky is drawn behind the opaque meshes
            gl::Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::DepthOnly:
            gl::Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Nothing:
            break;
        }
        scenePass->DrawMeshes(meshRenderers, skinnedRenderers, *camera, settings, *meshes, *textures, stats,
                              sky);
        spritePass->Draw(particleSystems, texts, *camera, atlas.get(), stats);
    }
    if (multisampled) {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, msaa.framebuffer);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl::Disable(GL_SCISSOR_TEST);
        gl::BlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    if (UISystem* ui = engine->FindSystem<UISystem>())
        uiPass->Draw(ui->DrawList(), width, height, settings, *textures, atlas.get(), stats);

    stats.meshUploads = meshes->UploadCount();
    stats.frames = engine->GetTime().frameCount;
    if (++framesSinceCollect >= CollectEveryFrames) {
        framesSinceCollect = 0;
        meshes->Collect();
    }
}

unsigned GlRenderer::TakeGlError() const {
    if (!ready) return 0;
    GLenum first = GL_NO_ERROR;
    for (int i = 0; i < 32; ++i) {
        const GLenum e = gl::GetError();
        if (e == GL_NO_ERROR) break;
        if (first == GL_NO_ERROR) first = e;
    }
    return first;
}

std::optional<PngImage> GlRenderer::ReadPixels() const {
    if (!ready) return std::nullopt;
    const RenderState& screen = engine->GetSystem<RenderState>();
    PngImage image;
    image.width = std::max(screen.width, 1);
    image.height = std::max(screen.height, 1);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw(stride * image.height);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl::ReadBuffer(GL_BACK);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run from the bottom; pictures from the top.
    image.rgba.resize(raw.size());
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[stride * y], &raw[stride * (image.height - 1 - y)], stride);
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

bool GlRenderer::CaptureToPng(const std::filesystem::path& path, std::string* error) const {
    auto image = ReadPixels();
    if (!image) {
        if (error) *error = "nothing drawn: the renderer has no GL context";
        return false;
    }
    return PngFile::Write(path, *image, error);
}

} // namespace ps
