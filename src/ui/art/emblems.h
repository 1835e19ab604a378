#pragma once

#include "ui/art/canvas.h"
#include "ui/art/subject.h"

/// Small pictures chosen and coloured by name; pictures.h says what each one's hints are.
namespace kw::ui::art {

void DrawItem(Canvas& canvas, const Subject& subject);
void DrawGradeFrame(Canvas& canvas, const Subject& subject);
void DrawSoul(Canvas& canvas, const Subject& subject);
void DrawSkill(Canvas& canvas, const Subject& subject);
void DrawBuff(Canvas& canvas, const Subject& subject);
void DrawEffect(Canvas& canvas, const Subject& subject);
/// Hint: "bare" leaves the character out.
void DrawProfession(Canvas& canvas, const Subject& subject);
void DrawTerrain(Canvas& canvas, const Subject& subject);
void DrawPlot(Canvas& canvas, const Subject& subject);

}  // namespace kw::ui::art
