#pragma once

#include "ui/node.h"
#include "ui/painter.h"
#include "ui/render/atlas.h"

namespace kw::ui {

class Art;
class Typesetter;

/// One drawing of a tree of nodes.
class TreePainter final : public Painter {
public:
    /// `view` maps screen pixels to device pixels.
    TreePainter(SDL_Renderer& target, Atlas& atlas, Art& art, Typesetter& typesetter, Transform view);

    /// Whether some node hides the whole background.
    static bool IsCovered(const Node& root) { return TopmostOpaque(root) != nullptr; }
    void Draw(const Node& root);

    void Fill(Rect area, Colour colour) override;
    void Line(Point from, Point to, float width, Colour colour) override;
    void Picture(std::string_view name, Rect area, const PictureOptions& options) override;
    void Text(const TextBlock& block, Point topLeft, const TextInk& ink) override;
    bool OnParchment() const override { return state_.parchment; }

private:
    /// What a node inherits; rectangles are in device pixels.
    struct State {
        Transform transform;
        Colour tint;
        Rect clip;
        bool parchment = false, scrolled = false;
    };

    static const Node* TopmostOpaque(const Node& node);
    void DrawNode(const Node& node);
    void DrawChildren(const Node& node);
    void ApplyClip();
    bool InView(Rect area) const;
    void Copy(const Atlas::Entry& entry, Point topLeft, const PictureOptions& options);
    void FillQuad(const Point (&corners)[4], Colour colour);

    SDL_Renderer& target_;
    Atlas& atlas_;
    Art& art_;
    Typesetter& typesetter_;
    float scale_;
    State state_;
    /// Everything before this node is hidden behind it, and skipped.
    const Node* firstVisible_ = nullptr;
};

}  // namespace kw::ui
