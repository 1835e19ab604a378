#pragma once

#include "ui/widget.h"

namespace kw::ui {

/// What every canvas is to drawing and to the checks, whatever it draws from.
class CanvasNode : public Node {
public:
    using Node::Node;

    std::string_view Kind() const override { return "canvas"; }
    bool HasPicture() const override { return true; }

protected:
    virtual void PaintModel(Painter& painter) const = 0;

private:
    /// A drawing that throws is logged, and the rest of the tree is drawn.
    void PaintContent(Painter& painter) const final;
};

/// Draws a model through a plain function, for charts and maps. The function reads nothing but the model and the
/// size, so the canvas knows when its picture is out of date: handing it a model that differs from the one that it
/// holds redraws it, an equal one costs a comparison and nothing more.
template <class Model>
class Canvas : public Widget<Canvas<Model>, CanvasNode> {
public:
    using Drawing = void (*)(Painter& painter, Extent size, const Model& model);

    Canvas(std::string name, Drawing drawing, Model model = {})
        : Widget<Canvas<Model>, CanvasNode>(std::move(name)), drawing_(drawing), model_(std::move(model)) {}

    void Draw(Model model) {
        if (model == model_) return;
        model_ = std::move(model);
        this->Redraw();
    }
    const Model& Drawn() const { return model_; }

private:
    void PaintModel(Painter& painter) const override { drawing_(painter, this->Frame().Size(), model_); }

    const Drawing drawing_;
    Model model_;
};

}  // namespace kw::ui
