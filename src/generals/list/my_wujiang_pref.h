#pragma once

#include "core/widgets/general_card.h"
#include "ui/fwd.h"

namespace kw::generals {

class MyWujiangPref;

/// What the screen that shows a card makes of it. Any of them may be left out.
struct CardActions {
    std::function<void(MyWujiangPref&)> tap = {};
    std::function<void(MyWujiangPref&, bool down)> press = {};
    /// Runs each time the card is drawn, with its marks cleared: the place to call ShowTroops and the like.
    std::function<void(MyWujiangPref&)> mark = {};
    /// A tap on the mark of a commander's skill.
    std::function<void(MyWujiangPref&)> commanderSkill = {};
};

/// A general's card in a list. It shows others as the list scrolls, so a pick is kept in the general's `isSelect`.
class MyWujiangPref : public ui::Widget<MyWujiangPref, core::GeneralCard> {
public:
    explicit MyWujiangPref(CardActions actions = {}, ui::Extent size = kSmallSize);

    /// Null hides the card.
    void UpdateShow(std::shared_ptr<core::Wujiang> wujiang);
    void OnClick();
    /// Sets the general's `isSelect`, and the card's mark.
    void SetPicked(bool picked);

    /// For war chess: the first character of his commander's or deputy's skill, if one is active.
    void ShowCommanderMark();
    /// For an expedition: troop bars in place of the stars, from `KWManager::GetYuanzhenghpBuyId`.
    void ShowTroops(std::string_view record);

    /// Behind the portrait, tinted by his profession.
    ui::Sprite& beijingcolor;
    /// He has growth work waiting.
    ui::Badge& mywjstanhao;

private:
    void OnClickZhujiangji();
    void ClearMarks();

    CardActions actions_;
    ui::Pressable& zhujiangjig;
    ui::Label& zhujiangjil;
    ui::ProgressBar& yuanzhenghpbar;
};

}  // namespace kw::generals
