#pragma once

#include "generals/awakening/growth_costs.h"
#include "generals/awakening/growth_host.h"

namespace kw::generals {

/// The specialities (zhuanjing) of the selected general's profession: three basic and three advanced.
class SpecialityPanel {
public:
    explicit SpecialityPanel(GrowthHost host);

    void OnClickZhiyeJichu() { Open(Speciality::Kind::Attack); }
    void OnClickZhiyeZhuanjing() { Open(Speciality::Kind::Leader); }

private:
    void Open(Speciality::Kind kind);
    void UpdateShowZhiyeInter();
    void UpdateCurrenZhuanjing(const Speciality& czj);
    void OnClickZhuanjingLvUp();
    /// The speciality at a place of the tab in view.
    Speciality::Kind KindAt(int place) const;

    GrowthHost host_;
    ui::Plate& zhiyezhuanjing;
    ui::Row& top_;
    ui::Label& zhuanjingzhiye;
    ui::Tabs& tabs_;
    ui::Tabs& names_;
    GrowthHeading& heading_;
    ui::Label& zhuanjingcurrentxiaoguo;
    ui::Label& zhuanjingnextxiaoguo;
    MaterialPair& materials_;
    PayRow& pay_;
    /// The speciality last shown, which also tells the tab.
    Speciality::Kind morenzhiyezhuanjing = Speciality::Kind::Attack;
};

}  // namespace kw::generals
