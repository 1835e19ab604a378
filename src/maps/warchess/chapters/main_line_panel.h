#pragma once

#include <string_view>
#include <vector>

#include "maps/warchess/chapters/chapter_rules.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
}

namespace kw::maps {

class ZhanqiZhuxianPref;

/// The war-chess main line (zhuxian): the next chapter to play, over the list of them all.
class MainLinePanel {
public:
    explicit MainLinePanel(core::Game& game);

    /// Opens the page in place of the hub.
    void OpenZhanqiZhuxian();
    /// The same, if the player's level allows the next chapter.
    void CheckHasZhuxianCanFight();
    /// Back from a board: redraws the page and starts the tutorial that is due.
    void UpdateZhanqiZhuxianAction();
    void CloseZhanqiZhuxian();
    void OnClickZhanqiZhuxianZhang();
    /// Asks for the line-up of that chapter.
    void EnterZhanqiChuzhan(int mapid);
    void EnterZhanqiChuzhan1() { EnterZhanqiChuzhan(1); }
    /// Enters the first board without a line-up.
    void OnClickZhanqiTest();

    ui::Page& zhanqizhuxianInter;

private:
    void BuildStage();
    void OpenZhanqiZhuxianAction(std::string_view info);
    /// Reads the chapter list, and gives the index of the chapter to play next.
    int ChooseChapter();
    void ShowChapters();
    void StartChapter(int chapter, bool withTutorial);
    bool IsLearner() const;

    core::Game& game_;
    ui::Sprite& scenery_;
    ui::Plate& zhanqizhuxianzhangjieg;
    ui::Label& zhanqizhuxianzhangjieindex;
    ui::Label& zhanqizhuxianzhangjiename;
    ui::List<ZhanqiZhuxianPref>& rows_;
    std::vector<MainLineChapter> chapters_;
};

}  // namespace kw::maps
