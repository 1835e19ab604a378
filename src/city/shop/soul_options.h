#pragma once

#include <array>
#include <span>

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::city {

/// Chooses the set type and the slot of a soul that is bought.
class SoulOptions : public ui::Widget<SoulOptions> {
public:
    SoulOptions();

    /// Offers what the goods of that name let the buyer choose.
    void UpdateShow(std::string_view goodsName);
    /// "type,slot".
    std::string Choice() const;

private:
    void OfferSlots(std::string_view goodsName);
    void OfferFamilies(std::string_view goodsName);
    void StepType(int step);
    void StepSlot(int step);
    /// Adds a row of buttons, each of which makes its word the default.
    ui::Row& AddChoices(ui::Node& parent, std::string name, std::span<const std::string_view> words);
    void Choose(std::string_view word);
    void MarkChoice();

    std::vector<ui::Toggle*> choices_;
    ui::Column& jianghuntypeinter;
    ui::Label& window2Zhonglei;
    ui::Label& setBonus_;
    std::array<ui::Node*, 4> families_{};
    ui::Column& jianghunposinter;
    ui::Label& window2Weizhi;
    ui::Row& slots_;
    ui::Row& jianghunpos246;
    ui::Row& oddSlots_;
    ui::Row& jianghunpos13;
    ui::Row& jianghunpos5;

    // A default that some goods changed stays for the next.
    std::string_view morenzhonglei = "应龙", morenweizhi = "一";
    int zlindex = 0, wzindex = 0;
};

}  // namespace kw::city
