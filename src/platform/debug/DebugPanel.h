#pragma once
// The developer options panel of the desktop window: F1 opens and closes it. It lists every
// page of this thread's options registry (switches, whole numbers with their step and range,
// choices, buttons; a button that cannot be undone asks first) and is drawn over the finished picture, after
// the game's UI, so screenshots never show it. While it is open, the clicks and keys its widgets take do not
// reach the game. Nothing of it is made before it is first opened.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

union SDL_Event;

namespace ps {

class Window;

class DebugPanel {
  public:
    struct Area {
        float x = 0, y = 0, width = 0, height = 0; // window units, from the top-left corner
    };

    // The window must be open and outlive the panel; its GL context is the panel's.
    explicit DebugPanel(Window& window);
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    // True when the event is the panel's (the toggle key, or a click or key taken by one of its
    // widgets) and must not reach the game.
    bool HandleEvent(const SDL_Event& event);
    // Draws the panel into the current framebuffer when it is open.
    void Draw();

    bool IsOpen() const { return open; }
    // One of its fields is being typed into (as of the last frame drawn): the window's text
    // entry must be on for the digits to arrive.
    bool WantsTextInput() const;
    void SetOpen(bool value);

    // Where an option or a button of a page was drawn in the last frame (tests click there);
    // null when it was not drawn. While a button's question is asked, its two answers are
    // drawn under the button's name followed by these.
    const Area* WidgetArea(const std::string& page, const std::string& name) const;
    static constexpr const char* ConfirmSuffix = ":confirm";
    static constexpr const char* CancelSuffix = ":cancel";

  private:
    struct Gui;
    bool EnsureGui();
    void DrawPages();
    void RememberWindow();

    Window& window;
    std::unique_ptr<Gui> gui;
    bool open = false;
    bool failed = false;
    std::map<std::pair<std::string, std::string>, Area> areas;
    std::vector<Area> panelAreas; // the panel's window and its open list, in the last frame
    bool asking = false;          // a button's question was on the screen in the last frame
};

} // namespace ps
