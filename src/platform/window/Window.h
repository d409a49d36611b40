#pragma once
// The desktop window and its OpenGL 3.3 core context. The drawable size (pixels of the back
// buffer) can be larger than the window size on high-density screens; drawing and pointer
// positions use the drawable size.
#include "platform/window/WindowSettings.h"

#include <string>

struct SDL_Window;

namespace ps {

class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window, makes its context current and loads the GL entry points. False with a
    // one-line reason in `error` when no display or no suitable context is available.
    bool Open(const WindowSettings& settings, std::string& error);
    // Mesa's software renderer starts a thread per CPU, and every frame drawn wakes them all:
    // at the game's sizes that waking costs more than the drawing (the idle title took 0.13-0.19
    // of a core with 15, 0.09-0.14 with 4). Asks it for 4 unless LP_NUM_THREADS says
    // otherwise; other drivers ignore it. Call before any thread starts (it sets the environment).
    static void PreferFewSoftwareRenderThreads();
    void Close();
    bool IsOpen() const { return window != nullptr; }

    int DrawableWidth() const;
    int DrawableHeight() const;
    int WindowWidth() const;
    int WindowHeight() const;
    // Drawable pixels per window unit, per axis (1 on ordinary screens).
    float PixelRatioX() const;
    float PixelRatioY() const;
    // Dots per inch of the display the window is on (a phone-like guess when unknown).
    float Dpi() const;

    bool IsOpenGlEs() const { return es; }
    bool VsyncEnabled() const { return vsync; }
    // The samples the 3D picture should take: the settings' count, or none on a software
    // rasteriser unless the settings ask for them there too.
    int Multisamples() const { return samples; }
    // Drawn by the CPU (Mesa's llvmpipe, softpipe or swrast) rather than a graphics chip.
    bool IsSoftwareRenderer() const { return software; }
    // "OpenGL <version> on <renderer>", for the log.
    const std::string& Description() const { return description; }

    void SwapBuffers();
    // Shows the platform's text entry (on-screen keyboard on phones) while a field is edited.
    void SetTextInputActive(bool active);

    SDL_Window* Handle() const { return window; }
    // The window's number on the X server (what X tools such as xdotool take); 0 when not on X11.
    unsigned long X11Id() const;

  private:
    SDL_Window* window = nullptr;
    void* context = nullptr; // SDL_GLContext
    bool vsync = false;
    bool es = false;
    int samples = 0;
    bool software = false;
    bool videoStarted = false;
    std::string description;
};

} // namespace ps
