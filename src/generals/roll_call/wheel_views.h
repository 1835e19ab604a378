#pragma once

#include "core/widgets/portrait.h"
#include "generals/roll_call/wheel_rules.h"
#include "ui/widgets/list.h"

namespace kw::generals {

/// A slot of the roll-call (dianjiang) wheel.
class DianjiangPrefManager : public ui::Widget<DianjiangPrefManager> {
public:
    DianjiangPrefManager();

    void UpdateShow(const WheelFragment& fragment);
    /// Lights it for a moment.
    void Faguang();
    void BuFaguang();
    /// Lights it for good. Gives the steps that the light goes on from here: none the second time.
    int Stop();

    /// The light has stopped on it.
    bool isSelect = false;

private:
    void SetLit(bool lit);

    ui::Sprite& glow_;
    ui::Stack& rim_;
    ui::Sprite& portrait_;
    ui::Label& suipianname;
    ui::Label& bunos;
    int bonusSteps_ = 0;
    ui::Job fading_;
};

/// The wheel's face: twelve slots around a needle.
class WheelFace : public ui::Widget<WheelFace> {
public:
    WheelFace();

    void PointAt(int slot);

    std::vector<DianjiangPrefManager*> dianjianglist;

private:
    void PaintContent(ui::Painter& painter) const override;

    int pointed_ = 0;
};

/// The row of some fragments (suipian) that were won.
class DianjiangSuipianPref : public ui::ListRow {
public:
    DianjiangSuipianPref();

    void UpdateShow(const std::shared_ptr<WheelFragment>& prize);

private:
    core::Portrait& portrait_;
    ui::Label& suipianname;
    ui::Label& num;
};

}  // namespace kw::generals
