#pragma once

#include "ui/art/canvas.h"
#include "ui/art/subject.h"

/// Generals and beasts, put together like shadow puppets.
namespace kw::ui::art {

/// Hints: the number of frames, the profession, and whether it rides.
void DrawFigure(Canvas& canvas, const Subject& subject);
/// A figure named without a folder, whose frames from 13 on are the first twelve facing left.
void DrawSheetFigure(Canvas& canvas, const Subject& subject);
/// Hint: the profession.
void DrawPortrait(Canvas& canvas, const Subject& subject);

}  // namespace kw::ui::art
