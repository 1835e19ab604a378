#pragma once

#include <memory>
#include <optional>
#include <span>

#include "app/kept_screen.h"
#include "ui/geometry.h"

struct SDL_Window;

namespace kw::app {

/// The SDL renderer of a window, picked for the machine, and a picture of the screen that outlives each frame, so that
/// a frame need draw and show only what changed. SDL's SDL_RENDER_DRIVER overrides the pick.
///
/// With a hardware OpenGL, SDL's accelerated renderer draws into a texture that is copied to the window. Otherwise
/// SDL's software renderer draws straight into the window's own surface, and only the changed rectangles are sent to
/// it.
class Presenter {
public:
    explicit Presenter(SDL_Window& window);
    ~Presenter();

    SDL_Renderer& Target() const { return *target_; }
    /// Turns drawing to the kept picture. False when that picture was lost, or cannot be kept, and must be drawn whole.
    bool Prepare();
    /// Shows these rectangles of device pixels of the kept picture, or all of it.
    void Present(std::span<const ui::Rect> areas, bool whole);
    /// Drops the kept picture, after the graphics device was reset and lost its textures.
    void Forget();

private:
    SDL_Window& window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> target_;
    bool software_ = false;
    /// The accelerated renderer's kept picture, when it can have one at all.
    std::optional<KeptScreen> kept_;
};

}  // namespace kw::app
