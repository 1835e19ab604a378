#pragma once

#include "ui/node.h"
#include "ui/painter.h"
#include "ui/render/atlas.h"

namespace kw::ui {

class Art;
class Typesetter;

/// One drawing of a tree of nodes, whole or in parts. Each drawing notes on each node that it reaches what the node and
/// its children cover, so that a later one can skip what lies outside the part that it draws.
class TreePainter final : public Painter {
public:
    /// `view` maps screen pixels to device pixels.
    TreePainter(SDL_Renderer& target, Atlas& atlas, Art& art, Typesetter& typesetter, Transform view);

    /// The last node that hides the whole background, or null: nothing before it is drawn.
    static const Node* Cover(const Node& root) { return TopmostOpaque(root); }
    void Draw(const Node& root);
    /// The device pixels that a whole drawing draws: the screen, its edges rounded as a fill rounds them.
    Rect Whole() const { return whole_; }
    /// Draws only what falls in that rectangle of whole device pixels, skipping the nodes that cover none of it.
    /// Every node must have been drawn or measured since it last changed.
    void Draw(const Node& root, Rect area);
    /// Notes, drawing nothing, what the node and its children cover now, and gives that.
    Rect Measure(const Node& root, const Node& changed);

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
    /// Takes on what the node passes to its children; false when nothing of it is drawn.
    bool Enter(const Node& node);
    void DrawNode(const Node& node);
    void ApplyClip();
    /// Notes that this much of the target is drawn on, and says whether to draw it.
    bool Covers(Rect device);
    bool InView(Rect area) const;
    void Copy(const Atlas::Entry& entry, Point topLeft, const PictureOptions& options);
    /// A copy to a destination of another size, drawn alike whether or not a clip cuts it.
    void CopyScaled(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination);
    void FillQuad(const Point (&corners)[4], Colour colour);

    SDL_Renderer& target_;
    Atlas& atlas_;
    Art& art_;
    Typesetter& typesetter_;
    float scale_;
    /// SDL's software renderer, which needs scaled copies drawn apart.
    bool software_ = false;
    State state_;
    Rect whole_;
    /// Everything before this node is hidden behind it, and skipped.
    const Node* firstVisible_ = nullptr;
    /// The part of the target being drawn, and whether nodes that lie outside it are skipped.
    Rect area_;
    bool skipping_ = false, measuring_ = false;
    /// What the node being drawn, and its children so far, cover.
    Rect reach_;
};

}  // namespace kw::ui
