/*
 * Runs the refining pop-up, in which a jade is spent to grow, boost or change sub-attributes of
 * the selected soul. Growth works on the soul as a whole, so its jades are listed at once; the
 * other two modes need a framed row first, and the jades then depend on that row's attribute. The
 * chosen mode, framed row and jade together make up the request. A growth reply is a preview that
 * the player must keep, while a boost or change reply may already be final. Redrawing the list
 * drops the chosen jade.
 */
#include "generals/souls/refine_panel.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/souls/refine_rows.h"
#include "generals/souls/soul_page.h"
#include "generals/souls/soul_selection.h"
#include "generals/souls/soul_views.h"
#include "ui/widgets.h"

namespace kw::generals {
namespace {

using core::Jianghun;

// The word asks for the refine, and sureWord asks to keep its result.
struct ModeRow {
    RefineMode mode;
    const char* name;
    std::string_view caption, word, sureWord;
};

/// In the order of RefineMode.
constexpr ModeRow kModes[] = {
    {RefineMode::Growth, "Chengzhang", "成长", "jinglian", "jingliansure"},
    {RefineMode::Boost, "Zengfu", "增幅", "zengfu", "zengfusure"},
    {RefineMode::Change, "Biangeng", "变更", "biangeng", "biangengsure"},
};

// Indexes by the enum's value, so a mode added to one and not to the other would pick the wrong
// row or run past the end.
const ModeRow& RowOf(RefineMode mode) { return kModes[static_cast<int>(mode)]; }

}  // namespace

RefinePanel::RefinePanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page)
    : game_(game),
      screen_(screen),
      page_(page),
      jinglianInter(game.screens.mywujiangs.Add<ui::Popup>("jinglianInter", "将魂精炼", "JinglianCancel",
                                                           [this] { JinglianCancel(); })),
      heading_(jinglianInter.Body().Gap(6).Add<SoulHeading>()),
      modes_(jinglianInter.Body().Add<ui::Tabs>("jingliantype", ui::Toggle::Style::Chip)),
      sheets_(jinglianInter.Body().Add<ui::Row>()),
      old_(sheets_.Add<RefinedSheet>("精炼前", "jlold", [this](int row) { Xuanzhong(row); })),
      new_(sheets_.Add<RefinedSheet>("精炼后", "jlnew")),
      jinglianGrid(jinglianInter.Body().Add<ui::List<JinglianPref>>("jinglianGrid")),
      jinglianneedGold(jinglianInter.Footer().Add<core::PriceTag>("jinglianneedGold", "金币").AsPill().amount),
      jingliansurebtn(jinglianInter.Footer().Add<ui::Button>("jingliansurebtn", "保留结果").Reward()),
      biangengqueren(jinglianInter.Add<ui::MessagePopup>("biangengqueren", "变更属性", "CloseBiangenqueren")) {
    jinglianInter.Wide().WindowHeight(700).Footer().Gap(ui::theme::kGap).Padding(0);
    jinglianInter.Footer().Add<ui::Button>("OnClickJinglian", "精炼", [this] { OnClickJinglian(); }).Main();
    jingliansurebtn.OnTap([this] { JinglianSure(); });
    biangengqueren.Asking("CloseBiangenqueren", "Querenbiangeng", [this] { SendRefine(); });
    for (const ModeRow& row : kModes) modes_.AddTab(row.name, row.caption, [this, &row] { SetMode(row.mode); });
    jinglianGrid.Content().Gap(ui::theme::kTight);
    // Tapping the chosen jade again passes null, which clears the choice and sets the cost back to
    // 0.
    jinglianGrid.OnPick([this](JinglianPref& row) { ChooseJade(&row == currentjlpref ? nullptr : &row); });
    AttachToSoulPage(jinglianInter, game, screen);
    CloseWithSelectedSoul(jinglianInter, screen, [this] { JinglianCancel(); });

    game.channel.OnReply("jinglian", [this](const core::Reply& reply) { OnGrowthPreview(reply); });
    game.channel.OnReply("jingliansure", [this](const core::Reply& reply) { OnGrown(reply); });
    game.channel.OnReply({"zengfu", "biangeng"}, [this](const core::Reply& reply) { OnBoostedOrChanged(reply); });
}

// Opens on the boost tab. The question and the keep button are hidden first, as either may be left
// over from the last opening.
void RefinePanel::Jinglian() {
    if (!screen_.RefreshSelectedSoul()) return;
    if (screen_.selectedJH->level < Jianghun::kMaxLevel) return game_.tips.Add("将魂等级15才可以精炼");
    biangengqueren.Hide();
    jingliansurebtn.Hide();
    SetMode(RefineMode::Boost);
    jinglianInter.Show();
}

void RefinePanel::JinglianCancel() {
    biangengqueren.Hide();
    jinglianInter.Hide();
}

// The mode must be stored before the rest runs, since framing the rows and listing the jades both
// depend on it. The rows are unframed before the list is filled, so that an empty list asks for a
// row.
void RefinePanel::SetMode(RefineMode mode) {
    if (!screen_.selectedJH) return;
    jingliantype = mode;
    modes_.Select(static_cast<int>(mode));
    InitOldJinglian(*screen_.selectedJH);
    new_.UpdateShow(nullptr);
    UpdateCanuseYu();
}

void RefinePanel::InitOldJinglian(const Jianghun& soul) {
    // Set before FrameRow, which uses it to decide which rows are locked.
    biangengpos = soul.biangengpos;
    heading_.UpdateShow(soul);
    old_.UpdateShow(&soul);
    FrameRow(kNoRow);
}

// Only the growth reply leaves this list standing; OnBoostedOrChanged empties it right afterwards
// through CancelXuanzhong.
void RefinePanel::InitNewJinglian(const Jianghun& soul) {
    // The cost of the jade that made the preview stays on show.
    ShowJades(PreviewJades(game_.state, soul));
    new_.UpdateShow(&soul);
}

void RefinePanel::Xuanzhong(int row) {
    if (!screen_.selectedJH) return;
    // A second tap on the framed row lets go of it.
    if (row == framedRow_) {
        FrameRow(kNoRow);
        return UpdateCanuseYu();
    }
    const RefinedAttribute& chosen = *old_.rows[row];
    // A soul can have just one sub-attribute changed. With biangengpos 2, the row whose pronum is
    // 2 can still be framed for another change, and other rows bring the tip; 0 leaves the choice
    // free. The test uses pronum and not the row's index, because the rows are packed and the two
    // can differ.
    if (jingliantype == RefineMode::Change && biangengpos != 0 && biangengpos != chosen.pronum) {
        game_.tips.Add("变更只能进行一次");
    } else if (jingliantype != RefineMode::Growth) {
        FrameRow(row);
    }
    ListJades(JadesFor(game_.state, *screen_.selectedJH, jingliantype, chosen.Attribute()));
}

// Redraws all the rows, because framing one must unframe the last. SetChoosable changes only the
// skin and does not stop taps, which is why Xuanzhong tests the lock again.
void RefinePanel::FrameRow(int row) {
    framedRow_ = row;
    for (int each = 0; each < std::ssize(old_.rows); ++each) {
        const int number = old_.rows[each]->pronum;
        const bool locked = jingliantype == RefineMode::Change && biangengpos > 0 && biangengpos != number;
        old_.rows[each]->SetChoosable(number > 0 && jingliantype != RefineMode::Growth && !locked, each == row);
    }
}

void RefinePanel::CancelXuanzhong() {
    FrameRow(kNoRow);
    ListJades({});
}

// Needs a selected soul in growth mode; SetMode and Xuanzhong check for one before they call.
void RefinePanel::UpdateCanuseYu() {
    ListJades(jingliantype == RefineMode::Growth ? GrowthJades(game_.state, *screen_.selectedJH) : Jades());
}

void RefinePanel::ListJades(const Jades& jades) {
    ShowJades(jades);
    ChooseJade(nullptr);
}

void RefinePanel::ShowJades(const Jades& jades) {
    // The pointer leads into the grid's rows, so it is dropped before the grid gets new jades.
    currentjlpref = nullptr;
    const bool needsRow = jingliantype != RefineMode::Growth && framedRow_ == kNoRow;
    jinglianGrid.SetEmptyText(needsRow ? "请先选择一条副属性" : "没有可用的精炼材料");
    jinglianGrid.Show(jades, jingliantype);
    for (JinglianPref* each : jinglianGrid.Rows()) each->SetSelected(false);
}

void RefinePanel::ChooseJade(JinglianPref* row) {
    currentjlpref = row;
    for (JinglianPref* each : jinglianGrid.Rows()) each->SetSelected(each == row);
    jinglianneedGold.SetText(row ? row->daoju->NeedGold(jingliantype) : 0);
}

// A change is confirmed first because it settles which sub-attribute of the soul may be changed;
// growth and boosts are sent at once.
void RefinePanel::OnClickJinglian() {
    if (!currentjlpref) return game_.tips.Add("不存在的玉");
    if (jingliantype != RefineMode::Change) return SendRefine();
    biangengqueren.Open("每个将魂只有一条副属性可以变更，确定要变更吗");
}

void RefinePanel::SendRefine() {
    // Tested again because the choice may have been cleared while the question was open.
    if (!currentjlpref) return;
    std::string arguments = currentjlpref->daoju->name;
    // Growth sends the jade's name alone; the others add the framed attribute, as in "name,攻击".
    if (jingliantype != RefineMode::Growth) arguments += "," + GetXuanzhongpro();
    SendForSelectedSoul(game_, screen_, RowOf(jingliantype).word, arguments);
}

std::string RefinePanel::GetXuanzhongpro() const {
    return framedRow_ == kNoRow ? "" : old_.rows[framedRow_]->Attribute();
}

void RefinePanel::JinglianSure() {
    if (screen_.RefreshSelectedSoul()) game_.channel.SetAction2000(RowOf(jingliantype).sureWord);
}

void RefinePanel::OnGrowthPreview(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    InitNewJinglian(Jianghun(reply.pstr));
    jingliansurebtn.Show();
}

// Keeping a growth result closes the pop-up, whereas a boost or change leaves it open for the next
// one.
void RefinePanel::OnGrown(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    ApplySoulChanges(game_, screen_, reply.pstr2, reply.pstr3);
    page_.UpdateShowWujiangJianghun(false);
    JinglianCancel();
}

// Status 1 means the refine is done: the changes are applied and the old sheet shows the new
// record, with its changed row now locking the others. Status 2 only fills the new sheet. Any
// other status is ignored. Unlike growth, the record comes in pstr2.
void RefinePanel::OnBoostedOrChanged(const core::Reply& reply) {
    constexpr int kPreviewOnly = 2;
    if (!IsOneOf(reply.actionstatus, 1, kPreviewOnly)) return;
    const Jianghun refined(reply.pstr2);
    if (reply.actionstatus == kPreviewOnly) {
        InitNewJinglian(refined);
    } else {
        ApplySoulChanges(game_, screen_, reply.pstr2, reply.pstr3);
        InitOldJinglian(refined);
        page_.UpdateShowWujiangJianghun(true);
    }
    // Both outcomes drop the framed row and the jade, so the next refine starts from a fresh
    // choice.
    CancelXuanzhong();
}

}  // namespace kw::generals
