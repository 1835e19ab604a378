/*
 * Shows the enemies of one expedition stage and starts an attack on it. OpenYuanzhengGuanqiaDesc
 * sets currentyn, which the buttons read when tapped, so it has to run first. An attack writes its
 * target and mode into the shared state and asks for the troops; the reply stores these there too
 * and opens the line-up screen. The attack log is fetched by command and opened by its reply.
 */
#include "social/alliance/expedition/expedition_stage_panel.h"

#include "base/log.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "core/widgets/yuanzheng_zhandoujilu_pref.h"
#include "social/alliance/commands.h"
#include "social/alliance/expedition/expedition_records.h"
#include "social/alliance/scenery.h"

namespace kw::social {

/// An enemy general and the troops that he has left.
class YuanzhengEnemyPref : public ui::ListRow {
public:
    // The row keeps the state by reference, because UpdateShow looks the general up there by name.
    explicit YuanzhengEnemyPref(const core::KWManager& state)
        : ListRow("YuanzhengEnemyPref"),
          state_(state),
          face_(Add<core::Portrait>("face", 50)),
          texts_(Add<ui::Column>().Grow().Gap(ui::theme::kTight)),
          heading_(texts_.Add<ui::Row>()),
          wjname(heading_.Add<ui::Label>("wjname").Bold().OneLine().Grow()),
          yzlevel(heading_.Add<ui::Label>("yzlevel", ui::kCaption).Muted()),
          hpbar(texts_.Add<ui::ProgressBar>("hpbar", ui::ProgressBar::Hue::Red)) {
        MinHeight(66);
        hpbar.Caption().Rename("hp");
    }

    void UpdateShow(const ExpeditionEnemy& enemy) {
        face_.UpdateShow(enemy.name, state_.GetProByName(enemy.name));
        // A general with no troops left has a share of 0 and turns grey. The tint is set both
        // ways, since UpdateShow can run again on the same row.
        face_.SetTint(enemy.share > 0 ? ui::theme::kWhite : ui::theme::kGrey);
        wjname.SetText(enemy.name);
        yzlevel.SetText("远征等级 " + enemy.level);
        hpbar.SetValue(enemy.share);
        hpbar.Caption().SetText(enemy.troops + "/" + enemy.mostTroops);
    }

private:
    const core::KWManager& state_;
    core::Portrait& face_;
    ui::Column& texts_;
    ui::Row& heading_;
    ui::Label &wjname, &yzlevel;
    ui::ProgressBar& hpbar;
};

// yuanzhengguanqiadesc is declared first in the class, as the part's label and the enemy list are
// built into its body.
ExpeditionStagePanel::ExpeditionStagePanel(core::Game& game, ui::Node& page)
    : yuanzhengguanqiadesc(page.Add<ui::Popup>("yuanzhengguanqiadesc", "", "CloseYuanzhengGuanqiaDesc",
                                               [this] { yuanzhengguanqiadesc.Hide(); })),
      game_(game),
      guanqiadescyuanzhengpian(
          yuanzhengguanqiadesc.Body().Add<ui::Label>("guanqiadescyuanzhengpian").Accent().OneLine().Centred()),
      yuanzhengenemys(yuanzhengguanqiadesc.Body().Add<ui::List<YuanzhengEnemyPref>>("yuanzhengenemys")),
      yuanzhengzhandoujilu(AddListPopup(page, "yuanzhengzhandoujilu", "战斗记录", "CloseYuanzhengzhandoujilu")),
      yuanzhengzhandoujilugrid(
          yuanzhengzhandoujilu.Body().Add<ui::List<core::YuanzhengZhandoujiluPref>>("yuanzhengzhandoujilugrid")) {
    yuanzhengguanqiadesc.Wide().Title().Rename("guanqiadescyuanzhengzhang");
    ui::Row& footer = yuanzhengguanqiadesc.Footer().Gap(ui::theme::kGap).Padding(0);
    footer.Add<ui::Button>("OnClickOpenYuanzhengzhandoujilu", "记录", [this] {
        game_.channel.SetAction2000("openyuanzhengzhandoujilu", std::to_string(currentyn->index));
    });
    footer.Add<ui::Button>("YuanzhengGetWjInfoQuanli", "全力进攻", [this] { YuanzhengGetWjInfo(true); });
    footer.Add<ui::Button>("YuanzhengGetWjInfo", "进攻", [this] { YuanzhengGetWjInfo(false); }).Main();

    // HasText accepts any status, so the line-up opens on the text alone. The troops are stored
    // before the screen opens.
    OnReplyText(game, "getyuanzhengwujianghp", ReplyWhen::HasText, [this](const std::string& troops) {
        game_.state.yuanzhenghps = Split(troops, '_');
        game_.screens.YuanzhengChuzhan();
    });
    OnReplyText(game, "openyuanzhengzhandoujilu", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { OpenYuanzhengZhandoujilu(text); });
}

void ExpeditionStagePanel::OpenYuanzhengGuanqiaDesc(std::shared_ptr<const YuanzhengNode> stage) {
    currentyn = std::move(stage);
    UpdateYuanzhengGuanqiaDesc();
    yuanzhengguanqiadesc.Show();
}

void ExpeditionStagePanel::Refresh() {
    // Before the first opening currentyn is null, and the drawing reads it unchecked.
    if (yuanzhengguanqiadesc.IsSwitchedOn()) UpdateYuanzhengGuanqiaDesc();
}

void ExpeditionStagePanel::UpdateYuanzhengGuanqiaDesc() {
    // The map changes the shared record in place, so its enemy texts are parsed afresh at each
    // drawing.
    const std::vector<ExpeditionEnemy> enemies(currentyn->enemys.begin(), currentyn->enemys.end());
    ShowInPlace(yuanzhengenemys, enemies, game_.state);
    guanqiadescyuanzhengpian.SetText(currentyn->pian);
    yuanzhengguanqiadesc.SetTitle(currentyn->zhang);
}

void ExpeditionStagePanel::OpenYuanzhengZhandoujilu(std::string_view text) {
    LogDebug("{}", text);
    yuanzhengzhandoujilugrid.Show(ReadRecords<core::AttackLogLine>(text, '_'));
    yuanzhengzhandoujilu.Show();
}

void ExpeditionStagePanel::YuanzhengGetWjInfo(bool allOut) {
    // Both values have to be in place before the command goes out, because its reply opens the
    // screen and sets neither of them. Stage 12 gives the target "12", with no difficulty after it
    // as the formation's targets have.
    game_.state.targetid = std::to_string(currentyn->index);
    game_.state.yuanzhengisquanli = allOut;
    game_.channel.SetAction2000("getyuanzhengwujianghp");
}

}  // namespace kw::social
