/*
 * Draws the parts of the refining pop-up: a row for one sub-attribute, a sheet of four such rows,
 * and a row for a jade. The rows also hold what the panel reads back when it builds a request: the
 * sub-attribute's number and name, and the jade itself.
 */
#include "generals/souls/refine_rows.h"

#include "base/text.h"
#include "core/records/jianghun.h"
#include "core/widgets/grades.h"
#include "core/widgets/item_cell.h"
#include "generals/souls/soul_rules.h"
#include "ui/widgets/boxes.h"

namespace kw::generals {

using ui::Label;

RefinedAttribute::RefinedAttribute(std::string name, const std::string& prefix)
    : Widget(std::move(name)),
      head_(Add<ui::Row>().Justify(ui::Align::Stretch)),
      name_(head_.Add<Label>(prefix + "pros", ui::kBody).OneLine()),
      value_(head_.Add<Label>(prefix + "prons", ui::kBody).OneLine()),
      additions_(Add<ui::Row>().Gap(2)),
      growth_(additions_.Add<Label>(prefix + "proczs", ui::kSmall).Ink(ui::theme::kGood).Grow().OneLine()),
      boost_(additions_.Add<Label>(prefix + "procss", ui::kSmall).Accent().OneLine()) {
    AsColumn(0).Justify(ui::Align::Centre).Padding(10, 0).MinHeight(0).Height(48);
    // The captions are added after the two values, so their order is set by hand to give caption,
    // growth, caption, boost.
    additions_.Add<Label>("caption", "成长", ui::kSmall).Muted().SetOrder(0);
    additions_.Add<Label>("caption", "增幅", ui::kSmall).Muted().SetOrder(2);
    SetChoosable(false, false);
}

// Clears the labels before anything else, so an emptied row keeps no old text and Attribute()
// returns an empty name for it.
void RefinedAttribute::UpdateShow(const core::Jianghun* soul, int number) {
    pronum = soul ? number : 0;
    additions_.SetShown(pronum > 0);
    for (Label* label : {&name_, &value_, &growth_, &boost_}) label->SetText("");
    if (pronum == 0) return;

    const std::string key = std::to_string(number);
    // The one sub-attribute that has been changed is drawn in a higher grade's colour.
    const std::string_view grade = soul->biangengpos == number ? "SSR" : "W";
    core::ShowGraded(name_, soul->Attribute(number).name, grade);
    core::ShowGraded(value_, soul->GetPro(key), grade);
    growth_.SetText(soul->GetProcz(key));
    boost_.SetText(soul->GetProCS(key));
}

// The chosen skin wins over the choosable one.
void RefinedAttribute::SetChoosable(bool choosable, bool chosen) {
    SetSkin(chosen ? "skin/plate-on" : choosable ? "skin/plate" : "skin/well");
}

RefinedSheet::RefinedSheet(std::string_view caption, const std::string& prefix, std::function<void(int)> onChoose) {
    AsColumn(3).Grow();
    Add<Label>("caption", caption, ui::kCaption).Muted().Centred();
    for (int row = 0; row < std::ssize(rows); ++row) {
        rows[row] = &Add<RefinedAttribute>(onChoose ? fmt::format("Xuanzhong{}", row + 1) : "RefinedAttribute", prefix);
        // The callback is copied into each row because the parameter is gone once the constructor
        // ends. Rows count from 0 here, though their names start at 1.
        if (onChoose) rows[row]->OnTap([onChoose, row] { onChoose(row); });
    }
}

void RefinedSheet::UpdateShow(const core::Jianghun* soul) {
    std::vector<int> pronums = soul ? ShownSubAttributes(*soul) : std::vector<int>();
    // Pads with 0, which empties a row: shown numbers 1 and 3 become 1, 3, 0, 0, so the second row
    // holds sub-attribute 3.
    pronums.resize(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) rows[row]->UpdateShow(soul, pronums[row]);
}

JinglianPref::JinglianPref(RefineMode mode)
    : ListRow("JinglianPref"),
      mode_(mode),
      icon_(Add<core::ItemIcon>("icon", 40)),
      yuname(Add<Label>("yuname").Bold().Grow().OneLine()),
      needgold(Add<Label>("needgold", ui::kCaption).Muted().OneLine()),
      yunum(Add<Label>("yunum").Accent().RightAligned().MinWidth(24)) {
    MinHeight(52).Padding(10, ui::theme::kTight);
}

void JinglianPref::UpdateShow(const Jade& jade) {
    // The row keeps its own copy, so the list it was filled from need not live on.
    daoju = jade;
    icon_.UpdateShow(jade.name, jade.Colour());
    core::ShowGraded(yuname, fmt::format("{}*{}", jade.type, jade.attribute), jade.Colour());
    needgold.SetText(jade.GetDesc(mode_));
    yunum.SetText(jade.count);
}

}  // namespace kw::generals
