/*
 * Builds the stats page of the selected general and keeps it in step with the server's replies.
 * The buttons send a request through the screen or the channel and change nothing themselves; a
 * successful reply updates the state, refreshes the selection and redraws the page. Everything
 * drawn comes from the screen's selectedWJ and the game state, so the selection has to be
 * refreshed before a redraw. A full redraw goes through UpdateShowWujiangQingbao, which also puts
 * the skill description back to the first skill.
 */
#include "generals/details/stats_tab.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "generals/details/general_sheet.h"
#include "generals/roster/my_wujiangs_manager.h"
#include "generals/training/promotion.h"
#include "generals/training/training_page.h"
#include "generals/training/training_rules.h"
#include "ui/widgets.h"

namespace kw::generals {

/// One row of a skill's description; an empty one is a small gap.
class skilldescTablepref : public ui::Widget<skilldescTablepref, ui::Label> {
public:
    skilldescTablepref() : Widget("skilldescTablepref", ui::kCaption) {}

    void UpdateShow(const std::string& text) {
        SetText(text);
        if (text.empty()) Height(ui::theme::kTight);
    }
};

namespace {

using core::Reply;
using core::Wujiang;
using Tab = MyWujiangsManager::Tab;

// The position decides the number that SkillClick receives: the first name belongs to skill 1, the
// last to the special skill.
constexpr SkillBar::Names kSkillButtons{"Skill1Click", "Skill2Click", "Skill3Click", "SkillspClick"};

ui::Label& AddStoredExperience(ui::Row& row) {
    auto& column = row.Add<ui::Column>().Gap(0);
    column.Add<ui::Label>("caption", "储备经验", ui::kSmall).Muted().RightAligned();
    return column.Add<ui::Label>("chubeiexp", ui::kCaption).Accent().RightAligned();
}

ui::Label& AddCommanderRange(ui::Row& row) {
    row.Add<ui::Label>("caption", "主将技", ui::kCaption).Muted();
    return row.Add<ui::Label>("zhujiangjifanwei", ui::kSmall).Bold().Centred().Size(20).Skin("skin/seal");
}

/// The label is named after the count; a caption stands before it when it holds only the number.
template <class Spending>
Spending AddSpending(ui::Row& footer, std::string countName, std::string_view countCaption, std::string buttonName,
                     std::string_view caption, ui::Action onTap) {
    // Spending is a private type of StatsTab, which this free function cannot name, so the
    // constructor passes it in as the template argument.
    auto& column = footer.Add<ui::Column>().Gap(2);
    auto& line = column.Add<ui::Row>().Gap(0).Justify(ui::Align::Centre);
    if (!countCaption.empty()) line.Add<ui::Label>("caption", countCaption, ui::kSmall).Muted();
    return {column, line.Add<ui::Label>(std::move(countName), ui::kSmall).Muted().OneLine(),
            column.Add<ui::Button>(std::move(buttonName), caption, std::move(onTap))};
}

}  // namespace

// The members are initialised in the order in which the header declares them, and each initialiser
// adds its widget to a parent bound earlier. Moving a declaration therefore changes the layout, or
// uses a parent before it is bound. The button actions keep references to this tab, the training
// page and the promotion, which must live as long as the buttons can be tapped.
StatsTab::StatsTab(core::Game& game, MyWujiangsManager& screen, TrainingPage& training, Promotion& promotion)
    : game_(game),
      screen_(screen),
      stage_(screen.qingbao.Add<DetailStage>("day")),
      body_(screen.qingbao.Add<ui::Column>().Grow().Gap(6).Padding(ui::theme::kMargin, 6)),
      experience_(body_.Add<ui::Row>()),
      expbar(experience_.Add<ui::ProgressBar>("expbar").Grow()),
      chubeiexp(AddStoredExperience(experience_)),
      levelUp_(experience_.Add<ui::RoundButton>("WjLevelup", "icon/plus", [this] { WjLevelup(); }).Jade()),
      stats_(body_.Add<StatTable>(game.state, StatTable::Style::Own)),
      skills_(body_.Add<SkillBar>(kSkillButtons, [this](int number) { SkillClick(number); })),
      description_(body_.Add<ui::Plate>().Grow().Gap(2)),
      heading_(description_.Add<ui::Row>().Gap(6)),
      skilldesclevel(heading_.Add<ui::Label>("skilldesclevel").Bold().Accent().Grow()),
      zhujiangjifanwei(AddCommanderRange(heading_)),
      zhujiangjixiaoguo(heading_.Add<ui::Label>("zhujiangjixiaoguo", ui::kCaption).Accent().OneLine()),
      skilldesctable(description_.Add<ui::List<skilldescTablepref>>("skilldesctable")),
      bailianusesureinter(
          game.screens.mywujiangs.Add<ui::MessagePopup>("bailianusesureinter", "百炼", "CloseUseBailianSureInter")),
      footer_(body_.Add<ui::Row>().Even()),
      skillPoints_(AddSpending<Spending>(footer_, "skillpointnum", "", "UseSkillpoint", "升技能",
                                         [this] { screen_.SendForSelected("useskillpoint"); })),
      bailian_(
          AddSpending<Spending>(footer_, "bailiannum", "", "bailianusebtn", "百炼", [this] { OnClickUseBailian(); })),
      goldFragments_(AddSpending<Spending>(footer_, "jinsuipiannum", "金碎片:", "GetJinsuipian", "兑换",
                                           [this] { GetJinsuipian(); })),
      fragments_(AddSpending<Spending>(footer_, "jinshengspnumqingbao", "", "Jinsheng", "晋升",
                                       [&promotion] { promotion.Jinsheng(); })) {
    expbar.Caption().Rename("exp");
    skilldesctable.Content().Gap(0);
    fragments_.button.Main();
    // This sends the same word as the skill point button, with "百炼" as an extra argument, so one
    // reply handler serves both ways of raising a skill.
    bailianusesureinter.Asking("CloseUseBailianSureInter", "UseSkillpointBailian",
                               [this] { screen_.SendForSelected("useskillpoint", "百炼"); });
    AddStageButtons(training);
    ListenForReplies();

    // Choosing the tab runs the checks in OnClickXiangxi first; the drawing itself hangs on the
    // page being shown, so it also happens when something else shows the page.
    screen.OnTab(Tab::Stats, [this] { OnClickXiangxi(); });
    screen.qingbao.WhenShown([this] { UpdateShowWujiangQingbao(); });
    // The redraw selects skill 1, so the special skill has to be selected after it. Nothing is
    // drawn while the general's page is hidden.
    promotion.promoted.Connect([this] {
        if (!screen_.xiangxi.IsShown()) return;
        UpdateShowWujiangQingbao();
        SkillClick(kSpecialSkill);
    });
}

void StatsTab::AddStageButtons(TrainingPage& training) {
    // The request for comments goes out only once the selection has been refreshed, so its
    // listeners can rely on a selected general.
    stage_.Buttons().Add<ui::Button>("GetWujiangliuyan", "评价", [this] {
        if (screen_.RefreshSelectedGeneral()) screen_.commentsRequested.Emit();
    });
    stage_.Buttons().Add<ui::Button>("OnClickPeiyang", "升星", [&training] { training.OnClickPeiyang(false); });
}

void StatsTab::ListenForReplies() {
    // Any status but 1 leaves the page as it is. The changes in pstr2 go into the state before the
    // selection is refreshed, or the redraw would show the old values. Both words share this path,
    // but only a raised skill also brings up a tip.
    game_.channel.OnReply({"useskillpoint", "wujiangexpup"}, [this](const Reply& reply) {
        if (reply.actionstatus != 1) return;
        game_.state.WujiangChanges(reply.pstr2);
        if (reply.testpa == "useskillpoint") game_.tips.Add(reply.pstr);
        if (screen_.RefreshSelectedGeneral()) UpdateShowWujiangQingbao();
    });
    // Going through OnClickXiangxi refreshes the selection and keeps its checks, so a reply that
    // arrives while the screen is covered does not open the tab.
    game_.channel.OnReply("getjinsuipian", [this](const Reply& reply) {
        if (reply.actionstatus == 1) OnClickXiangxi();
    });
}

ui::RoundButton& StatsTab::LevelUpButton() const { return levelUp_; }

// The checks stop at the first that fails, so the selection is left untouched while the screen is
// covered or recycling memory. A page already in view is redrawn directly, since showing it is
// what would otherwise trigger the drawing.
void StatsTab::OnClickXiangxi() {
    if (screen_.IsCovered() || screen_.IsRecyclingMemory() || !screen_.RefreshSelectedGeneral()) return;
    // The tab draws itself as it comes to be shown.
    screen_.qingbao.IsShown() ? UpdateShowWujiangQingbao() : screen_.ShowTab(Tab::Stats);
}

// Does nothing without a selected general. The skill bar is filled before SkillClick marks a disc
// in it, and each redraw drops the player's earlier choice of skill in favour of the first.
void StatsTab::UpdateShowWujiangQingbao() {
    if (!screen_.selectedWJ) return;
    const Wujiang& general = *screen_.selectedWJ;
    // The cap shown here depends on the player's own level as well as on the general.
    stage_.UpdateShow(general, ShownLevelCap(general, game_.state.userziyuan->lv));
    expbar.SetProgress(general.exp, game_.state.GetExpByLevel(general.level, general.name));
    stats_.UpdateShow(general);
    skills_.UpdateShow(general);
    SkillClick(1);
    ShowHoldings(general);
    ShowCommanderBonus(general);
}

void StatsTab::WjLevelup() { screen_.SendForSelected("wujiangexpup"); }

// Takes numbers from 1 up to kSpecialSkill. It checks the selection itself because taps and the
// promotion handler call it directly, not just the redraw. The list goes back to its start, as the
// skill shown before may have been scrolled down.
void StatsTab::SkillClick(int num) {
    if (!screen_.selectedWJ) return;
    skills_.Select(num);
    skilldesclevel.SetText(SkillLevelText(*screen_.selectedWJ, num));
    skilldesctable.Show(SkillTableRows(*screen_.selectedWJ, num));
    skilldesctable.ScrollToStart();
}

void StatsTab::ShowCommanderBonus(const Wujiang& general) {
    // The bonus starts out empty and is filled only when CommanderBonusOf returns. A general
    // without such a skill and a text that cannot be read thus end the same way: the seal is
    // hidden and the effect reads "无".
    std::optional<CommanderBonus> bonus;
    Attempt("Reading a commander's skill", [&] { bonus = CommanderBonusOf(general); });
    zhujiangjifanwei.SetShown(bonus.has_value());
    zhujiangjifanwei.SetText(bonus ? bonus->range : "");
    zhujiangjixiaoguo.SetText(bonus ? bonus->effect : "无");
}

void StatsTab::ShowHoldings(const Wujiang& general) {
    const core::KWManager& state = game_.state;
    // These are generals and not items, so they are counted by name in the player's list of
    // generals; each one found adds one to the count under the button.
    const auto veterans = std::ranges::count(state.wujiangs, "百炼校尉", &Wujiang::name);
    chubeiexp.SetText(state.GetDaojuNumByName("储备经验"));
    skillPoints_.count.SetText(fmt::format("技能点:{}", state.GetSkillpointById(std::to_string(general.wujiangid))));
    // The whole column is hidden for other grades, so the button goes together with its count.
    bailian_.column.SetShown(IsOneOf(general.ur, "SSR", "SP"));
    bailian_.count.SetText(fmt::format("百炼:{}", veterans));
    // Only the number is set, because this label has a fixed caption before it. The other counts
    // carry their own wording.
    goldFragments_.count.SetText(state.GetDaojuNumByName("金碎片"));
    fragments_.count.SetText(PromotionProgress::Of(state, general).Text());
    fragments_.button.SetCaption(PromotionCaption(general));
}

// Only asks; the request is sent by the action given to Asking in the constructor.
void StatsTab::OnClickUseBailian() { bailianusesureinter.Open("是否消耗一名百炼校尉，提升一次技能等级？"); }

void StatsTab::GetJinsuipian() {
    // The id below is read through selectedWJ, so a failed refresh has to end the method here.
    if (!screen_.RefreshSelectedGeneral()) return;
    game_.channel.SetAction2000("getjinsuipian", std::to_string(screen_.selectedWJ->wujiangid));
}

}  // namespace kw::generals
