/*
 * Draws a frame only where it differs from the one before. Update gathers the scene's renderable
 * components and cameras, has the passes prepare their views against a change tracker, and passes
 * the changed rectangles to Redraw, which renders the 3D scene, copies it into a kept picture and
 * draws the UI on top. Present then copies that picture to the back buffer, and Swapped finds out
 * whether the buffer survives a swap, which decides if later copies may be partial. Rectangles
 * count from the top left and GL from the bottom left, so they are flipped wherever they reach GL.
 * Initialize has to succeed before anything is drawn.
 */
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
#include "platform/render/gl/GlShaders.h"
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
// Counted in drawn frames: at 60 a second, freed meshes are swept about every ten seconds. Frames
// without a change do not count.
constexpr std::uint64_t CollectEveryFrames = 600;
}

// The engine is held by plain pointer and must outlive the drawing and reading calls.
GlRenderer::GlRenderer(Engine& engine) : engine(&engine) {}

GlRenderer::~GlRenderer() {
    Shutdown();
}

// Starts from Shutdown, so it can be called again, and each failure after that point ends in
// Shutdown too, so no half-built set of passes remains.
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
    // The chain stops at the first failure, so `error` keeps the message of the step that failed.
    if (!scenePass->Create(dialect, error) || !spritePass->Create(dialect, error) ||
        !uiPass->Create(dialect, error) ||
        !copyProgram.Build("copy", GlShaders::CopyVertex(), GlShaders::CopyFragment(), dialect, error)) {
        Shutdown();
        return false;
    }
    // Without an open font service the atlas stays null, and the passes are handed that null
    // pointer.
    if (fonts && fonts->IsOpen()) {
        atlas = std::make_unique<GlyphAtlas>(fonts);
        if (!atlas->Create()) {
            error = "cannot make the glyph texture";
            Shutdown();
            return false;
        }
    }
    // Every program is built: the compiler's own tables (built-in functions and the like) can
    // go. Mesa keeps them as long as the context lives otherwise, 6 MB of heap; a program built
    // later (the developer panel's) makes them again.
    if (gl::ReleaseShaderCompiler) gl::ReleaseShaderCompiler();
    // Present draws without vertex attributes, but a core profile still demands a bound vertex
    // array, so this one stays empty.
    gl::GenVertexArrays(1, &copyArray);
    ready = true;
    return true;
}

// Also puts the bookkeeping back to its starting point: with the buffers gone, the next frame has
// to be redrawn and copied whole. It can be called before Initialize or twice, as freed names are
// zero and empty pointers reset to nothing.
void GlRenderer::Shutdown() {
    ready = false;
    Free(msaa);
    Free(scene);
    Free(picture);
    backInSync = false;
    pendingWhole = true;
    pending.clear();
    changes.Forget();
    forceWhole = true;
    changed = false;
    copyProgram.Destroy();
    if (copyArray && gl::Loaded()) gl::DeleteVertexArrays(1, &copyArray);
    copyArray = 0;
    // The passes go before the atlas, textures and meshes they are given to draw with.
    uiPass.reset();
    spritePass.reset();
    scenePass.reset();
    atlas.reset();
    textures.reset();
    meshes.reset();
}

// `changed` is cleared before the early return, so a skipped frame does not repeat the last
// answer. When Update finds nothing new, the back buffer is left alone.
void GlRenderer::OnDraw() {
    changed = false;
    if (!ready || !drawEachFrame) return;
    changed = Update();
    if (changed) Present();
}

// Unlike OnDraw this ignores drawEachFrame and presents even when nothing changed; Present then
// copies the pending areas, or the whole picture if the back buffer is not known to be kept.
void GlRenderer::DrawFrame() {
    if (!ready) return;
    Update();
    Present();
}

// The lists hold plain pointers to components of the scene, so they are emptied before anyone can
// follow them. The mesh cache does not exist before Initialize, hence the test.
void GlRenderer::OnSceneUnloaded() {
    meshRenderers.clear();
    skinnedRenderers.clear();
    particleSystems.clear();
    texts.clear();
    if (meshes) meshes->Collect();
}

// `ready` is tested first because the texture store is null until Initialize.
bool GlRenderer::SetTexture(const std::string& name, const PngImage& image) {
    return ready && textures->Set(name, image);
}

// Resetting the whole struct clears the recorded size as well, so the next BindTarget builds the
// buffer anew.
void GlRenderer::Free(Target& target) {
    if (gl::Loaded()) {
        if (target.framebuffer) gl::DeleteFramebuffers(1, &target.framebuffer);
        if (target.color) gl::DeleteRenderbuffers(1, &target.color);
        if (target.depth) gl::DeleteRenderbuffers(1, &target.depth);
        if (target.texture) gl::DeleteTextures(1, &target.texture);
    }
    target = Target{};
}

// Leaves the target bound on success; on failure it is freed and framebuffer 0 is bound. A target
// is reused when size and sample count match. `depth` is not compared, so a given target must be
// asked for with the same value each time.
bool GlRenderer::BindTarget(Target& target, int width, int height, int samples, bool depth) {
    if (target.framebuffer && target.width == width && target.height == height && target.samples == samples) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        return true;
    }
    Free(target);
    forceWhole = true; // a new buffer holds nothing yet
    gl::GenFramebuffers(1, &target.framebuffer);
    if (samples > 0) {
        gl::GenRenderbuffers(1, &target.color);
        gl::BindRenderbuffer(GL_RENDERBUFFER, target.color);
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    } else {
        gl::GenTextures(1, &target.texture);
        gl::BindTexture(GL_TEXTURE_2D, target.texture);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        gl::BindTexture(GL_TEXTURE_2D, 0);
    }
    if (depth) {
        gl::GenRenderbuffers(1, &target.depth);
        gl::BindRenderbuffer(GL_RENDERBUFFER, target.depth);
        // With 0 samples this is the same as plain renderbuffer storage, so one call serves both
        // kinds of target.
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    }
    gl::BindRenderbuffer(GL_RENDERBUFFER, 0);
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // A colour renderbuffer exists only for a multisampled target; otherwise the colour goes to
    // the texture, which Present can sample.
    if (target.color)
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    else
        gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (depth)
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        Free(target);
        return false;
    }
    // Recorded only once the framebuffer is complete, since these values decide whether it is
    // reused.
    target.width = width;
    target.height = height;
    target.samples = samples;
    return true;
}

// True with the multisampled buffer bound, false when the scene is to be drawn without one. The
// request is cut to the driver's limit: 8 samples where 4 are allowed gives 4, and a limit of 1
// turns multisampling off.
bool GlRenderer::BindMultisampled(int width, int height) {
    int wanted = settings.multisamples > 1 && !msaaFailed ? settings.multisamples : 0;
    if (wanted > 1) {
        GLint most = 0;
        gl::GetIntegerv(GL_MAX_SAMPLES, &most);
        wanted = std::min(wanted, static_cast<int>(most));
    }
    if (wanted <= 1) {
        // Multisampling was on until now: its buffer is no longer needed, and the edges drawn with
        // it must be redrawn everywhere.
        if (msaa.framebuffer) {
            Free(msaa);
            forceWhole = true;
        }
        return false;
    }
    if (BindTarget(msaa, width, height, wanted, true)) return true;
    Log::Warning("no {}x multisampled buffer of {}x{}: the scene is drawn without", wanted, width, height);
    // Remembered so that the failing allocation and its warning do not come back every frame.
    msaaFailed = true;
    return false;
}

// Rebuilt for each Update, so the pointers are no older than the frame. Inactive objects and
// anything being destroyed are left out, and a component goes into the first list whose type
// matches, so it is not drawn twice.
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

// Each value is hashed with the result so far as its seed, and a total unlike lastGlobal makes
// Update redraw the whole screen. A new setting that affects pixels has to be added here unless
// the pieces' own hashes cover it; otherwise areas drawn with the old value stay on screen.
std::uint64_t GlRenderer::GlobalHash(int width, int height) const {
    // What every piece's pixels depend on.
    std::uint64_t h = ChangeTracker::HashOf(width, 0);
    h = ChangeTracker::HashOf(height, h);
    // Field by field: the struct's padding holds nothing.
    const RenderSettings& r = settings;
    for (const Color* c : {&r.lightColor, &r.skyAmbient, &r.groundAmbient})
        h = ChangeTracker::HashOf(*c, h);
    for (const float f :
         {r.lightDirection.x, r.lightDirection.y, r.lightDirection.z, r.lightIntensity, r.groundHeight,
          r.occlusionHeight, r.occlusionStrength, r.shadowPlaneHeight, r.shadowOpacity, r.shadowFadeHeight,
          r.shadowMaxSize, r.skyTopLighten, r.skyBottomDarken, r.vignette, r.rimStrength, r.textShadowOpacity,
          r.textShadowOffset})
        h = ChangeTracker::HashOf(f, h);
    h = ChangeTracker::HashOf(r.blobShadows, h);
    h = ChangeTracker::HashOf(textures->Revision(), h);
    // -1 keeps having no atlas apart from an atlas with a count of 0.
    h = ChangeTracker::HashOf(atlas ? atlas->Wipes() : -1, h);
    h = ChangeTracker::HashOf(msaa.samples, h);
    // With no camera Redraw clears to black, and no camera is there to note a change, so losing
    // the last one has to show up here.
    return ChangeTracker::HashOf(cameras.empty(), h);
}

// True when something was redrawn. On false the kept picture is still right, and `stats` goes on
// describing the last frame that was drawn, because the counts are gathered in `next` first.
bool GlRenderer::Update() {
    RenderStats next;
    const RenderState& screen = engine->GetSystem<RenderState>();
    // A window may report a size of 0, and a framebuffer attachment of that size would be
    // incomplete.
    const int width = std::max(screen.width, 1);
    const int height = std::max(screen.height, 1);
    const Vec2 size(static_cast<float>(width), static_cast<float>(height));
    if (atlas) atlas->BeginFrame();
    Collect();
    textures->SetLibrary(engine->FindSystem<SpriteLibrary>());

    // Everything this frame would draw, each piece noted.
    changes.Begin();
    scenePass->Begin();
    spritePass->Begin();
    sceneViews.clear();
    spriteViews.clear();
    Camera::AllCameras(cameras);
    // AllCameras is not limited to one scene, so cameras outside the engine's current scene are
    // dropped.
    std::erase_if(cameras, [&](Camera* c) { return &c->GameObject().GetScene() != &engine->GetScene(); });
    for (Camera* camera : cameras) {
        ++next.cameras;
        std::uint64_t h = ChangeTracker::HashOf(camera->ViewProjectionMatrix(), 0);
        h = ChangeTracker::HashOf(camera->GetTransform().Position(), h);
        h = ChangeTracker::HashOf(camera->clearFlags, h);
        h = ChangeTracker::HashOf(camera->backgroundColor, h);
        // The area is the full screen, because a moved camera or another background can alter
        // every pixel.
        changes.Note(camera, -1, h, {0, 0, width, height});
        // One scene view and one sprite view are added per camera, in the same order; Redraw uses
        // a single index for all three lists.
        sceneViews.push_back(scenePass->Prepare(meshRenderers, skinnedRenderers, *camera, settings, *meshes,
                                                *textures, changes, size, next));
        spriteViews.push_back(
            spritePass->Prepare(particleSystems, texts, *camera, atlas.get(), changes, size, next));
    }
    // An empty list for an engine without a UISystem, so that the UI pass is prepared all the same
    // and draws nothing.
    static const std::vector<UIDrawItem> noUi;
    UISystem* ui = engine->FindSystem<UISystem>();
    uiPass->Prepare(ui ? ui->DrawList() : noUi, settings, *textures, atlas.get(), changes, next);

    // Where it differs from the kept picture.
    const bool multisampled = BindMultisampled(width, height);
    const bool kept =
        BindTarget(scene, width, height, 0, true) && BindTarget(picture, width, height, 0, false);
    region.SetScreen(width, height);
    region.Clear();
    sceneRegion.SetScreen(width, height);
    sceneRegion.Clear();
    const std::uint64_t global = GlobalHash(width, height);
    // Three reasons to start over: no buffers to keep a picture in, contents that cannot be relied
    // on, or a change in something shared by all pieces.
    if (!kept || forceWhole || global != lastGlobal) {
        region.AddWhole();
        sceneRegion.AddWhole();
    }
    changes.Finish(region, &sceneRegion);
    if (!kept) gl::BindFramebuffer(GL_FRAMEBUFFER, 0); // no buffer of its own: straight to the screen
    if (region.Empty()) {
        ++framesKept;
        return false;
    }
    lastGlobal = global;
    // Without kept buffers there is no earlier picture to build on, so the next frame is whole as
    // well.
    forceWhole = !kept;

    next.areas = static_cast<int>(region.Rects().size());
    next.pixelsDrawn = region.Pixels();
    next.scenePixelsDrawn = sceneRegion.Pixels();
    next.frames = engine->GetTime().frameCount;
    // Assigned before Redraw, because the passes are given `stats` itself to count their draws in.
    stats = next;
    // Without a kept scene picture there is nothing to copy from under a changed UI, so the 3D
    // scene is then redrawn in every changed area.
    Redraw(region, kept ? sceneRegion : region, width, height, multisampled, kept);
    // Areas pile up until Present has copied them, as several updates may come before it. Past 16
    // rectangles one whole copy replaces them: 10 waiting and 7 new make 17.
    if (region.Whole() || pending.size() + region.Rects().size() > 16)
        pendingWhole = true;
    else
        pending.insert(pending.end(), region.Rects().begin(), region.Rects().end());
    stats.meshUploads = meshes->UploadCount();
    ++framesDrawn;
    if (++framesSinceCollect >= CollectEveryFrames) {
        framesSinceCollect = 0;
        meshes->Collect();
    }
    return true;
}

void GlRenderer::Redraw(const DirtyRegion& dirty, const DirtyRegion& dirtyScene, int width, int height,
                        bool multisampled, bool kept) {
    auto scissor = [height](const DirtyRegion::Rect& r) {
        // Flips to GL's bottom-left origin: at height 960, a rectangle with y = 100 and height 50
        // gets 960 - 150 = 810.
        gl::Scissor(r.x, height - (r.y + r.height), r.width, r.height);
    };
    // Without buffers of its own (kept false) everything goes straight to the back buffer.
    const unsigned sceneBuffer = kept ? scene.framebuffer : 0;
    gl::BindFramebuffer(GL_FRAMEBUFFER, multisampled ? msaa.framebuffer : sceneBuffer);
    gl::Viewport(0, 0, width, height);
    gl::Enable(GL_SCISSOR_TEST);
    // The 3D picture where it changed, area by area (clears and draws keep within the scissor).
    for (const DirtyRegion::Rect& r : dirtyScene.Rects()) {
        scissor(r);
        // Clearing depth obeys the depth mask, and Present leaves the mask off; without this line
        // the clears below would do nothing to the depth buffer.
        gl::DepthMask(GL_TRUE);
        if (cameras.empty()) {
            gl::ClearColor(0, 0, 0, 1);
            gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            // Cameras draw over one another in list order. Clearing depth lets a later camera
            // cover the earlier ones, while one with Nothing is still hidden by what they drew
            // nearer.
            const Camera::ClearFlags clear = cameras[i]->clearFlags;
            // A solid-colour camera's sky is drawn behind its opaque meshes.
            if (clear != Camera::ClearFlags::Nothing) gl::Clear(GL_DEPTH_BUFFER_BIT);
            scenePass->Draw(sceneViews[i], settings, stats, clear == Camera::ClearFlags::SolidColor);
            spritePass->Draw(spriteViews[i], atlas.get(), stats);
        }
    }
    // Copying from the multisampled buffer averages its samples. GL requires source and
    // destination rectangles of equal size here, and the scissor clips the copy too, so it is set
    // for each area.
    if (multisampled) {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, msaa.framebuffer);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneBuffer);
        for (const DirtyRegion::Rect& r : dirtyScene.Rects()) {
            scissor(r);
            const int y = height - (r.y + r.height);
            gl::BlitFramebuffer(r.x, y, r.x + r.width, y + r.height, r.x, y, r.x + r.width, y + r.height,
                                GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    if (kept) {
        // The scene's picture under every changed area (a change of the UI alone redraws no
        // 3D), then the UI over it. Buffers of one format, unscissored: a plain copy.
        gl::Disable(GL_SCISSOR_TEST);
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.framebuffer);
        for (const DirtyRegion::Rect& r : dirty.Rects()) {
            const int y = height - (r.y + r.height);
            gl::BlitFramebuffer(r.x, y, r.x + r.width, y + r.height, r.x, y, r.x + r.width, y + r.height,
                                GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        gl::Enable(GL_SCISSOR_TEST);
    }
    // The UI is drawn after the samples are resolved, into the picture, so the scene buffer stays
    // free of it and can be copied again under a later UI change.
    gl::BindFramebuffer(GL_FRAMEBUFFER, kept ? picture.framebuffer : 0);
    for (const DirtyRegion::Rect& r : dirty.Rects())
        uiPass->Draw(r, width, height, *textures, atlas.get(), stats);
    gl::Disable(GL_SCISSOR_TEST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// With no picture buffer Redraw has already drawn to the back buffer, and there is nothing to
// copy.
void GlRenderer::Present() {
    if (!ready || !picture.framebuffer) return;
    // Drawn with a program of the renderer's rather than blitted: the software driver builds
    // its blit's own shader on first use, 27 ms of the first frame.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, picture.width, picture.height);
    // The passes may leave any of these on, and a depth test, blending or culling could spoil a
    // plain copy.
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    copyProgram.Use();
    copyProgram.Set("uPicture", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, picture.texture);
    gl::BindVertexArray(copyArray);
    auto copy = [&](int x, int y, int w, int h) { // top-left origin
        // The scissor cuts the draw down to the given rectangle, so the same three vertices serve
        // partial and whole copies.
        gl::Scissor(x, picture.height - (y + h), w, h);
        gl::DrawArrays(GL_TRIANGLES, 0, 3);
    };
    gl::Enable(GL_SCISSOR_TEST);
    // A partial copy needs all three: a back buffer shown to survive swaps, one full copy made
    // since Shutdown, and no request for a whole one.
    if (backKept == Kept::Yes && backInSync && !pendingWhole) {
        for (const DirtyRegion::Rect& r : pending)
            copy(r.x, r.y, r.width, r.height);
    } else {
        copy(0, 0, picture.width, picture.height);
        // A check wants a picture that differs from the last one checked, so that an old
        // buffer handed back by the swap cannot pass for this one.
        if (backKept == Kept::Unknown && (!pending.empty() || pendingWhole)) checkThisSwap = true;
    }
    gl::Disable(GL_SCISSOR_TEST);
    gl::BindVertexArray(0);
    pending.clear();
    pendingWhole = false;
    backInSync = true;
}

// To be called right after the buffer swap, while the back buffer still holds whatever the swap
// left in it. One mismatch settles the matter as No; Yes takes three matches with pictures that
// differ from the one matched before. Once it is settled, Present asks for no more checks.
void GlRenderer::Swapped() {
    if (!checkThisSwap || !ready) return;
    checkThisSwap = false;
    std::uint64_t shown = 0;
    const std::optional<bool> same = BackBufferHoldsPicture(shown);
    // No verdict, for instance when the window changed size since the picture was drawn; a later
    // Present can ask again.
    if (!same) return;
    if (shown == lastChecked) return; // the same picture as last time proves nothing
    if (!*same) {
        backKept = Kept::No;
        Log::Info("the back buffer is not kept across swaps: every changed frame is copied whole");
        return;
    }
    lastChecked = shown;
    if (++checksPassed >= 3) {
        backKept = Kept::Yes;
        Log::Info("the back buffer is kept across swaps: frames copy only what changed");
    }
}

// Empty when there is no picture or its size is not the screen's. Otherwise tells whether the
// colours agree, and puts a hash of the picture in `pictureHash`.
std::optional<bool> GlRenderer::BackBufferHoldsPicture(std::uint64_t& pictureHash) const {
    const RenderState& screen = engine->GetSystem<RenderState>();
    if (!picture.framebuffer || picture.width != std::max(screen.width, 1) ||
        picture.height != std::max(screen.height, 1))
        return std::nullopt;
    // A band of rows at a time: two whole pictures read back at once were 8 MB of heap at
    // 540 x 960, which the allocator kept for good.
    constexpr int BandRows = 32;
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    // At 540 pixels wide a band takes 540 * 4 * 32 = 69120 bytes in each of the two buffers.
    std::vector<std::uint8_t> kept(stride * BandRows), back(stride * BandRows);
    auto read = [&](unsigned framebuffer, int y, int rows, std::vector<std::uint8_t>& into) {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        // A framebuffer object is read from its colour attachment, but the window's own buffer has
        // to be named GL_BACK.
        gl::ReadBuffer(framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK);
        gl::ReadPixels(0, y, picture.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, into.data());
        // The window's buffer may have no alpha: only the colours are compared.
        for (std::size_t i = 3; i < stride * rows; i += 4)
            into[i] = 255;
    };
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    bool same = true;
    pictureHash = ChangeTracker::HashOf(picture.width, 0);
    for (int y = 0; y < picture.height; y += BandRows) {
        // The last band may be shorter: a height of 970 leaves 10 rows after thirty full bands.
        const int rows = std::min(BandRows, picture.height - y);
        const std::size_t bytes = stride * rows;
        read(picture.framebuffer, y, rows, kept);
        read(0, y, rows, back);
        pictureHash = ChangeTracker::Hash(kept.data(), bytes, pictureHash);
        // After a mismatch the comparing stops but the loop runs on, so the hash still covers the
        // whole picture.
        same = same && std::memcmp(kept.data(), back.data(), bytes) == 0;
    }
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return same;
}

// GL may hold several error flags at once, so they are read until none is left and the first is
// returned. The limit of 32 ends the loop if the driver keeps reporting errors, as it can after a
// lost context.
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
    return Read(0);
}

// If there is no picture buffer the name is 0, and Read falls back to the window's back buffer.
std::optional<PngImage> GlRenderer::ReadPicture() const {
    return Read(picture.framebuffer);
}

// The size comes from the picture for a framebuffer object and from the screen for the window.
// Changes the read framebuffer binding and leaves it at 0.
std::optional<PngImage> GlRenderer::Read(unsigned framebuffer) const {
    if (!ready) return std::nullopt;
    const RenderState& screen = engine->GetSystem<RenderState>();
    PngImage image;
    image.width = framebuffer ? picture.width : std::max(screen.width, 1);
    image.height = framebuffer ? picture.height : std::max(screen.height, 1);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw(stride * image.height);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl::ReadBuffer(framebuffer ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run from the bottom; pictures from the top.
    image.rgba.resize(raw.size());
    // Row 0 of a 960-row image comes from row 959 of the raw data.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.rgba[stride * y], &raw[stride * (image.height - 1 - y)], stride);
    // Alpha is made opaque, as whatever blending left there is not meant to show in the image.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

// Takes the kept picture rather than the back buffer, whose contents are undefined after a swap.
// `error` may be null.
bool GlRenderer::CaptureToPng(const std::filesystem::path& path, std::string* error) const {
    auto image = ReadPicture();
    if (!image) {
        if (error) *error = "nothing drawn: the renderer has no GL context";
        return false;
    }
    return PngFile::Write(path, *image, error);
}

} // namespace ps
