/*
 * Checks that a finished frame is kept in a picture of its own and can be shown again without
 * being drawn. Prepare turns drawing to that picture and tells whether the last frame is still in
 * it; if not, the caller must draw the whole frame. Show then brings it to the window.
 */
#include "app/kept_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace kw::app {
namespace {

constexpr Uint32 kRed = 0xFF0000, kBlue = 0x0000FF;

/// SDL's software renderer on a surface in memory, in the place of a window's accelerated renderer.
class KeptScreenTest : public testing::Test {
protected:
    /// Draws the whole frame in one colour, or nothing, and shows it.
    void Draw(KeptScreen& kept, std::optional<Uint32> colour) {
        if (colour) {
            SDL_SetRenderDrawColor(renderer.get(), *colour >> 16, *colour >> 8 & 255, *colour & 255, 255);
            SDL_RenderClear(renderer.get());
        }
        kept.Show();
        // SDL may hold drawing commands back in a batch; without the flush the surface could still
        // have its old pixels.
        SDL_RenderFlush(renderer.get());
    }

    /// The colour that the window shows.
    Uint32 Shown() const { return *static_cast<const Uint32*>(surface->pixels) & 0xFFFFFF; }

    // Declared before the renderer that draws on it, so it is destroyed after it.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer};
};

TEST_F(KeptScreenTest, AfterTheDeviceIsResetTheNextFrameIsDrawnWholeInANewPicture) {
    KeptScreen kept(*renderer);
    EXPECT_FALSE(kept.Prepare());
    Draw(kept, kRed);
    EXPECT_TRUE(kept.Prepare());
    // Nothing is drawn, so the colour can come from the kept picture alone.
    Draw(kept, {});
    EXPECT_EQ(Shown(), kRed);

    kept.Forget();
    EXPECT_FALSE(kept.Prepare());
    Draw(kept, kBlue);
    EXPECT_EQ(Shown(), kBlue);
    EXPECT_TRUE(kept.Prepare());
    Draw(kept, {});
    EXPECT_EQ(Shown(), kBlue);
}

TEST_F(KeptScreenTest, APictureThatCannotBeTurnedToIsTriedAgainOnTheNextFrame) {
    int refusals = 1;
    KeptScreen kept(*renderer, [&](SDL_Renderer* target, SDL_Texture* texture) {
        // Refuses only the turn to a texture, and just once; returning to the window, a null
        // texture, still works.
        if (texture && refusals > 0 && refusals--) return SDL_SetError("refused");
        return SDL_SetRenderTarget(target, texture);
    });
    EXPECT_FALSE(kept.Prepare());
    EXPECT_EQ(SDL_GetRenderTarget(renderer.get()), nullptr) << "not drawn straight to the window";
    Draw(kept, kRed);
    EXPECT_EQ(Shown(), kRed);

    EXPECT_FALSE(kept.Prepare());
    EXPECT_NE(SDL_GetRenderTarget(renderer.get()), nullptr) << "not kept again";
    Draw(kept, kBlue);
    EXPECT_TRUE(kept.Prepare());
    Draw(kept, {});
    EXPECT_EQ(Shown(), kBlue);
}

}  // namespace
}  // namespace kw::app
