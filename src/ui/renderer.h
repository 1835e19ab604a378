#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "ui/bitmap.h"
#include "ui/geometry.h"

struct SDL_Renderer;

namespace kw::ui {

class Art;
class Scene;

/// Draws a scene, scaled uniformly and letterboxed, from cached pictures and text. It may outlive many scenes.
class Renderer {
public:
    /// Draws through the caller's SDL renderer, which must outlive this; the caller presents.
    Renderer(Art& art, SDL_Renderer& target);
    /// Draws in memory, with SDL's software renderer, at that many device pixels per screen pixel.
    explicit Renderer(Art& art, float scale = 1);
    ~Renderer();

    /// One full drawing, flushed.
    void Draw(Scene& scene);
    /// Brings this renderer's last drawing of the scene up to date by drawing only where something changed, flushed.
    /// Gives the rectangles of device pixels that changed: none when nothing did, the whole target when it had to draw
    /// everything (the first time, or after another renderer drew the scene).
    std::vector<Rect> DrawChanges(Scene& scene);
    /// The last drawing; every pixel opaque.
    Bitmap Picture() const;
    /// Writes the last drawing to a PNG file; throws when it cannot.
    void SavePng(const std::filesystem::path& file);
    /// Drops every cached texture, as after the graphics device was reset.
    void ForgetTextures();

    /// Between device pixels of the target and screen pixels.
    Point ToScreen(Point device) const;
    Rect ToDevice(Rect screen) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kw::ui
