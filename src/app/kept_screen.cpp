/*
 * Keeps one texture as large as the renderer's output and turns drawing into it, so that a frame
 * can add to the last one. A frame calls Prepare, draws, then calls Show. When the texture cannot
 * be used, drawing goes to the window and Show does nothing.
 */
#include "app/kept_screen.h"

#include <SDL.h>

#include "base/log.h"

namespace kw::app {

KeptScreen::KeptScreen(SDL_Renderer& target, SetTarget setTarget)
    : target_(target),
      setTarget_(setTarget ? std::move(setTarget) : SetTarget(SDL_SetRenderTarget)),
      picture_(nullptr, SDL_DestroyTexture) {}

KeptScreen::~KeptScreen() = default;

bool KeptScreen::Prepare() {
    // SDL measures the current target, so drawing must be back on the window before its size is
    // asked for.
    setTarget_(&target_, nullptr);
    SDL_Point size{}, kept{-1, -1};
    SDL_GetRendererOutputSize(&target_, &size.x, &size.y);
    if (picture_) SDL_QueryTexture(picture_.get(), nullptr, nullptr, &kept.x, &kept.y);
    const bool fresh = picture_ && kept.x == size.x && kept.y == size.y;
    if (!fresh) {
        picture_.reset(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                         std::max(size.x, 1), std::max(size.y, 1)));
    }
    if (picture_ && setTarget_(&target_, picture_.get()) == 0) {
        refused_ = false;
        return fresh;
    }
    // This frame goes straight to the window; the next one tries again.
    if (!std::exchange(refused_, true)) LogWarning("Cannot keep a picture of the screen: {}", SDL_GetError());
    // Without a picture, Show leaves the window alone and the next Prepare makes a new texture.
    picture_.reset();
    setTarget_(&target_, nullptr);
    return false;
}

void KeptScreen::Show() {
    if (!picture_) return;
    setTarget_(&target_, nullptr);
    SDL_RenderCopy(&target_, picture_.get(), nullptr, nullptr);
}

void KeptScreen::Forget() { picture_.reset(); }

}  // namespace kw::app
