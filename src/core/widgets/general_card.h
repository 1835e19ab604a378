#pragma once

#include "core/widgets/portrait.h"

namespace kw::core {

/// What a card shows of a general. A level or a star count of 0 is left out.
struct GeneralFace {
    std::string name;
    std::string profession;
    std::string grade;
    int level = 0;
    int stars = 0;
    bool awakened = false;
    /// The level of his exclusive item.
    int itemLevel = 0;
    /// The figure in the portrait, when it is not the one of his name.
    std::string figure;

    static GeneralFace Of(const Wujiang& general);
};

/// The face of a general's card. What a tap does is up to its owner, or to the class that is built on it.
class GeneralCard : public ui::Widget<GeneralCard, Cell> {
public:
    static constexpr ui::Extent kSize{90, 116};
    /// Five of these fit across the screen. They have no room for the grade's letters.
    static constexpr ui::Extent kSmallSize{73, 94};

    explicit GeneralCard(std::string name = "GeneralCard", ui::Extent size = kSize);

    /// Keeps the general and marks the card while he is selected. Null hides the card.
    void UpdateShow(std::shared_ptr<Wujiang> general);
    void UpdateShow(const GeneralFace& face);

    /// Null while it shows plain values.
    std::shared_ptr<Wujiang> wj;

    ui::Sprite& wjicon;
    ui::Sprite& frame;
    /// Crowns the frames of the two highest grades.
    ui::Sprite& jewel;
    ProfessionBadge& probg;
    ui::Label& lv;
    ui::Label& ur;
    ui::Label& wujiangname;
    ui::Stars& star;
    ui::Label& jx;
    ui::Label& gjlv;
};

}  // namespace kw::core
