/*
 * Draws one garrison troop as a row: a heading with level, professions and effect, above a fixed
 * set of columns for the generals. The constructor builds every slot once, and UpdateShow only
 * fills or hides them, so the same row can be given another troop at any time.
 */
#include "campaigns/conquest/map/taofa_zhujun_pref.h"

#include "base/lookup.h"
#include "core/widgets/portrait.h"
#include "ui/widgets.h"

namespace kw::campaigns {

// The heading row must exist before lv, pros and texiao, which add themselves to it from left to
// right.
TaofaZhujunPref::TaofaZhujunPref()
    : Widget("TaofaZhujunPref"),
      heading_(Add<ui::Row>().Gap(ui::theme::kTight)),
      lv(AddFigure("lv", "等级")),
      pros{&AddFigure("pros", "主将"), &AddFigure("pros", "部众")},
      texiao(heading_.Add<ui::Label>("texiao", ui::kCaption).Accent().RightAligned().OneLine().Grow()) {
    Padding(ui::theme::kGap).Gap(ui::theme::kTight);
    ui::Grid& generals = Add<ui::Grid>("generals", GarrisonTroop::kSlots).Gap(ui::theme::kTight);
    for (int index = 0; index < GarrisonTroop::kSlots; ++index) {
        ui::Column& column = generals.Add<ui::Column>().Gap(2);
        slots_.push_back({column, column.Add<core::Portrait>("portrait", 48.0f).Aligned(ui::Align::Centre),
                          column.Add<ui::Label>("names", ui::kSmall).Centred().OneLine(),
                          column.Add<ui::ProgressBar>("hpbars", ui::ProgressBar::Hue::Red)});
        slots_.back().health.Caption().Rename("hps");
    }
}

ui::Label& TaofaZhujunPref::AddFigure(std::string name, std::string_view caption) {
    heading_.Add<ui::Label>("caption", caption, ui::kSmall).Muted();
    return heading_.Add<ui::Label>(std::move(name), ui::kCaption).OneLine().MinWidth(24);
}

void TaofaZhujunPref::UpdateShow(const GarrisonTroop& troop) {
    texiao.SetText(troop.effect);
    for (int index = 0; index < GarrisonTroop::kSlots; ++index) {
        const Slot& slot = slots_[index];
        const auto* general = ElementAt(troop.generals, index);
        // Hidden and not removed, so a later troop with more generals can use the column again.
        slot.column.SetShown(general != nullptr);
        if (!general) continue;
        slot.portrait.UpdateShow(general->name, general->profession);
        slot.name.SetText(general->name);
        slot.health.SetValue(general->health);
        slot.health.Caption().SetText(general->hp);
        // Written for each general present, so the last one's level stays.
        lv.SetText(general->level);
        // Slot 0 is the chief and has its own label; the others share the second, where the last
        // one's profession stays.
        pros[index == 0 ? 0 : 1]->SetText(general->profession);
    }
}

}  // namespace kw::campaigns
