#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class KWManager;
class WujiangUIPref;
}  // namespace kw::core

namespace kw::social {

/// The player on the arena's stage with his tier and points, over his promotion series, rewards and arena items.
class StandingView : public ui::Widget<StandingView> {
public:
    explicit StandingView(const core::KWManager& state);

    void UpdateShow();
    /// While there is a text, it takes the place of the promotion series.
    void ShowSearch(std::string_view text);

private:
    const core::KWManager& state_;
    ui::Stack& stage_;
    core::WujiangUIPref& figure_;
    ui::Plate& plate_;
    ui::Label& usern;
    ui::Label& duanwei;
    ui::Label& point;
    ui::Column& below_;
    ui::Stack& notice_;
    ui::Label& motto_;
    ui::Label& matchl;
    ui::Column& jinjisaiG;
    ui::Label& jjsdesc;
    ui::Label& jjszhanji;
    ui::Table& rewards_;
    ui::Label& richangjiangli;
    ui::Label& zhouchangjiangli;
    ui::Row& items_;
    ui::Label& xunzhangnum;
    ui::Label& ruchangjuan;
};

}  // namespace kw::social
