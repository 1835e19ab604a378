#include "app/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "drive/canvas.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::app {
namespace {

/// A window on SDL's dummy driver, twice as large as the screen and with a 100-pixel bar at each side.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.emplace(canvas.Art());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT) handle = SDL_GetWindowFromID(event.window.windowID);
        }
        SDL_SetWindowSize(handle, 2 * ui::kScreen.width + 200, 2 * ui::kScreen.height);
        Frame();
    }

    /// Whether it drew.
    bool Frame(SDL_Event event = {.type = SDL_USEREVENT}) {
        SDL_PushEvent(&event);
        EXPECT_TRUE(window->ReadInput(scene));
        scene.Update(0.01f);
        return window->Show(scene);
    }

    void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Frame({.button = {.type = type, .button = button, .x = x, .y = y}});
        }
    }

    void Key(SDL_Keycode key, Uint16 modifiers = 0) {
        Frame({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }

    drive::Canvas canvas;
    std::optional<Window> window;
    SDL_Window* handle = nullptr;
    ui::Scene scene{canvas.Art()};
};

TEST_F(WindowTest, DrawsOnlyAfterAChange) {
    auto& label = scene.Root().Add<ui::Label>("label", "甲");
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
    EXPECT_FALSE(Frame({.motion = {.type = SDL_MOUSEMOTION, .x = 300, .y = 300}}));
    label.SetText("乙");
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Frame({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}));
    EXPECT_FALSE(Frame());
}

TEST_F(WindowTest, ShowsOnlyWhereASmallNodeWasAndIsInTheScaledWindow) {
    scene.Root().Add<ui::Panel>("page").Fill().Add<ui::Label>("text", "常山赵子龙");
    auto& token = scene.Root().Add<ui::Sprite>("token", "icon/bagua").Size(24).PlaceAt({200, 400});
    Frame();
    const ui::Rect before = token.Bounds();
    token.SetOffset({6, -4});
    const ui::Rect after = token.Bounds();
    ASSERT_TRUE(Frame());

    // Twice the screen's size, and 100 pixels of letterbox on the left.
    const auto device = [](ui::Rect screen) {
        return ui::Rect{100 + 2 * screen.x, 2 * screen.y, 2 * screen.width, 2 * screen.height};
    };
    const ui::Rect allowed = device(before).Union(device(after)).Inset(-3, -3);
    ASSERT_FALSE(window->Shown().empty());
    for (const ui::Rect& area : window->Shown()) EXPECT_EQ(area.Intersection(allowed), area);
}

TEST_F(WindowTest, AScaledClickFocusesAFieldThatTakesPasteAndKeys) {
    auto& field = scene.Root().Add<ui::InputField>("field").Width(100).PlaceAt({300, 700});
    Click(300, 700);
    Click(700, 1400, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(SDL_IsTextInputActive());
    Click(700, 1400);
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_SetClipboardText("常山赵子龙");
    Key(SDLK_v);
    Key(SDLK_v, KMOD_LCTRL);
    Key(SDLK_LEFT);
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field.Text(), "常山赵龙");

    Click(200, 200);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, TheWheelTowardThePlayerScrollsDown) {
    auto& content = scene.Root().Add<ui::ScrollView>("list").Fill().Content().Add<ui::Stack>("tall").Height(3000);
    const float top = content.Bounds().y;
    Frame({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 500, .mouseY = 500}});
    EXPECT_LT(content.Bounds().y, top);
}

}  // namespace
}  // namespace kw::app
