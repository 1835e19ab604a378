#pragma once

#include <string>
#include <string_view>

#include "base/colour.h"
#include "ui/fwd.h"

namespace kw::core {

/// Gives the label the colour and the gradient of a rarity or rank ("SSR", "王", "MY"…), and with `writeCode` the code
/// as its text. Any other code leaves its colours alone.
void ChangeColor(ui::Label& label, std::string_view code, bool writeCode = false);
/// Tints a white picture with that code's main colour.
void ChangeSpriteColor(ui::Node& sprite, std::string_view code);
/// Writes a stat's grade, "SSS" to "D", in its colours.
void ChangeSlevelColor(ui::Label& label, std::string_view grade);

/// Sets the text and its grade; without a grade the label is plain again, as a reused one must be.
void ShowGraded(ui::Label& label, std::string_view text, std::string_view code);

/// The grade whose colours mark the name of a general of that profession in a line-up; "" for an unknown one.
std::string_view ProfessionGrade(std::string_view profession);

/// The colour of a frame of that grade; grey for an unknown one.
Colour FrameColour(std::string_view code);
/// The picture of the glowing tile behind an item of that grade.
std::string GradeFrame(std::string_view code);

}  // namespace kw::core
