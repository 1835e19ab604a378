/*
 * Adds to the stage sheet what a storyline chapter has besides: two challenges to take on, two
 * achievements, a hidden treasure and the stars. Open shows the popup, fetches the chapter's info
 * for the chosen difficulty and hands it to UpdateShow, which deals its fields out to the rows.
 * Whether a challenge is taken is kept only in its row, and each Open clears it, so GetTiaozhanNum
 * must be read before the sheet is opened again.
 */
#include "campaigns/stages/zhuxian_guanqia_desc_manager.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "campaigns/stages/stage_rules.h"
#include "campaigns/storyline/volumes.h"
#include "core/records/achieve.h"
#include "core/records/zhuxian_pian.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// Fields 1 and 2 of the info hold the texts of the challenges, so the drops start at field 3.
constexpr int kFirstDrop = 3, kMostStars = 3;
/// A chapter's second achievement has the id of its first plus this.
constexpr int kRepeatedClearIds = 2000;

}  // namespace

/// A challenge (tiaozhan) that the player may take on.
class TiaozhanPrefManager : public ui::Widget<TiaozhanPrefManager, ui::Pressable> {
public:
    // The press handler belongs to the whole row, so a tap anywhere on it toggles the challenge,
    // not just one on the mark.
    explicit TiaozhanPrefManager(std::string name)
        : Widget(std::move(name), [this] { OnClickMark(); }),
          star(Add<ui::Sprite>("star").Size(16)),
          tiaozhandesc(Add<ui::Label>("tiaozhandesc").Grow().OneLine()),
          mark(Add<ui::Sprite>("mark", "icon/check").Size(20)) {
        AsRow().Height(ui::theme::kTapSize).Padding(ui::theme::kWide, 0).Skin("skin/well");
    }

    // An empty text hides the row. Close runs in that case too, so a challenge taken in an earlier
    // chapter cannot stay counted by GetTiaozhanNum while its row is hidden.
    void Init(std::string_view text) {
        tiaozhandesc.SetText(text);
        SetShown(!text.empty());
        Close();
    }
    void Close() { SetTaken(false); }
    void Jihuo() { SetTaken(true); }
    void OnClickMark() { isjihuo ? Close() : Jihuo(); }

    bool isjihuo = false;

private:
    // Jihuo and Close both end here, which keeps the flag, the mark, the star and the opacity in
    // step.
    void SetTaken(bool taken) {
        isjihuo = taken;
        mark.SetShown(taken);
        star.SetPicture(taken ? "气黄改" : "气灰改");
        tiaozhandesc.SetOpacity(taken ? 1 : 0.5f);
    }

    ui::Sprite& star;
    ui::Label& tiaozhandesc;
    ui::Sprite& mark;
};

/// An achievement of a chapter, with its reward.
class ChapterGoal : public ui::Widget<ChapterGoal> {
public:
    ChapterGoal(int index, std::string_view caption, int needed)
        : Widget(fmt::format("cj{}", index)),
          needed_(needed),
          caption_(Add<ui::Label>("caption", caption, ui::kCaption).Muted()),
          cjnum(Add<ui::Label>(fmt::format("cjnum{}", index), ui::kCaption)),
          cjjl(Add<ui::Label>(fmt::format("cjjl{}", index), ui::kCaption).Accent().Grow().RightAligned().OneLine()) {
        AsRow();
    }

    // A null achievement hides the row. Otherwise the progress is set against the number given at
    // construction: a tasknum of 2 in the second row, which needs 3, reads "(2/3)".
    void UpdateShow(const std::shared_ptr<core::Achieve>& achievement) {
        SetShown(achievement != nullptr);
        if (!achievement) return;
        cjnum.SetText(fmt::format("({}/{})", achievement->tasknum, needed_));
        cjjl.SetText(achievement->bonus);
    }

private:
    int needed_;
    ui::Label &caption_, &cjnum, &cjjl;
};

ZhuxianGuanqiaDescManager::ZhuxianGuanqiaDescManager(core::Game& game)
    : StageSheet(game, "zhuxianguanqiadesc"),
      pingjistars(heading_.Add<ui::Stars>("pingjistars", 22)),
      tiaozhan1(extras_.Add<TiaozhanPrefManager>("tiaozhan1")),
      tiaozhan2(extras_.Add<TiaozhanPrefManager>("tiaozhan2")),
      cj1(extras_.Add<ChapterGoal>(1, "章节成就一", 1)),
      cj2(extras_.Add<ChapterGoal>(2, "章节成就二", 3)),
      yincangbaozang(extras_.Add<ui::Row>("yincangbaozang")) {
    yincangbaozang.Add<ui::Sprite>("chest", "icon/chest").Size(24);
    yincangbaozang.Add<ui::Label>("caption", "隐藏宝藏", ui::kCaption).Muted().Grow();
    // The label is created last so that it stands to the right of the caption, and therefore it is
    // a pointer set here and not a reference bound above.
    baozangnum = &yincangbaozang.Add<ui::Label>("baozangnum", ui::kCaption).Accent();
}

void ZhuxianGuanqiaDescManager::Open() {
    popup.Show();
    UpdateShow(game_.state.GetCurrentZhuxianInfo(game_.state.nandu));
}

int ZhuxianGuanqiaDescManager::GetTiaozhanNum() const {
    // The weights keep the four cases apart: 0 for none, 1 for the first, 2 for the second and 3
    // for both.
    return (tiaozhan1.isjihuo ? 1 : 0) + (tiaozhan2.isjihuo ? 2 : 0);
}

void ZhuxianGuanqiaDescManager::UpdateShow(std::string_view info) {
    const core::KWManager& state = game_.state;
    const std::vector<std::string> parts = Split(info, ',');
    ShowChapter();
    ShowFacts(ReadStageFacts(info, kFirstDrop));
    // A chapter with fewer challenges leaves its field empty, and Init then hides that row.
    tiaozhan1.Init(ElementOr(parts, 1));
    tiaozhan2.Init(ElementOr(parts, 2));
    UpdateCj(core::Userziyuan::GetZhangjieIndex(state.piannow, state.zhangjienow));

    const auto volume = state.GetZhuxianPian(state.piannow, state.nandu);
    yincangbaozang.SetShown(state.nandu != "英雄");
    // Without a record of the volume the count is 0. Heroic difficulty hides the whole row, so the
    // text set here is not seen there.
    baozangnum->SetText(fmt::format("{}/1", volume ? ElementOr(volume->baozangs, state.zhangjienow - 1) : 0));
    ShowStar(GetSTarnumByZhangjie(state, state.zhangjienow - 1));
}

// The chapter's number across the volumes is the id of its first achievement: chapter 5 overall
// looks up 5 and 2005.
void ZhuxianGuanqiaDescManager::UpdateCj(int overallChapter) {
    cj1.UpdateShow(game_.state.GetAchieve(overallChapter));
    cj2.UpdateShow(game_.state.GetAchieve(overallChapter + kRepeatedClearIds));
}

void ZhuxianGuanqiaDescManager::ShowStar(int stars) {
    // A count outside 0 to 3 is ignored and leaves the stars as they were.
    if (stars >= 0 && stars <= kMostStars) pingjistars.SetStars(stars, kMostStars);
}

}  // namespace kw::campaigns
