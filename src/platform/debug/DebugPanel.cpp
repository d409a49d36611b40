#include "platform/debug/DebugPanel.h"

#include "platform/core/Log.h"
#include "platform/debug/DebugOptionContainer.h"
#include "platform/debug/DebugOptionsRegistry.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace ps {

// The panel's own GUI context; the back ends keep their state in it.
struct DebugPanel::Gui {
    ImGuiContext* context = nullptr;
    // These flags record which back ends came up, so the destructor can also undo a setup that
    // stopped halfway.
    bool platformStarted = false;
    bool rendererStarted = false;
    // The pointer as the window's events report it: SDL's own mouse state is not always
    // updated (another window has the keyboard focus, events pushed by tests).
    float mouseX = -1, mouseY = -1;
    // Until a first pointer event arrives, Draw leaves the position to the SDL back end.
    bool haveMouse = false;

    ~Gui() {
        if (!context) return;
        // The back ends shut down against the current context, so it is selected first and
        // destroyed last, after both have released their state.
        ImGui::SetCurrentContext(context);
        if (rendererStarted) ImGui_ImplOpenGL3_Shutdown();
        if (platformStarted) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
    }
};

DebugPanel::DebugPanel(Window& window) : window(window) {}

// Defined here because deleting the unique_ptr's Gui needs its complete type, which the header
// only declares.
DebugPanel::~DebugPanel() = default;

void DebugPanel::SetOpen(bool value) {
    if (value && !EnsureGui()) return;
    open = value;
    if (!open) {
        areas.clear();
        panelAreas.clear();
        asking = false;
    }
}

bool DebugPanel::EnsureGui() {
    if (gui) return true;
    // A failed setup is remembered and not tried again on each F1. A window that is not open does
    // not count as a failure, so a later call may still succeed.
    if (failed || !window.IsOpen()) return false;
    auto made = std::make_unique<Gui>();
    made->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(made->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // no layout file written next to the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    made->platformStarted = ImGui_ImplSDL2_InitForOpenGL(window.Handle(), SDL_GL_GetCurrentContext());
    made->rendererStarted =
        made->platformStarted &&
        ImGui_ImplOpenGL3_Init(window.IsOpenGlEs() ? "#version 300 es" : "#version 330 core");
    // Returning drops `made`, whose destructor shuts down whatever had started.
    if (!made->rendererStarted) {
        Log::Error("the developer options panel cannot be shown in this window");
        failed = true;
        return false;
    }
    gui = std::move(made);
    return true;
}

bool DebugPanel::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        if (!event.key.repeat) SetOpen(!open);
        return true;
    }
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_F1) return true;
    if (!open || !gui) return false;

    switch (event.type) {
    case SDL_MOUSEMOTION:
        gui->mouseX = static_cast<float>(event.motion.x);
        gui->mouseY = static_cast<float>(event.motion.y);
        gui->haveMouse = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        gui->mouseX = static_cast<float>(event.button.x);
        gui->mouseY = static_cast<float>(event.button.y);
        gui->haveMouse = true;
        break;
    default:
        break;
    }
    ImGui::SetCurrentContext(gui->context);
    ImGui_ImplSDL2_ProcessEvent(&event);

    const ImGuiIO& io = ImGui::GetIO();
    // Hovering is known from the last frame drawn; the press itself is checked against the
    // panel's window where it happens, so the first click on the panel is never the game's.
    // Hovering as ImGui knows it dates from the last frame drawn, so a pointer event is judged by
    // where it happens: on the panel (or its open list), or while one of its widgets is held.
    // A question asked is modal: the whole window is the panel's until it is answered.
    bool overPanel = ImGui::IsAnyItemActive() || asking;
    for (const Area& area : panelAreas)
        overPanel = overPanel || (gui->mouseX >= area.x && gui->mouseY >= area.y &&
                                  gui->mouseX < area.x + area.width && gui->mouseY < area.y + area.height);
    if (event.type == SDL_MOUSEWHEEL || event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP ||
        event.type == SDL_FINGERMOTION)
        overPanel = overPanel || io.WantCaptureMouse;
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return overPanel;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard || io.WantTextInput;
    default:
        return false;
    }
}

bool DebugPanel::WantsTextInput() const {
    if (!open || !gui) return false;
    ImGui::SetCurrentContext(gui->context);
    return ImGui::GetIO().WantTextInput;
}

void DebugPanel::Draw() {
    if (!open || !gui) return;
    ImGui::SetCurrentContext(gui->context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Must stand between the SDL back end's new frame, which may set its own position, and
    // ImGui::NewFrame, which uses the position for hovering and clicks.
    if (gui->haveMouse) io.MousePos = ImVec2(gui->mouseX, gui->mouseY);
    ImGui::NewFrame();
    DrawPages();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugPanel::DrawPages() {
    areas.clear();
    panelAreas.clear();
    asking = false;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 0), ImGuiCond_FirstUseEver);
    const bool expanded = ImGui::Begin("Developer options (F1)");
    RememberWindow();
    if (!expanded) {
        ImGui::End();
        return;
    }
    const auto remember = [this](const std::string& page, const std::string& name) {
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        areas[{page, name}] = Area{min.x, min.y, max.x - min.x, max.y - min.y};
    };
    // Copied: a button may register or drop a page.
    const auto pages = DebugOptionsRegistry::Current().Containers();
    if (pages.empty()) ImGui::TextUnformatted("No options registered.");
    for (const auto& page : pages) {
        const std::string& pageName = page->ContainerName();
        ImGui::PushID(page.get());
        if (ImGui::CollapsingHeader(pageName.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const DebugOption& option : page->Options()) {
                ImGui::PushID(option.Name().c_str());
                switch (option.Kind()) {
                case DebugOptionKind::Bool: {
                    bool value = option.GetBool();
                    if (ImGui::Checkbox(option.Label().c_str(), &value)) option.SetBool(value);
                    break;
                }
                case DebugOptionKind::Int: {
                    int value = option.GetInt();
                    const int step = std::max(1, static_cast<int>(std::lround(option.step)));
                    if (ImGui::InputInt(option.Label().c_str(), &value, step, step * 10,
                                        ImGuiInputTextFlags_EnterReturnsTrue))
                        option.SetInt(value);
                    break;
                }
                case DebugOptionKind::Enum: {
                    const DebugEnumValue* current = option.CurrentEnum();
                    if (ImGui::BeginCombo(option.Label().c_str(), current ? current->name.c_str() : "?")) {
                        RememberWindow(); // the open list
                        for (const DebugEnumValue& choice : option.enumValues) {
                            if (ImGui::Selectable(choice.name.c_str(), current == &choice))
                                option.SetEnum(choice.value);
                        }
                        ImGui::EndCombo();
                    }
                    break;
                }
                }
                remember(pageName, option.Name());
                ImGui::PopID();
            }
            for (const DebugButton& button : page->Buttons()) {
                ImGui::PushID(button.name.c_str());
                const bool pressed = ImGui::Button(button.Label().c_str());
                remember(pageName, button.name);
                const bool asks = !button.confirmation.empty();
                constexpr const char* Question = "Are you sure?###question";
                if (pressed && asks) ImGui::OpenPopup(Question);
                bool confirmed = false;
                if (asks && ImGui::BeginPopupModal(Question, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
                    asking = true;
                    RememberWindow();
                    ImGui::TextUnformatted(button.confirmation.c_str());
                    confirmed = ImGui::Button(button.Label().c_str());
                    remember(pageName, button.name + ConfirmSuffix);
                    ImGui::SameLine();
                    const bool cancelled = ImGui::Button("Cancel");
                    remember(pageName, button.name + CancelSuffix);
                    if (confirmed || cancelled) ImGui::CloseCurrentPopup();
                    ImGui::EndPopup();
                }
                ImGui::PopID();
                if (((pressed && !asks) || confirmed) && button.press) button.press();
            }
        }
        ImGui::PopID();
    }
    ImGui::End();
}

void DebugPanel::RememberWindow() {
    // Both calls refer to the window being filled: the panel itself after Begin, the popup inside
    // BeginCombo.
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    panelAreas.push_back(Area{at.x, at.y, size.x, size.y});
}

const DebugPanel::Area* DebugPanel::WidgetArea(const std::string& page, const std::string& name) const {
    const auto it = areas.find({page, name});
    return it == areas.end() ? nullptr : &it->second;
}

} // namespace ps
