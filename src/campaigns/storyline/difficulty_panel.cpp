/*
 * Lets the player pick one of three difficulties for the open volume, and shows the stars earned
 * with the rewards they bring. The choice itself lives in the game state's nandu; the tabs merely
 * display it. An accepted tap goes through Choose, which writes nandu and emits changed, and the
 * storyline answers by calling UpdateZhuxianNanduJiangli. A refused tap calls that method
 * directly, so that the tabs agree with the state again.
 */
#include "campaigns/storyline/difficulty_panel.h"

#include <fmt/format.h>

#include "core/records/zhuxian_pian.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// The tip in OnClickZhuxianYingxiong spells this level out in its text, so the two must change
// together.
constexpr int kHeroicLevel = 60;

struct Difficulty {
    std::string_view name, grade;
};
// The names must equal the strings stored in nandu, and the order must be that of the tabs added
// in the constructor, because UpdateZhuxianNanduJiangli uses the index here to select a tab.
constexpr std::array kDifficulties{Difficulty{"普通", "N"}, Difficulty{"精锐", "SSR"}, Difficulty{"英雄", "SP"}};

}  // namespace

/// A reward for a volume's stars; it is pale until they are earned.
class ZhuxianjiangliPref : public ui::ListRow {
public:
    ZhuxianjiangliPref()
        : ListRow("ZhuxianjiangliPref"),
          chest_(Add<ui::Sprite>("chest").Size(44)),
          jiangli(Add<ui::Label>("jiangli").Grow()),
          star(Add<ui::Label>("star", ui::kStrong).Accent()) {
        Add<ui::Sprite>("icon", "icon/star").Size(20);
    }

    // Reaching the number exactly earns the reward: with 10 needed, 9 stars leave the chest closed
    // and the text pale, and 10 open it.
    void UpdateShow(std::string_view text, int need, int have) {
        chest_.SetPicture(have < need ? "icon/chest" : "icon/chest-open");
        jiangli.SetText(text);
        jiangli.SetOpacity(have < need ? 0.5f : 1);
        star.SetText(need);
    }

private:
    ui::Sprite& chest_;
    ui::Label &jiangli, &star;
};

DifficultyPanel::DifficultyPanel(core::Game& game, ui::Page& page, const ui::Node& challenges)
    : game_(game),
      challenges_(challenges),
      zhuxiannanduandjiangli(page.Add<ui::Plate>("zhuxiannanduandjiangli")),
      choices_(zhuxiannanduandjiangli.Add<ui::Tabs>("difficulties", ui::Toggle::Style::Chip)),
      zhuxianjiangliyulan(page.Add<ui::Popup>("zhuxianjiangliyulan", "星级奖励", "CloseZhuxianjiangliYulan",
                                              [this] { CloseZhuxianjiangliYulan(); })),
      zhuxianjiangligrid(zhuxianjiangliyulan.Body().Add<ui::List<ZhuxianjiangliPref>>("zhuxianjiangligrid")) {
    zhuxiannanduandjiangli.Width(ui::theme::kContentWidth).Gap(2).Padding(ui::theme::kWide, 6);
    zhuxiannanduandjiangli.At(ui::Anchor::Top, 0, ui::theme::kTitleBarHeight + ui::theme::kGap);
    zhuxianjiangligrid.WhenEmpty("暂无奖励").MinHeight(ui::theme::kRowHeight);
    choices_.AddTab("OnClickZhuxianPutong", "普通", [this] { OnClickZhuxianPutong(); });
    choices_.AddTab("OnClickZhuxianJingrui", "精锐", [this] { OnClickZhuxianJingrui(); });
    choices_.AddTab("OnClickZhuxianYingxiong", "英雄", [this] { OnClickZhuxianYingxiong(); });
    // Runs after the tabs so that the progress row stands below them. It also sets the three label
    // pointers, which UpdateZhuxianNanduJiangli uses without a check.
    AddProgress();
}

void DifficultyPanel::AddProgress() {
    ui::Row& row = zhuxiannanduandjiangli.Add<ui::Row>().Gap(6);
    nandu = &row.Add<ui::Label>("nandu", ui::kStrong);
    row.Add<ui::Sprite>("icon", "icon/star").Size(18);
    starnum = &row.Add<ui::Label>("starnum").Bold();
    zhuxianjiangli = &row.Add<ui::Label>("zhuxianjiangli", ui::kCaption).Accent().Grow().RightAligned().OneLine();
    row.Add<ui::RoundButton>("OpenZhuxianJiangliYualn", "icon/chest", [this] { OpenZhuxianJiangliYualn(); });
}

void DifficultyPanel::OnClickZhuxianPutong() { Choose("普通"); }

void DifficultyPanel::OnClickZhuxianJingrui() {
    const auto normal = game_.state.GetZhuxianPian(game_.state.piannow, "普通");
    // Elite opens once the volume's stars at normal difficulty number at least the entries in its
    // star list, however they are spread. With seven entries, 6 stars bring the tip that asks for
    // 7, and 7 stars pass.
    if (normal && normal->starnum >= std::ssize(normal->stars)) return Choose("精锐");
    if (normal) game_.tips.Add(fmt::format("本篇普通难度评价达到{}星后开启精锐难度", normal->stars.size()));
    // Selects the tab of the difficulty still in force, whatever the tap did to the tabs. This is
    // also all that happens when the volume has no record at normal difficulty.
    UpdateZhuxianNanduJiangli();
}

void DifficultyPanel::OnClickZhuxianYingxiong() {
    // Level 60 itself is enough.
    if (game_.state.userziyuan->lv >= kHeroicLevel) return Choose("英雄");
    game_.tips.Add("队伍等级60后开启英雄难度");
    UpdateZhuxianNanduJiangli();
}

// While the description of the challenges is shown, nandu keeps its value. The signal still goes
// out, so the listener redraws and the tabs return to the difficulty in force.
void DifficultyPanel::Choose(std::string_view difficulty) {
    if (!challenges_.IsShown()) game_.state.nandu = difficulty;
    changed.Emit();
}

void DifficultyPanel::UpdateZhuxianNanduJiangli() {
    const core::KWManager& state = game_.state;
    for (int index = 0; index < std::ssize(kDifficulties); ++index) {
        // The tab and the coloured name both come from the entry whose name matches nandu.
        if (kDifficulties[index].name != state.nandu) continue;
        choices_.Select(index);
        core::ShowGraded(*nandu, state.nandu, kDifficulties[index].grade);
    }
    const auto volume = state.GetZhuxianPian(state.piannow, state.nandu);
    if (!volume) return;
    // The stars are set against what the next reward needs, so 12 stars with the next reward at 15
    // read "12/15".
    starnum->SetText(fmt::format("{}/{}", volume->starnum, volume->GetNextJiangliNeedStar()));
    zhuxianjiangli->SetText(volume->GetNextJiangli());
}

void DifficultyPanel::OpenZhuxianJiangliYualn() {
    if (challenges_.IsShown()) return;
    zhuxianjiangliyulan.Show();
    // Cleared before the lookup, so a volume without a record shows the list's empty text and not
    // the rewards of the volume seen before.
    zhuxianjiangligrid.Clear();
    const auto volume = game_.state.GetZhuxianPian(game_.state.piannow, game_.state.nandu);
    if (!volume) return;
    for (const auto& reward : volume->jianglis) {
        zhuxianjiangligrid.Append().UpdateShow(reward->neirong, reward->needstar, volume->starnum);
    }
}

void DifficultyPanel::CloseZhuxianjiangliYulan() { zhuxianjiangliyulan.Hide(); }

}  // namespace kw::campaigns
