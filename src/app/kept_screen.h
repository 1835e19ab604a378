#pragma once

#include <functional>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace kw::app {

/// A picture of the screen in a texture of an accelerated renderer, which outlives each frame, so that a frame need
/// draw only what changed before the whole picture is copied to the window.
class KeptScreen {
public:
    /// How drawing is turned to a texture, or to the window for null: SDL_SetRenderTarget, or a stand-in in tests.
    using SetTarget = std::function<int(SDL_Renderer*, SDL_Texture*)>;

    explicit KeptScreen(SDL_Renderer& target, SetTarget setTarget = {});
    ~KeptScreen();

    /// Turns drawing to the picture. False when it must be drawn whole: it is new, or the window changed size, or it
    /// cannot be turned to this frame, so that the drawing goes straight to the window.
    bool Prepare();
    /// Copies the picture to the window, if this frame was drawn in it.
    void Show();
    /// Drops the picture, as after the graphics device was reset and lost its textures.
    void Forget();

private:
    SDL_Renderer& target_;
    SetTarget setTarget_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> picture_;
    /// The last frame could not be drawn in it: said once, until it can again.
    bool refused_ = false;
};

}  // namespace kw::app
