/*
 * Runs a canvas's PaintModel inside Attempt, under the canvas's name.
 */
#include "ui/widgets/canvas.h"

#include "base/log.h"

namespace kw::ui {

void CanvasNode::PaintContent(Painter& painter) const {
    Attempt(Name(), [&] { PaintModel(painter); });
}

}  // namespace kw::ui
