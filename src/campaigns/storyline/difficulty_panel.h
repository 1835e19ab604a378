#pragma once

#include <string_view>

#include "base/signal.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

class ZhuxianjiangliPref;

/// The storyline's choice of difficulty (nandu), with the stars earned and the rewards that they bring.
class DifficultyPanel {
public:
    /// It does nothing while the description of the challenges is shown.
    DifficultyPanel(core::Game& game, ui::Page& page, const ui::Node& challenges);

    void UpdateZhuxianNanduJiangli();

    Signal<> changed;

private:
    void AddProgress();
    void OnClickZhuxianPutong();
    void OnClickZhuxianJingrui();
    void OnClickZhuxianYingxiong();
    void Choose(std::string_view difficulty);
    void OpenZhuxianJiangliYualn();
    void CloseZhuxianjiangliYulan();

    core::Game& game_;
    const ui::Node& challenges_;
    ui::Plate& zhuxiannanduandjiangli;
    ui::Tabs& choices_;
    ui::Label *nandu = nullptr, *starnum = nullptr, *zhuxianjiangli = nullptr;
    ui::Popup& zhuxianjiangliyulan;
    ui::List<ZhuxianjiangliPref>& zhuxianjiangligrid;
};

}  // namespace kw::campaigns
