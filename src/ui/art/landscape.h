#pragma once

#include "ui/art/canvas.h"
#include "ui/art/subject.h"

/// Skies and ink mountains, grown from the hash of a name.
namespace kw::ui::art {

void DrawBackground(Canvas& canvas, const Subject& subject);
void DrawBattlefield(Canvas& canvas, const Subject& subject);
void DrawStage(Canvas& canvas, const Subject& subject);
/// The dark ground of every list.
void DrawLacquerPage(Canvas& canvas);

}  // namespace kw::ui::art
