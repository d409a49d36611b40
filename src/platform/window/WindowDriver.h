#pragma once
// Runs the game in the window: each frame pumps the window's events into the input system,
// steps the engine by the real time the last frame took, lets the renderer draw (in the
// engine's draw phase) and shows the picture when it changed. Frames are paced by the
// display's vertical sync when the driver grants it and the frame is shown, else by sleeping
// to the target frame rate.
//
// Once the first frame is shown the trace gets a "window" record (its size and, on X11, its
// window number).
//
// Closing the window asks the engine to quit and ends the run; the caller then saves and tears
// down as after any run. F12 writes "screenshot-<time>.png" into the screenshot folder; F1
// opens and closes the developer options panel, drawn over the picture after any screenshot.
#include "platform/debug/DebugPanel.h"
#include "platform/input/InputEvent.h"
#include "platform/window/ScreenshotOptions.h"
#include "platform/window/SdlEventTranslator.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ps {

class Engine;
class FontService;
class GlRenderer;
class Window;

class WindowDriver {
  public:
    struct Options {
        std::optional<std::uint64_t> frames;
        std::optional<double> seconds; // of unscaled game clock
        ScreenshotOptions screenshot;
        std::filesystem::path screenshotFolder; // for F12; empty: F12 does nothing
        std::optional<float> fixedFrameLength;  // every frame this long, unpaced (tests, captures)
    };
    struct Result {
        std::uint64_t frames = 0;
        std::uint64_t framesShown = 0; // swapped to the screen (the others kept the last picture)
        double gameSeconds = 0;
        bool windowClosed = false;
        bool stopRequested = false;
        bool screenshotWritten = false;
        std::vector<std::filesystem::path> screenshots; // every file written
    };

    // The engine and the window must outlive the driver; the window must be open. The driver's
    // end shuts the renderer down (the engine keeps running headless if it goes on).
    WindowDriver(Engine& engine, Window& window);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // Gives the engine the window: the screen size and density, the real fonts for UI layout,
    // the renderer, and the on-screen keyboard for text fields. Without fonts the game still
    // runs (no text drawn, a warning logged). False with a reason when nothing can be drawn.
    bool Attach(std::string& error);

    // stop is asked after every frame; the run ends at the end of the frame it says yes.
    Result Run(const Options& options, const std::function<bool()>& stop = {});

    // Pieces of one frame, for tests that drive the window themselves.
    // Moves pending window events into the input system; false when the window was closed.
    bool PumpEvents();
    // Follows a resize: the screen size becomes the drawable size.
    void SyncScreenSize();

    GlRenderer& Renderer() const { return *renderer; }
    DebugPanel& Panel() { return debugPanel; }
    // Text entry (and a phone's keyboard) is on while the game's text field has the focus or a
    // field of the developer panel is being typed into.
    void UpdateTextInput();
    const std::shared_ptr<FontService>& Fonts() const { return fonts; }
    bool ScreenshotKeyPressed() const { return screenshotKey; }

    // "screenshot-YYYYMMDD-HHMMSS.png" (local time).
    static std::string ScreenshotName(std::chrono::system_clock::time_point when);
    // A free path in `folder` for a screenshot taken at `when` ("-2", "-3"... when taken).
    static std::filesystem::path ScreenshotPath(const std::filesystem::path& folder,
                                                std::chrono::system_clock::time_point when);

  private:
    bool Capture(const std::filesystem::path& path, Result& result);

    Engine& engine;
    Window& window;
    DebugPanel debugPanel{window};
    GlRenderer* renderer = nullptr;
    std::shared_ptr<FontService> fonts;
    SdlEventTranslator translator;
    std::vector<InputEvent> events;
    int focusListener = 0;
    bool gameFieldFocused = false;
    bool textInputOn = false;
    int drawableWidth = 0, drawableHeight = 0;
    bool screenshotKey = false;
    bool attached = false;
    bool panelShown = false; // drawn over the last picture shown
    bool exposed = false;
};

} // namespace ps
