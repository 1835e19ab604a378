#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class WujiangUIPref;
class ZhandouResultItem;
struct Game;
}  // namespace kw::core

namespace kw::battle {

class ZhandouResultExpManager;
struct BattleResult;

/// How a battle or an exploration map ended, and the way back to where it began.
class ZhandouResultManager {
public:
    explicit ZhandouResultManager(core::Game& game);

    /// Shows the screen. An empty text stands for the current exploration map.
    void UpdateShow(bool victory, std::string_view text);
    /// The return button: most battles first ask the server for a campaign event.
    void Fanhui();
    void FanhuiAction();
    /// Returns, and opens the generals.
    void Qianghuajianghun();

    // What the tutorials point at.
    ui::Button& ReturnButton() { return return_; }
    ui::Button& SoulsButton() { return souls_; }

    /// The player's team in the last battle, if there was one.
    std::function<std::optional<int>()> teamcode = [] { return std::nullopt; };

private:
    void ShowGrade();
    void ShowGains(const BattleResult& result);
    void LeaveBattle();
    void LeaveMap();
    void ResumeTutorial(int stepsBack);

    core::Game& game_;
    ui::Column& page_;
    ui::Stack& stage_;
    core::WujiangUIPref& hero_;
    ui::Column& verdict_;
    ui::Label& vicordef;
    ui::Column& pingjiag;
    ui::Row& gradeLine_;
    ui::Label& pingjia;
    ui::Stars& stars;
    ui::Label& pingjiajc;
    ui::Column& body_;
    ui::ScrollView& gains_;
    ui::Group<ZhandouResultExpManager>& wjgrid;
    ui::Plate& spoils_;
    ui::Label& spoilsTitle_;
    ui::Group<core::ZhandouResultItem>& itemgrid;
    ui::Parchment& def;
    ui::Button& souls_;
    ui::Button& return_;
};

}  // namespace kw::battle
