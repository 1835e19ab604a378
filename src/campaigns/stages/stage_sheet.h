#pragma once

#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class ItemCell;
struct Game;
}  // namespace kw::core

namespace kw::campaigns {

struct StageFacts;

/// What both stage descriptions have: the stage's picture and name, its demands, its drops and the sortie button.
class StageSheet {
public:
    void Back();
    void Chuzheng();

    ui::Popup& popup;

protected:
    StageSheet(core::Game& game, std::string name);

    /// The unit is "章" or "层".
    void ShowStage(std::string_view sky, std::string_view figure, std::string_view unit);
    /// Shows the storyline chapter in view.
    void ShowChapter();
    void ShowFacts(const StageFacts& facts);

    core::Game& game_;
    ui::Label& pianL;
    ui::Stack& scene_;
    ui::Sprite& foe_;
    ui::Column& heading_;
    ui::Label &zhangjieIndex, &zhangjiename;
    ui::Table& facts_;
    ui::Label &needlv, &needliangcao;
    /// For what only one of the descriptions shows.
    ui::Column& extras_;

private:
    ui::List<core::ItemCell>& drops_;
};

}  // namespace kw::campaigns
