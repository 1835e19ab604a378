/*
 * Opens the SDL window, turns its events into calls on the scene and shows what the scene changed.
 * ReadInput handles the waiting events; Show then draws and presents. The flag stale_ links them:
 * events that may have spoiled the picture set it, and the next drawing is a whole one. Mouse
 * positions go from window units to device pixels, then to the scene's own coordinates.
 */
#include "app/window.h"

#include <SDL.h>

#include "base/log.h"
#include "base/numbers.h"
#include "ui/scene.h"
#include "ui/widgets/input_field.h"

namespace kw::app {
namespace {

constexpr float kPixelsPerWheelNotch = 60;
/// On a desktop of this height the screen starts at its own size; on a taller one it grows in step.
constexpr float kOrdinaryDesktopHeight = 1080;
constexpr float kLargestShareOfDesktop = 0.92f;
// The window cannot be dragged below two fifths of the screen's own size.
constexpr ui::Extent kLeastSize = ui::kScreen.Size() * 0.4f;

constexpr std::pair<SDL_Keycode, ui::Key> kEditingKeys[]{
    {SDLK_BACKSPACE, ui::Key::Backspace}, {SDLK_DELETE, ui::Key::Delete}, {SDLK_LEFT, ui::Key::Left},
    {SDLK_RIGHT, ui::Key::Right},         {SDLK_HOME, ui::Key::Home},     {SDLK_END, ui::Key::End},
    {SDLK_RETURN, ui::Key::Enter},        {SDLK_KP_ENTER, ui::Key::Enter}};

[[noreturn]] void Fail(std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

template <class Made>
Made* Checked(Made* made) {
    if (!made) Fail(SDL_GetError());
    return made;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
const char* VideoDrivers() {
    // A driver named in the environment wins. With a Wayland display, X11 is tried first and
    // Wayland after it.
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    if (SDL_getenv("WAYLAND_DISPLAY")) return "x11,wayland";
    if (SDL_getenv("DISPLAY")) return "x11";
    Fail("there is no display");
}

SDL_Window* OpenWindow() {
    // If SDL cannot tell the usable bounds, the assumed height of 1080 stays.
    SDL_Rect desktop{0, 0, 0, static_cast<int>(kOrdinaryDesktopHeight)};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float fitting = kLargestShareOfDesktop * desktop.h / ui::kScreen.height;
    // The scale is the usable height over 1080, at least 1, but never so large that the window
    // takes over 0.92 of that height. With 2160 usable lines it is 2, if the cap allows; with 720
    // it would be 1, and the window may be at most 662 high.
    const ui::Extent size = ui::kScreen.Size() * std::min(fitting, std::max(1.0f, desktop.h / kOrdinaryDesktopHeight));
    SDL_Window* window = Checked(SDL_CreateWindow("三国", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                                  size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(window, kLeastSize.width, kLeastSize.height);
    return window;
}

/// Takes over a text that SDL allocated.
std::string Take(char* text) {
    // The text is copied into the result before its owner frees it; null gives an empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

void HandleKey(const SDL_Keysym& key, ui::Scene& scene) {
    const bool paste = (key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
    // The clipboard is read only when a field can take the text.
    if (paste && scene.Focused()) scene.TypeText(Take(SDL_GetClipboardText()));
    for (const auto& [code, meaning] : kEditingKeys) {
        if (key.sym == code) scene.PressKey(meaning);
    }
}

}  // namespace

Window::Video::Video() {
    // SDL reads the driver hint while video starts, so it must be set before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers());
    // Long compositions then arrive whole, as SDL_TEXTEDITING_EXT, instead of being cut to the
    // fixed buffer of SDL_TEXTEDITING.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a press in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    SDL_DisableScreenSaver();
    LogDebug("Video driver: {}", SDL_GetCurrentVideoDriver());
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(ui::Art& art)
    : window_(OpenWindow(), SDL_DestroyWindow), presenter_(*window_), renderer_(art, presenter_.Target()) {
    // SDL may start with text input on; FollowFocus turns it on once a field has the keyboard.
    SDL_StopTextInput();
}

Window::~Window() = default;

bool Window::ReadInput(ui::Scene& scene) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // Each event has its own Attempt, so a failure in one does not keep the next from being
        // handled.
        Attempt("Reading input", [&] { Handle(event, scene); });
    }
    return true;
}

bool Window::Show(ui::Scene& scene) {
    FollowFocus(scene);
    if (!stale_ && !scene.NeedsDraw()) return false;
    // Returning before stale_ is cleared keeps a whole drawing owed until the window is back.
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return false;
    // A picture that is new or cannot be kept holds nothing to add to, so this frame is drawn
    // whole.
    if (!presenter_.Prepare()) stale_ = true;
    const bool whole = std::exchange(stale_, false);
    shown_.clear();
    // After a failure the drawing may be half done.
    stale_ = !Attempt("Drawing", [&] {
        if (whole) return renderer_.Draw(scene);
        shown_ = renderer_.DrawChanges(scene);
    });
    if (whole) {
        SDL_Point size{};
        SDL_GetRendererOutputSize(&presenter_.Target(), &size.x, &size.y);
        shown_ = {{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}};
    }
    // Partial drawing that failed or found no changes lists no rectangles, so nothing is presented
    // and the frame does not count as shown.
    if (shown_.empty()) return false;
    presenter_.Present(shown_, whole);
    return true;
}

void Window::Handle(const SDL_Event& event, ui::Scene& scene) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) scene.Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) scene.Release(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: scene.Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive, so y is negated: one such notch,
            // preciseY 1, becomes -60.
            scene.Wheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                        ui::Point{event.wheel.preciseX, -event.wheel.preciseY} * kPixelsPerWheelNotch);
            break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym, scene); break;
        case SDL_TEXTINPUT: scene.TypeText(event.text.text); break;
        case SDL_TEXTEDITING: scene.Compose(event.edit.text); break;
        // SDL leaves the text of this event to the receiver to free, which Take does.
        case SDL_TEXTEDITING_EXT: scene.Compose(Take(event.editExt.text)); break;
        // A device reset loses the textures themselves, so both holders drop theirs; a targets
        // reset loses only what was drawn in them, and drawing again is enough.
        case SDL_RENDER_DEVICE_RESET:
            renderer_.ForgetTextures();
            presenter_.Forget();
            [[fallthrough]];
        case SDL_RENDER_TARGETS_RESET:
        case SDL_WINDOWEVENT: stale_ = true; break;
    }
}

/// The input method is on only while a field has the keyboard, and shows its candidates beside that field.
void Window::FollowFocus(ui::Scene& scene) {
    ui::InputField* field = scene.Focused();
    const ui::Rect area = field ? renderer_.ToDevice(field->Bounds()) : ui::Rect{};
    // Nothing is done while the same field stays in the same place. An empty area stands for no
    // field, so losing the focus counts as a change too.
    if (area == std::exchange(typingArea_, area)) return;
    if (!field) return SDL_StopTextInput();

    // SDL wants the place in window units: at a density of 2, pixel 300 becomes 150.
    const auto units = [density = Density()](float pixels) { return Truncate(pixels / density); };
    const SDL_Rect place{units(area.x), units(area.y), units(area.width), units(area.height)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

// Device pixels per window unit, above 1 on a high-density display: an output 1600 wide in a
// window of 800 gives 2.
float Window::Density() const {
    int units = 0, pixels = 0;
    SDL_GetWindowSize(window_.get(), &units, nullptr);
    SDL_GetRendererOutputSize(&presenter_.Target(), &pixels, nullptr);
    return Ratio(pixels, units);
}

// Mouse events come in window units, while the renderer reckons from device pixels: x 100 at a
// density of 2 is passed on as 200.
ui::Point Window::ToScreen(int x, int y) const {
    return renderer_.ToScreen(ui::Point{static_cast<float>(x), static_cast<float>(y)} * Density());
}

}  // namespace kw::app
