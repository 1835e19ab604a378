#pragma once

#include "core/widgets/cell.h"
#include "ui/art/pictures.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace kw::core {

/// A skill's disc over its name.
class SkillDisc : public ui::Widget<SkillDisc, Cell> {
public:
    explicit SkillDisc(std::string name = "SkillDisc", float diameter = ui::theme::kCellSize);

    void UpdateShow(std::string_view skillName);
    /// Veils the disc and shows the rounds left; 0 or less lifts the veil.
    void SetCooldown(int rounds);
    ui::Label& Rounds() { return rounds_; }

    ui::Sprite& icon;
    ui::Label& skillname;

private:
    ui::Sprite& veil_;
    ui::Label& rounds_;
};

/// A buff's small square, with the rounds that it has left in the corner.
class BuffSquare : public ui::Widget<BuffSquare, Cell> {
public:
    static constexpr float kSide = 18;

    explicit BuffSquare(std::string name = "BuffSquare");

    /// The server's picture, or the character in the colour of the influence; a count of 0 or less is left out.
    void UpdateShow(std::string_view picture, std::string_view character, ui::picture::Influence influence,
                    int rounds = 0);

    ui::Sprite& icon;
    ui::Label& num;
};

}  // namespace kw::core
