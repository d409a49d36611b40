#pragma once
// An engine drawn into a real window (under Xvfb in the test runs), with helpers that build
// the scene pieces the drawing tests look at. Tests skip when no display can be opened at all.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/PngFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "platform/window/WindowDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace ps::test {

struct GlTestWorld {
    Engine engine;
    Window window;
    std::unique_ptr<WindowDriver> driver;
    Canvas* canvas = nullptr;
    std::string error;

    // False (with `error`) when no window can be opened here.
    bool Open(WindowSettings settings = {}) {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        settings.vsync = false;
        if (!window.Open(settings, error)) return false;
        driver = std::make_unique<WindowDriver>(engine, window);
        if (!driver->Attach(error)) return false;
        // Pixels compared across the picture keep their light wherever they are.
        Renderer().Settings().vignette = 0;
        return true;
    }

    GlRenderer& Renderer() { return driver->Renderer(); }
    // Clears to the camera's colour exactly, so "nothing drawn here" reads as that colour.
    void PlainSky() {
        Renderer().Settings().skyTopLighten = 0;
        Renderer().Settings().skyBottomDarken = 0;
    }

    Camera& MakeCamera(Vec3 position, Color background) {
        SceneObject* o = engine.GetScene().CreateObject("Main Camera");
        o->tag = "MainCamera";
        o->GetTransform().SetPosition(position);
        Camera* c = o->AddComponent<Camera>();
        c->backgroundColor = background;
        return *c;
    }
    MeshRenderer& MakeBox(const std::string& name, Vec3 position, Vec3 size, MaterialRef material) {
        SceneObject* o = engine.GetScene().CreateObject(name);
        o->GetTransform().SetPosition(position);
        return *o->AddComponent<MeshRenderer>(MeshFactory::Box(size), std::move(material));
    }
    Canvas& MakeCanvas() {
        if (!canvas) canvas = engine.GetScene().CreateObject("Canvas")->AddComponent<Canvas>();
        return *canvas;
    }
    RectTransform& Element(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 size,
                           Vec2 position = {0, 0}) {
        SceneObject* o = engine.GetScene().CreateObject(name, &MakeCanvas().GetTransform());
        RectTransform& rt = RectTransform::Of(*o);
        rt.Place(anchor, pivot, size, position);
        return rt;
    }
    Image& MakeImage(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 size, Color color,
                     Vec2 position = {0, 0}) {
        Image* image = Element(name, anchor, pivot, size, position).GameObject().AddComponent<Image>();
        image->color = color;
        return *image;
    }
    Text& MakeText(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 size, std::string text,
                   float fontSize) {
        Text* t = Element(name, anchor, pivot, size).GameObject().AddComponent<Text>();
        t->text = std::move(text);
        t->fontSize = fontSize;
        return *t;
    }

    // Runs frames of 1/60 s and returns the last one as drawn.
    PngImage Frames(int count = 1) {
        WindowDriver::Options options;
        options.frames = static_cast<std::uint64_t>(count);
        options.fixedFrameLength = 1.0f / 60.0f;
        driver->Run(options);
        // The picture was swapped to the front; draw it once more to read it back.
        Renderer().DrawFrame();
        EXPECT_EQ(Renderer().TakeGlError(), 0u) << "a GL call was refused";
        return *Renderer().ReadPixels();
    }
};

#define PS_OPEN_WINDOW_OR_SKIP(world, ...)                                                                   \
    if (!(world).Open(__VA_ARGS__)) GTEST_SKIP() << "no display to open a window on: " << (world).error

} // namespace ps::test
