#pragma once

#include <memory>

#include "app/presenter.h"
#include "ui/renderer.h"

struct SDL_Window;
union SDL_Event;

namespace kw::app {

/// The desktop window: hands its input to a scene and shows that scene.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(ui::Art& art);
    ~Window();

    /// Queues on the scene what has happened since the last call. False once the player closes the window.
    bool ReadInput(ui::Scene& scene);
    /// Draws and shows only what changed in the scene, or all after the window changed, and says whether it did.
    bool Show(ui::Scene& scene);
    /// The rectangles of device pixels that the last drawing showed; the whole window after a whole drawing.
    const std::vector<ui::Rect>& Shown() const { return shown_; }

private:
    /// SDL's video subsystem, for as long as this lives.
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event, ui::Scene& scene);
    void FollowFocus(ui::Scene& scene);
    /// Device pixels for each unit of the window's own coordinates: above 1 on dense displays.
    float Density() const;
    ui::Point ToScreen(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    Presenter presenter_;
    ui::Renderer renderer_;
    ui::Rect typingArea_;
    std::vector<ui::Rect> shown_;
    bool stale_ = true;
};

}  // namespace kw::app
