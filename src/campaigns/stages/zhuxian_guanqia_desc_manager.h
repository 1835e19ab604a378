#pragma once

#include "campaigns/stages/stage_sheet.h"

namespace kw::campaigns {

class ChapterGoal;
class TiaozhanPrefManager;

/// The second description of a storyline chapter: its challenges, achievements, hidden treasure and stars.
class ZhuxianGuanqiaDescManager : public StageSheet {
public:
    explicit ZhuxianGuanqiaDescManager(core::Game& game);

    /// Describes the chapter in view.
    void Open();
    /// The challenges taken: 1 for the first plus 2 for the second.
    int GetTiaozhanNum() const;

private:
    void UpdateShow(std::string_view info);
    void UpdateCj(int overallChapter);
    void ShowStar(int stars);

    ui::Stars& pingjistars;
    TiaozhanPrefManager &tiaozhan1, &tiaozhan2;
    ChapterGoal &cj1, &cj2;
    ui::Row& yincangbaozang;
    ui::Label* baozangnum = nullptr;
};

}  // namespace kw::campaigns
