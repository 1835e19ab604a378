/*
 * Drives a window through SDL's event queue and checks when it draws, where it draws and what the
 * result looks like. Frame() pushes one event, lets the window read it into the shared scene,
 * moves the scene on by a hundredth of a second and shows it; Click, Key and Resize pass through
 * it too. The tests then read the drawn areas from Shown() or the whole surface from Pixels().
 */
#include "app/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "drive/canvas.h"
#include "ui/bitmap.h"
#include "ui/scene.h"
#include "ui/widgets.h"

namespace kw::app {
namespace {

/// A window on SDL's dummy driver, twice as large as the screen and with a 100-pixel bar at each side.
class WindowTest : public testing::Test {
protected:
    // SDL reads the driver's name when its video part starts, so the variable is set before the
    // window exists. The new window's events are still queued, and their ID yields the handle.
    // Resize() ends in a frame, so a test begins with a window that has already been through one.
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.emplace(canvas.Art());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT) handle = SDL_GetWindowFromID(event.window.windowID);
        }
        Resize(2 * ui::kScreen.width + 200, 2 * ui::kScreen.height);
    }

    void Resize(float width, float height) {
        SDL_SetWindowSize(handle, static_cast<int>(width), static_cast<int>(height));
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
        // Press and release come in separate frames. The position is in window pixels, letterbox
        // included.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Frame({.button = {.type = type, .button = button, .x = x, .y = y}});
        }
    }

    void Key(SDL_Keycode key, Uint16 modifiers = 0) {
        Frame({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = modifiers}}});
    }

    /// What the window shows now, letterbox included.
    ui::Bitmap Pixels() const {
        SDL_Surface* surface = SDL_GetWindowSurface(handle);
        ui::Bitmap picture{surface->w, surface->h,
                           std::vector<std::uint32_t>(static_cast<std::size_t>(surface->w) * surface->h)};
        // The surface may have another pixel format and longer rows than w * 4 bytes, so its own
        // format and pitch are passed in and packed ARGB rows come out.
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(), surface->w * 4);
        return picture;
    }

    drive::Canvas canvas;
    // Empty until the constructor has set the driver; as a plain member it would be built too
    // early.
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
    // The old place has to be wiped and the new one painted, so both count. A 24-pixel square
    // moved by 6 and -4 covers 30 by 28 screen pixels, which is 60 by 56 in the window, and 3 more
    // on each side allow for soft edges.
    const ui::Rect allowed = device(before).Union(device(after)).Inset(-3, -3);
    ASSERT_FALSE(window->Shown().empty());
    // An area equals its intersection with the allowed one just when it lies wholly inside.
    for (const ui::Rect& area : window->Shown()) EXPECT_EQ(area.Intersection(allowed), area);
}

TEST_F(WindowTest, FramesDrawnByChangesAtAnUnevenScaleShowWhatAWholeDrawingShows) {
    // 1000 / 876 device pixels a screen pixel: the picture ends a third into column 581, beside the letterbox.
    Resize(700, 1000);
    const ui::Rect everything{0, 0, 700, 1000};
    for (const bool onAPage : {true, false}) {
        SCOPED_TRACE(onAPage ? "over an opaque page" : "over the ink");
        scene.Root().Add<ui::Panel>("page").Fill().Skin("skin/page").Opaque().SetShown(onAPage);
        auto& marquee = scene.Root().Add<ui::Label>("marquee", "跑马灯：常山赵子龙").PlaceAt({330, 500});
        Frame();
        for (int step = 1; step <= 30; ++step) {
            marquee.SetOffset({step * 2.5f, 0});
            ASSERT_TRUE(Frame());
            ASSERT_NE(window->Shown().front(), everything);
            // Ten partial frames pile up before each comparison, so small leftovers have time to
            // gather. The exposed frame below repaints everything, which is why the partial
            // picture is copied first.
            if (step % 10 != 0) continue;
            const ui::Bitmap partial = Pixels();
            // An exposed window is drawn whole.
            ASSERT_TRUE(Frame({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}));
            EXPECT_LE(ui::LargestDifference(partial, Pixels()), 1) << "step " << step;
        }
        scene.Root().DestroyChildren();
    }
}

TEST_F(WindowTest, AScaledClickFocusesAFieldThatTakesPasteAndKeys) {
    auto& field = scene.Root().Add<ui::InputField>("field").Width(100).PlaceAt({300, 700});
    // Window point (300, 700) is screen point (100, 350) and misses the field; (700, 1400) is
    // ((700 - 100) / 2, 1400 / 2) = (300, 700) and hits it. The right button must not focus it
    // even there.
    Click(300, 700);
    Click(700, 1400, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(SDL_IsTextInputActive());
    Click(700, 1400);
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_SetClipboardText("常山赵子龙");
    Key(SDLK_v);
    Key(SDLK_v, KMOD_LCTRL);
    Key(SDLK_LEFT);
    // The plain V added nothing. After the paste the cursor steps back over 龙, so the character
    // deleted is 子.
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field.Text(), "常山赵龙");

    Click(200, 200);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowTest, TheWheelTowardThePlayerScrollsDown) {
    auto& content = scene.Root().Add<ui::ScrollView>("list").Fill().Content().Add<ui::Stack>("tall").Height(3000);
    const float top = content.Bounds().y;
    // A negative preciseY is a turn toward the user; the content moves up, so its y falls.
    Frame({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 500, .mouseY = 500}});
    EXPECT_LT(content.Bounds().y, top);
}

}  // namespace
}  // namespace kw::app
