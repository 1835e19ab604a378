/*
 * Lists the battles of the war and filters them by the player's side. A successful openlmzzhanbao
 * reply is parsed into zbinfo and opens the popup, and the tabs then rebuild the list from those
 * records without asking the server again. The buttons on each row send the battle's zbid to share
 * or replay it.
 */
#include "social/alliance/war/war_reports_panel.h"

#include "core/records/zhanbao.h"
#include "core/state/kw_manager.h"
#include "core/widgets/grades.h"
#include "social/alliance/commands.h"
#include "social/alliance/scenery.h"

namespace kw::social {

/// One battle of the war: where it was fought, by whom, and who won.
class LmzZhanbaoPref : public ui::Widget<LmzZhanbaoPref, ui::Plate> {
public:
    LmzZhanbaoPref(core::Game& game, const core::Zhanbao& zhanbao) : Widget("LmzZhanbaoPref") {
        // isvic tells whether the player won and isjg whether he attacked, so the attacker won if
        // both hold or neither does. A lost defence, with 0 and 0, is thus a win for the attacker.
        const bool attackerWon = (zhanbao.isvic == 1) == (zhanbao.isjg == 1);
        ui::Row& sides = Gap(0).Add<ui::Row>();
        AddResult(sides, "vd1", attackerWon);
        sides.Add<ui::Label>("jingongname", zhanbao.jgname).OneLine().Grow();
        sides.Add<ui::Sprite>("icon", "icon/swords").Size(24);
        sides.Add<ui::Label>("defname", zhanbao.defname).OneLine().RightAligned().Grow();
        AddResult(sides, "vd2", !attackerWon);

        ui::Row& foot = Add<ui::Row>();
        foot.Add<ui::Label>("judianname", zhanbao.jdname, ui::kCaption).Accent().OneLine();
        foot.Add<ui::Label>("zid", zhanbao.zbid, ui::kSmall).Muted().Excerpt().Grow();
        foot.Add<ui::Button>("Fenxiang", "分享", Sends(game, "lmzfenxiang", zhanbao.zbid)).Compact();
        foot.Add<ui::Button>("Huifang", "回放", Sends(game, "getlmzzhanbaoxiangxi", zhanbao.zbid)).Compact();
    }

private:
    // Borrows the styling of grades to tell the results apart: SSR for a win, SP for a defeat.
    static void AddResult(ui::Row& row, std::string name, bool won) {
        core::ShowGraded(row.Add<ui::Label>(std::move(name), ui::kHeading), won ? "胜" : "败", won ? "SSR" : "SP");
    }
};

WarReportsPanel::WarReportsPanel(core::Game& game, ui::Node& page)
    : game_(game),
      zhanbaoInter(AddListPopup(page, "zhanbaoInter", "战报", "CloseLmzZhanbao").WindowHeight(620)),
      filters_(zhanbaoInter.Body().Add<ui::Tabs>("filters", ui::Toggle::Style::Chip)),
      zhanbaoGrid(zhanbaoInter.Body().Add<ui::List<LmzZhanbaoPref>>("zhanbaoGrid").WhenEmpty("暂无战报")) {
    filters_.AddTab("ShowAllZhanbao", "全部", [this] { UpdateShowZhanbao(Filter::All); });
    filters_.AddTab("OnClickJingongZhanbao", "进攻", [this] { UpdateShowZhanbao(Filter::Attacks); });
    filters_.AddTab("OnClickDefZhanbao", "防守", [this] { UpdateShowZhanbao(Filter::Defences); });
    OnReplyText(game, "openlmzzhanbao", ReplyWhen::Successful,
                [this](const std::string& text) { OpenLmzZhanbao(text); });
}

// Puts both the tabs and the list back to all reports, whichever filter was in use when the popup
// was last open.
void WarReportsPanel::OpenLmzZhanbao(std::string_view text) {
    zbinfo = ReadRecords<core::Zhanbao>(text, '|', game_.state);
    filters_.Select(0);
    UpdateShowZhanbao(Filter::All);
    zhanbaoInter.Show();
}

// Any isjg other than 1 counts as a defence. With 1, 0 and 1 in zbinfo, Attacks shows the first
// and third reports, and Defences the second.
void WarReportsPanel::UpdateShowZhanbao(Filter filter) {
    zhanbaoGrid.Clear();
    for (const auto& report : zbinfo) {
        const Filter side = report->isjg == 1 ? Filter::Attacks : Filter::Defences;
        if (filter == Filter::All || filter == side) zhanbaoGrid.Append(game_, *report);
    }
}

}  // namespace kw::social
