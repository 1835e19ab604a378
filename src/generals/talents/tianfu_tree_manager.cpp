/*
 * Runs the talent screen by sending actions and redrawing from the store when replies come. The
 * tree text of a reply goes through LoadTree into the store, cells are rebuilt only if the list of
 * names changed, and ShowTree then redraws tabs, heading, cells and pages. The label pro holds the
 * profession on display and is read back by the tier checks, the page lookup and the change of
 * profession, so UpdateShowInfo must set it before they run. Upgrades, unlocks and profession
 * changes take effect only with their replies.
 */
#include "generals/talents/tianfu_tree_manager.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/wujiang_info_skill.h"
#include "core/records/zhujue_tianfu_tree_node.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/shell/tutorial_port.h"
#include "core/state/kw_manager.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "generals/talents/tier_page.h"
#include "platform/device.h"
#include "ui/art/pictures.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/page.h"

namespace kw::generals {
namespace {

struct Profession {
    std::string_view name;
    const char* pages;
    /// Those without a tab show only when a reply names them.
    const char* tab = nullptr;
    const char* emblem = "emblem";
    const char* lock = "lock";
};

// The row order sets the order of branches and tabs, and the first page of the first row is the
// one the constructor shows. Rows without a tab still get pages, so they can be opened by name.
constexpr Profession kProfessions[] = {{"剑", "jianinters", "OnClickJianPro"},
                                       {"枪", "qianginters", "OnClickQiangnPro", "qiangbg", "qianglock"},
                                       {"骑", "qiinters", "OnClickQiPro", "qibg", "qilock"},
                                       {"弓", "gonginters"},
                                       {"策", "ceinters"}};

struct TierButton {
    const char *name, *caption, *badge;
};

constexpr TierButton kTierButtons[kTiers] = {{"Chuji", "初级", "jianchujitanhao"},
                                             {"Jinjie", "进阶", "jianjinjietanhao"},
                                             {"Gaoji", "高级", "jiangaojitanhao"},
                                             {"Zhuanjia", "专家", "jianzhuanjiatanhao"}};

constexpr Colour kLockedEmblem{0.01f, 0, 0};
constexpr std::string_view kShrineTutorialKey = "shenshouci";

std::array<Records<Talent>, kTiers> TiersOf(std::string_view profession, const core::KWManager& state) {
    std::array<Records<Talent>, kTiers> tiers;
    for (int place = 0; const auto& talent : state.tianfutreenodes) {
        // The place advances only for talents of this profession, so their order in the store
        // decides the tier: the first eight (places 0 to 7) go to tier 0 and the ninth to tier 1.
        if (talent->pro == profession) tiers[TierOfPlace(place++)].push_back(talent);
    }
    return tiers;
}

bool IsShrineTutorialDue(const core::Game& game) {
    constexpr int kLevelPastTutorials = 30, kMainLineStep = 10;
    // The stored key remembers that the tutorial was started: CloseTianfuTree sets it to 1, which
    // makes this false for as long as the key is kept.
    return game.state.userziyuan->lv < kLevelPastTutorials &&
           game.state.GetDaojuNumByName("战棋主线进度") == kMainLineStep &&
           game.device.keys.GetInt(kShrineTutorialKey) == 0;
}

}  // namespace

TianfuTreeManager::TianfuTreeManager(core::Game& game)
    : tianfutreeinter(game.screens.pages.Add<ui::Page>("tianfutreeinter", "天赋树", "CloseTianfuTree",
                                                       [this] { CloseTianfuTree(); })),
      game_(game),
      stage_(tianfutreeinter.Top().Add<ui::Stack>("stage").Height(140).Skin(ui::picture::Background("dusk"))),
      protagonist_(stage_.Add<core::WujiangUIPref>("protagonist", 0.85f).StandAt({76, 132})),
      plate_(stage_.Add<ui::Plate>().Fretted().Width(236).At(ui::Anchor::Right, -ui::theme::kMargin)),
      heading_(plate_.Add<ui::Row>().Height(ui::theme::kTapSize)),
      pro(heading_.Add<ui::Label>("pro", ui::kTitle).Accent().OneLine()),
      lv(heading_.Add<ui::Label>("lv", ui::kStrong).Grow()),
      zhuanzhibtn(heading_.Add<ui::Button>("zhuanzhibtn", "转职", [this] { Zhuanzhi(); }).Main().Compact()),
      exp(plate_.Add<ui::ProgressBar>("expbar", ui::ProgressBar::Hue::Gold)),
      tiers_(tianfutreeinter.Body().Add<ui::Tabs>("tiers", ui::Toggle::Style::Chip)),
      details_(tianfutreeinter, game) {
    exp.Caption().Rename("exp");
    AddTiers();
    AddBranches();
    AddProfessionTabs();
    AnswerReplies();
}

void TianfuTreeManager::AddTiers() {
    for (int tier = 0; const TierButton& button : kTierButtons) {
        // The lambda copies tier before the next line raises it, so each chip keeps its own
        // number.
        ui::Toggle& chip = tiers_.AddTab(button.name, button.caption, [this, tier] { OnClickTier(tier); });
        tierLocks_.push_back(&chip.Add<ui::Sprite>(fmt::format("locker{}", tier++), "icon/lock").Size(14));
        tierBadges_.push_back(&chip.Add<ui::Badge>(button.badge));
    }
}

void TianfuTreeManager::AddBranches() {
    ui::Stack& grove = tianfutreeinter.Body().Add<ui::Stack>().Grow();
    for (const Profession& profession : kProfessions) {
        Branch& branch = branches_.emplace_back(Branch{profession.name, {}});
        // The pages share one stack and start hidden; OpenTree keeps a single one visible by
        // hiding the rest first.
        for (TierPage*& page : branch.pages) page = &grove.Add<TierPage>(profession.pages, game_);
    }
    branches_.front().pages.front()->Show();
}

void TianfuTreeManager::AddProfessionTabs() {
    for (const Profession& profession : kProfessions) {
        if (!profession.tab) continue;
        const std::string_view name = profession.name;
        ui::Toggle& tab = tianfutreeinter.TabBar().AddTab(profession.tab, fmt::format("{}职", name),
                                                          [this, name] { OnClickProfession(name); });
        ui::Stack& mark = tab.Add<ui::Stack>();
        mark.SetOrder(0);
        // A mark is added with every tab and in the same order, so UpdateShowInfo can use the
        // index of a mark as that of its tab.
        professionMarks_.push_back({name,
                                    mark.Add<ui::Sprite>(profession.emblem, ui::picture::Profession(name)).Size(24),
                                    mark.Add<ui::Sprite>(profession.lock, "icon/lock").Size(14)});
    }
}

void TianfuTreeManager::AnswerReplies() {
    game_.channel.OnReply("getzhujuetianfutree", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) OpenZhujuetianfutreeAction(reply.pstr);
    });
    game_.channel.OnReply({"tianfutreelvup", "tianfutreeskillchoose"}, [this](const core::Reply& reply) {
        if (reply.pstr.empty()) return;
        // The store must be loaded before the pop-up refreshes, or it would show the old level and
        // costs.
        UpdateshowLvupAfter(reply.pstr);
        details_.Refresh();
        game_.state.WujiangChanges(reply.pstr2);
        RefreshProtagonistSkills(reply.pstr3);
    });
    game_.channel.OnReply("tianfuzhuanzhi", [this](const core::Reply& reply) {
        if (reply.pstr.empty()) return;
        game_.tips.OpenBigTip(reply.pstr);
        UpdateZhuanzhiBtn();
        RefreshProtagonistSkills(reply.pstr3);
    });
    game_.channel.OnReply("zhujueprojiesuo", [this](const core::Reply& reply) {
        // Answers the request made by OnClickProfession: only status 1 switches to the profession,
        // which is named in pstr.
        if (reply.actionstatus != 1) return;
        OpenNewPro(reply.pstr);
        game_.tips.OpenBigTip(reply.pstr2);
    });
}

void TianfuTreeManager::OnClickOpenTianfuTree() { game_.channel.SetAction2000("getzhujuetianfutree"); }

void TianfuTreeManager::CloseTianfuTree() {
    game_.screens.kwgame.Show();
    tianfutreeinter.Hide();
    game_.signals.badgesStale.Emit();
    if (IsShrineTutorialDue(game_)) {
        // Set before the tutorial starts, so that closing the page again does not start it a
        // second time.
        game_.device.keys.SetInt(kShrineTutorialKey, 1);
        game_.tutorial.Start("神兽祠开启引导");
    }
    game_.navigator.CheckHasZhuxianCanFight();
}

void TianfuTreeManager::OpenZhujuetianfutreeAction(std::string_view tree) {
    LoadTree(tree);
    OpenZhujuetianfutree();
}

void TianfuTreeManager::OpenZhujuetianfutree() {
    ShowTree();
    CheckTanhao();
}

void TianfuTreeManager::UpdateshowLvupAfter(std::string_view tree) {
    LoadTree(tree);
    ShowTree();
}

void TianfuTreeManager::LoadTree(std::string_view tree) {
    game_.state.UpdateTianfuTree(tree);
    std::vector<std::string> names;
    for (const auto& talent : game_.state.tianfutreenodes) names.push_back(talent->name);
    // The exchange stores the new names and hands back the old ones for the comparison. A mere
    // change of level keeps the cells; a new, missing or moved name rebuilds them, since tier and
    // position follow from the order.
    if (std::exchange(planted_, names) != names) Replant();
}

void TianfuTreeManager::Replant() {
    // Plant destroys the cells of the earlier tree, so the pointers to them are dropped first.
    tianfutreenodespref.clear();
    for (const Branch& branch : branches_) {
        for (int tier = 0; const auto& talents : TiersOf(branch.profession, game_.state)) {
            for (TianfuTreeNode* cell : branch.pages[tier++]->Plant(talents)) {
                // The name is read from the cell at the moment of the tap, so the handler holds no
                // talent record that a later load might replace.
                cell->OnTap([this, cell] { details_.Open(cell->TalentName()); });
                tianfutreenodespref.push_back(cell);
            }
        }
    }
}

void TianfuTreeManager::ShowTree() {
    game_.screens.kwgame.Hide();
    tianfutreeinter.Show();
    UpdateShowInfo();
}

void TianfuTreeManager::RefreshProtagonistSkills(std::string_view row) {
    // An empty row leaves the store and the protagonist as they are. Otherwise the store is
    // updated before the lookup, so that the new skills are the ones applied.
    if (row.empty()) return;
    LogDebug("{}", row);
    game_.state.UpdateWujiangSkillInfo(row);
    const auto skills = game_.state.GetWujiangskillInfoByWujiangid(core::kProtagonistId);
    const auto protagonist = game_.state.Protagonist();
    if (skills && protagonist) skills->GetZjWujiangByWujiang(*protagonist);
}

void TianfuTreeManager::UpdateShowInfo() {
    // Clears the choice first, so that a current profession without a tab does not leave the
    // previous tab chosen.
    tianfutreeinter.TabBar().Select(-1);
    for (int index = 0; const ProfessionMark& mark : professionMarks_) {
        const bool open = IsProfessionOpen(mark.profession, game_.state);
        mark.emblem.SetTint(open ? ui::theme::kWhite : kLockedEmblem);
        mark.lock.SetShown(!open);
        if (mark.profession == game_.state.currenttianfupro) tianfutreeinter.TabBar().Select(index);
        ++index;
    }
    pro.SetText(game_.state.currenttianfupro);
    InitThePro();
    for (TianfuTreeNode* cell : tianfutreenodespref) cell->UpdateShow();
    for (const Branch& branch : branches_) {
        for (TierPage* page : branch.pages) page->UpdateShow();
    }
}

void TianfuTreeManager::InitThePro() {
    const int level = ProfessionLevel(pro.Text(), game_.state);
    lv.SetText(fmt::format("Lv.{}", level));
    // The end of the bar grows with the level: 20 at level 0, 50 at level 3.
    exp.SetProgress(game_.state.GetTianfuTreeLv(pro.Text() + "经验"), level * 10 + 20);
    // At level 6 tiers 0 and 1 are free, while tiers 2 and 3, which ask for 8 and 12, show the
    // lock.
    for (int tier = 0; tier < kTiers; ++tier) tierLocks_[tier]->SetShown(tier > 0 && level < kTierLevels[tier]);
    UpdateZhuanzhiBtn();
}

void TianfuTreeManager::UpdateZhuanzhiBtn() {
    const auto protagonist = game_.state.Protagonist();
    // Offered only when the protagonist has another profession than the one on display. Without a
    // protagonist both the button and the figure are hidden.
    zhuanzhibtn.SetShown(protagonist && protagonist->pro != pro.Text());
    protagonist_.SetShown(protagonist != nullptr);
    if (protagonist) protagonist_.Init(*protagonist, "attack");
}

/// The badges follow the sword branch, whichever is shown.
void TianfuTreeManager::CheckTanhao() {
    const core::KWManager& state = game_.state;
    const auto canRise = [&](const auto& talent) { return IsCanLvup(*talent, state); };
    for (int tier = 0; const auto& talents : TiersOf("剑", state)) {
        const bool open = ProfessionLevel("剑", state) >= kTierLevels[tier];
        // A badge needs an open tier and a talent in it that can rise: at level 5 the talents of
        // tier 2 are ignored, even if they could be paid for.
        tierBadges_[tier++]->SetShown(open && std::ranges::any_of(talents, canRise));
    }
}

void TianfuTreeManager::OnClickTier(int tier) {
    if (tier > 0 && ProfessionLevel(pro.Text(), game_.state) < kTierLevels[tier]) {
        // Puts the selection back on the tier still shown, as no page is changed.
        tiers_.Select(tier_);
        return game_.tips.Add(fmt::format("需要{}职等级达到{}", pro.Text(), kTierLevels[tier]));
    }
    OpenTree(tier);
    OpenZhujuetianfutree();
}

void TianfuTreeManager::OpenTree(int tier) {
    CloseTree();
    tier_ = tier;
    tiers_.Select(tier);
    if (const Branch* branch = FindRow(branches_, &Branch::profession, pro.Text())) branch->pages[tier]->Show();
}

void TianfuTreeManager::CloseTree() {
    for (const Branch& branch : branches_) {
        for (TierPage* page : branch.pages) page->Hide();
    }
}

void TianfuTreeManager::OnClickProfession(std::string_view profession) {
    if (IsProfessionOpen(profession, game_.state)) return OpenNewPro(profession);
    // Puts the tab selection back on the current profession; the switch comes only if the reply to
    // the request below grants it.
    UpdateShowInfo();
    game_.channel.SetAction2000("zhujueprojiesuo", profession);
}

void TianfuTreeManager::OpenNewPro(std::string_view profession) {
    game_.state.currenttianfupro = profession;
    UpdateChangePro();
}

void TianfuTreeManager::UpdateChangePro() {
    // Must come before OpenTree, which finds the branch by the label set here. The new profession
    // starts at tier 0, the one tier that is never locked.
    UpdateShowInfo();
    OpenTree(0);
}

void TianfuTreeManager::Zhuanzhi() { game_.channel.SetAction2000("tianfuzhuanzhi", pro.Text()); }

}  // namespace kw::generals
