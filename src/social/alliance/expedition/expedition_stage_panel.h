#pragma once

#include <memory>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class YuanzhengZhandoujiluPref;
struct Game;
}  // namespace kw::core

namespace kw::social {

class YuanzhengEnemyPref;
struct YuanzhengNode;

/// An open stage of the expedition: its enemies, its log and the two ways to attack it.
class ExpeditionStagePanel {
public:
    ExpeditionStagePanel(core::Game& game, ui::Node& page);

    void OpenYuanzhengGuanqiaDesc(std::shared_ptr<const YuanzhengNode> stage);
    /// Draws the open stage again.
    void Refresh();

    ui::Popup& yuanzhengguanqiadesc;

private:
    void UpdateYuanzhengGuanqiaDesc();
    void OpenYuanzhengZhandoujilu(std::string_view text);
    void YuanzhengGetWjInfo(bool allOut);

    core::Game& game_;
    std::shared_ptr<const YuanzhengNode> currentyn;
    ui::Label& guanqiadescyuanzhengpian;
    ui::List<YuanzhengEnemyPref>& yuanzhengenemys;
    ui::Popup& yuanzhengzhandoujilu;
    ui::List<core::YuanzhengZhandoujiluPref>& yuanzhengzhandoujilugrid;
};

}  // namespace kw::social
