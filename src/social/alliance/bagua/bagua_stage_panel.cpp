/*
 * Shows one stage of the formation in a pop-up and carries an attack on it from the button to the
 * line-up screen. OpenGuanqiaDesc stores the stage in currentbn, which the buttons then read, so
 * it has to come before them. The attack takes two steps: BaguaJingong asks for the generals, and
 * the reply stores them, sets the line-up's limit and target in the shared state and opens the
 * screen. Records are also fetched by command and shown by the reply, while prizes come from a
 * local table.
 */
#include "social/alliance/bagua/bagua_stage_panel.h"

#include "base/log.h"
#include "base/text.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "social/alliance/bagua/bagua_rules.h"
#include "social/alliance/commands.h"
#include "social/alliance/scenery.h"
#include "ui/art/pictures.h"

namespace kw::social {

/// One attack on the stage, with its replay.
class Baguazhandoujilupref : public ui::ListRow {
public:
    Baguazhandoujilupref(core::Game& game, const BaguaZhandoujilu& jilu) : ListRow("Baguazhandoujilupref") {
        ui::Column& result = Add<ui::Column>().Gap(0).Width(44);
        ui::Label& vicordef = result.Add<ui::Label>("vicordef", jilu.isvic ? "成功" : "失败", ui::kStrong).Centred();
        vicordef.Ink(jilu.isvic ? ui::theme::kGood : ui::theme::kBad);
        result.Add<ui::Label>("nandu", jilu.nandu, ui::kCaption).Accent().OneLine().Centred();

        ui::Column& texts = Add<ui::Column>().Grow().Gap(0);
        texts.Add<ui::Label>("lvandname", fmt::format("Lv.{} {}", jilu.lv, jilu.name)).Bold().OneLine();
        texts.Add<ui::Label>("zhenrong", jilu.zhenrong, ui::kCaption).OneLine();
        texts.Add<ui::Label>("id", "id:" + jilu.id, ui::kSmall).Muted().Excerpt();
        // Sends takes the id by value, so the button still has it after OpenZhandoujilu drops the
        // parsed records.
        Add<ui::Button>("Huifang", "回放", Sends(game, "getbaguazhanbaoxiangxi", jilu.id)).Compact();
    }
};

namespace {

/// Each difficulty's soul label and jade label.
constexpr std::array<std::array<const char*, 2>, kBaguaDifficulties.size()> kPrizeLabels{
    {{"chujijiangli1", "chujijiangli2"},
     {"zhongjijiangli1", "zhongjijiangli2"},
     {"gaojijiangli1", "gaojijiangli2"},
     {"zhuanjiajiangli1", "zhuanjiajiangli2"},
     {"dashi1", "dashi2"}}};

ui::Row& AddCaptionedRow(ui::Popup& popup, std::string_view caption) {
    ui::Row& row = popup.Body().Add<ui::Row>().Gap(ui::theme::kWide);
    row.Add<ui::Label>("caption", caption).Muted();
    return row;
}

}  // namespace

// Members are bound in the order of their declaration in the class, and several initialisers build
// on an earlier one: field_ needs the pop-up, and faces_ and the two labels need field_. The
// lambdas read the members at a tap, when all are bound.
BaguaStagePanel::BaguaStagePanel(core::Game& game, ui::Node& page)
    : baguaguanqiadesc(
          page.Add<ui::Popup>("baguaguanqiadesc", "", "CloseGuanqiaDesc", [this] { baguaguanqiadesc.Hide(); }).Wide()),
      game_(game),
      field_(AddScenery(baguaguanqiadesc.Body(), ui::picture::Stage("night")).Height(160)),
      faces_(field_.Add<LineUpFaces>(game.state, 5, 62)),
      guanqiazhenrong(field_.Add<ui::Label>("guanqiazhenrong")
                          .Accent()
                          .Outlined()
                          .OneLine()
                          .Centred()
                          .Dock(ui::Anchor::Bottom, -14)),
      zhengzaizhandounames(field_.Add<ui::Label>("zhengzaizhandounames", ui::kCaption)
                               .Outlined()
                               .Excerpt()
                               .Centred()
                               .Dock(ui::Anchor::Top, 12)),
      points_(AddCaptionedRow(baguaguanqiadesc, "攻破进度")
                  .Add<ui::ProgressBar>("points", ui::ProgressBar::Hue::Gold)
                  .Grow()),
      guanqianandu(AddCaptionedRow(baguaguanqiadesc, "挑战难度")
                       .Add<ui::Button>("ChangeBaguaGuanqiaNandu", "", [this] { SetDifficulty(difficulty_ + 1); })
                       .Icon("icon/right")
                       .Grow()
                       .Caption()),
      baguajiangliinfo(
          page.Add<ui::Popup>("baguajiangliinfo", "关卡奖励", "CloseJiangliInfo", [this] { baguajiangliinfo.Hide(); })),
      zhandoujilu(AddListPopup(page, "zhandoujilu", "战斗记录", "CloseZhandoujilu")),
      zhandoujilugrid(zhandoujilu.Body().Add<ui::List<Baguazhandoujilupref>>("zhandoujilugrid")) {
    baguaguanqiadesc.Title().Rename("guanqiatype");
    points_.Caption().Rename("guanqiapoint");
    AddPrizeRows();
    guanqianandu.Rename("guanqianandu");
    ui::Row& footer = baguaguanqiadesc.Footer().Gap(ui::theme::kGap).Padding(0);
    // The position is read at the tap, so the buttons, which are built once, serve whichever stage
    // is open.
    footer.Add<ui::Button>("OnClickOpenzhandoujilu", "记录",
                           [this] { game_.channel.SetAction2000("openzhandoujilu", currentbn->Position()); });
    footer.Add<ui::Button>("OpenJiangliInfo", "奖励", [this] { OpenJiangliInfo(); });
    footer.Add<ui::Button>("BaguaJingong", "进攻", [this] { BaguaJingong(); }).Main();

    // Successful lets an empty text through too, so a reply that names no generals still leads on
    // to the line-up. The generals go into the state before the screen is opened.
    OnReplyText(game, "getbaguawjs", ReplyWhen::Successful, [this](const std::string& generals) {
        game_.state.UpdateBaguaWjs(generals);
        BaguaJingongAction();
    });
    OnReplyText(game, "openzhandoujilu", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { OpenZhandoujilu(text); });
}

void BaguaStagePanel::OpenGuanqiaDesc(std::shared_ptr<const BaguaNode> stage) {
    currentbn = std::move(stage);
    // A newly opened stage starts at the lowest difficulty, 初级. Refresh leaves this step out, so
    // that an update does not undo the player's choice.
    SetDifficulty(0);
    UpdateGuanqiaDesc();
    baguaguanqiadesc.Show();
}

void BaguaStagePanel::Refresh() {
    // currentbn is null until a stage is first opened, and UpdateGuanqiaDesc does not check it.
    if (baguaguanqiadesc.IsSwitchedOn()) UpdateGuanqiaDesc();
}

void BaguaStagePanel::UpdateGuanqiaDesc() {
    baguaguanqiadesc.SetTitle(currentbn->nodetype);
    points_.SetProgress(currentbn->pointnow, currentbn->pointmax);
    faces_.UpdateShow(currentbn->zhenrong);
    guanqiazhenrong.SetText(currentbn->zhenrong);
    const std::string& fighters = currentbn->zhandounames;
    zhengzaizhandounames.SetText(Trim(fighters).empty() ? "" : fighters + " 正在战斗");
}

void BaguaStagePanel::SetDifficulty(std::size_t index) {
    // The button passes the next index and the remainder wraps it: after 大师, 4 + 1 = 5 gives 0,
    // which is 初级 again.
    difficulty_ = index % kBaguaDifficulties.size();
    guanqianandu.SetText(kBaguaDifficulties[difficulty_]);
}

void BaguaStagePanel::AddPrizeRows() {
    for (std::size_t level = 0; level < kBaguaDifficulties.size(); ++level) {
        ui::ListRow& row = baguajiangliinfo.Body().Add<ui::ListRow>("prize");
        row.MinHeight(58).Gap(ui::theme::kWide).Add<ui::Sprite>("chest", "icon/chest").Size(32);
        row.Add<ui::Label>("caption", kBaguaDifficulties[level], ui::kStrong).Accent();
        ui::Column& lines = row.Add<ui::Column>().Grow().Gap(0);
        for (const char* name : kPrizeLabels[level]) {
            // Two labels go in per difficulty, soul before jade, so those of level 3 lie at 6 and
            // 7. OpenJiangliInfo relies on that order.
            prizeLabels_.push_back(&lines.Add<ui::Label>(name, ui::kCaption).RightAligned());
        }
    }
}

void BaguaStagePanel::OpenJiangliInfo() {
    // A type that has no table leaves what the labels said before.
    if (const BaguaPrizeTable* prizes = BaguaPrizes(currentbn->nodetype)) {
        for (std::size_t level = 0; level < prizes->size(); ++level) {
            prizeLabels_[2 * level]->SetText((*prizes)[level].soul);
            prizeLabels_[2 * level + 1]->SetText((*prizes)[level].jade);
        }
    }
    baguajiangliinfo.Show();
}

void BaguaStagePanel::OpenZhandoujilu(std::string_view text) {
    LogDebug("{}", text);
    // Records are parted by '_', and BaguaZhandoujilu splits the fields of one at ','. The old
    // rows are cleared before the new ones go in, or the list would show both.
    const auto records = ReadRecords<BaguaZhandoujilu>(text, '_');
    zhandoujilugrid.Clear();
    for (const auto& jilu : records) zhandoujilugrid.Append(game_, *jilu);
    zhandoujilu.Show();
}

void BaguaStagePanel::BaguaJingong() {
    // A stage is taken once its points reach the maximum, for example 300 of 300; then no command
    // is sent and the player gets a tip.
    if (currentbn->IsTaken()) return game_.tips.Add("已击破");
    game_.channel.SetAction2000("getbaguawjs", currentbn->Position());
}

void BaguaStagePanel::BaguaJingongAction() {
    // The reply handler calls this without checking that a stage was opened here, and the lines
    // below read currentbn.
    if (!currentbn) return;
    game_.state.chuzhanmaxnum = currentbn->LineUpSize();
    BaguaFight();
}

void BaguaStagePanel::BaguaFight() {
    // The target is the position followed by the name of the difficulty, as in "3,4,高级".
    game_.state.targetid = fmt::format("{},{}", currentbn->Position(), kBaguaDifficulties[difficulty_]);
    game_.screens.OpenLineUp("baguazhenfight");
}

}  // namespace kw::social
