#pragma once

#include "ui/art/canvas.h"

/// The faces of things that are pressed.
namespace kw::ui::art {

/// The colours of a button's face, its rim, and the fine line inside the rim.
struct Finish {
    Paint face;
    Colour rim = kGold;
    Colour line = kSheen;
};

void DrawButton(Canvas& canvas, const Finish& finish, bool pressed = false);
void DrawRound(Canvas& canvas, Paint face, bool pressed = false);
/// The large studded disc.
void DrawGrandRound(Canvas& canvas, bool pressed);
void DrawTab(Canvas& canvas, bool chosen);
void DrawCheckBox(Canvas& canvas, bool checked);

}  // namespace kw::ui::art
