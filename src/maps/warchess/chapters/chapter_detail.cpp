/*
 * Fills the popup of one hero-story chapter and sends the server the player's order to set out or
 * to sweep. What it shows about the chapter comes from the shared HeroStories, through currentpian
 * and currentzhang, which also name the place in both orders. The reply to a sweep first updates
 * those stories, then redraws the popup, and last opens a second popup with the rewards.
 */
#include "maps/warchess/chapters/chapter_detail.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "core/state/player_level.h"
#include "core/widgets/zhandou_result_item.h"
#include "maps/warchess/chapters/hero_story.h"
#include "maps/warchess/chapters/reward_rows.h"
#include "maps/warchess/chapters/sortie.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

// For display only: it fills a row of the reward list and is not part of an order.
constexpr int kFirstClearGems = 30;

// Returns the label rather than the row, because the text changes with the volume and
// UpdateZhanqiYXZDesc writes it.
ui::Label& AddCost(ui::Column& body) {
    ui::Row& row = body.Add<ui::Row>().Justify(ui::Align::End).Gap(ui::theme::kTight);
    row.Add<ui::Sprite>("grain", "icon/grain").Size(18);
    return row.Add<ui::Label>("yxzneedlc", ui::kCaption);
}

}  // namespace

// The members are initialised in the order in which the class declares them, and many hang on an
// earlier one: the stars need the scenery, and the scenery needs the popup. That order is also the
// order in which the parts are added to the popup's body, so moving a field in the class moves its
// part on the screen or breaks the build-up.
ChapterDetail::ChapterDetail(core::Game& game, HeroStories& stories, ui::Node& page)
    : game_(game),
      stories_(stories),
      zhanqiyxzzhangdesc(page.Add<ui::Popup>("zhanqiyxzzhangdesc", "", "CloseZhanqiYxzZhangdesc",
                                             [this] { CloseZhanqiYxzZhangdesc(); })),
      scenery_(zhanqiyxzzhangdesc.Wide().Body().Add<ui::Sprite>("scenery").Size(353, 96)),
      yxzstars(scenery_.Add<ui::Stars>("yxzstars", 40)),
      story_(zhanqiyxzzhangdesc.Body().Add<ui::Parchment>()),
      yxzjuqingdesc(story_.Add<ui::ScrollView>("story").MaxHeight(160).Content().Add<ui::Label>("yxzjuqingdesc")),
      yxzvictiaojian(story_.Add<ui::Label>("yxzvictiaojian").Accent()),
      facts_(zhanqiyxzzhangdesc.Body().Add<ui::Plate>().Add<ui::Table>("facts")),
      yxznandulv(facts_.AddLine("yxznandulv", "难度等级")),
      yxzshengyunum(facts_.AddLine("yxzshengyunum", "剩余次数")),
      zhanqiyxzzhangdescbaoxiangnum(facts_.AddLine("zhanqiyxzzhangdescbaoxiangnum", "宝藏")),
      zhanqiyxzzhangdescchengjiunum(facts_.AddLine("zhanqiyxzzhangdescchengjiunum", "成就")),
      yxzjianglitype(zhanqiyxzzhangdesc.Body().Add<ui::Label>("yxzjianglitype").Accent()),
      yxzjlgrid(zhanqiyxzzhangdesc.Body().Add<ui::List<ZhanqiYXZBonusPref>>("yxzjlgrid",
                                                                            ui::ScrollView::Direction::Horizontal)),
      yxzneedlc(AddCost(zhanqiyxzzhangdesc.Body())),
      achievements_(page.Add<AchievementList>(game.scene)),
      saodanginter(page.Add<ui::Popup>("saodanginter", "扫荡完成")),
      experience_(saodanginter.Body().Add<ui::Row>()),
      duiwulv(experience_.Add<ui::Label>("duiwulv", ui::kStrong).Accent()),
      duiwuexpbar(experience_.Add<ui::ProgressBar>("duiwuexpbar").Grow()),
      duiwuexpadd(experience_.Add<ui::Label>("duiwuexpadd").Ink(ui::theme::kGood)),
      saodanggrid(saodanginter.Body().Add<ui::List<core::ZhandouResultItem>>("saodanggrid", 4)) {
    zhanqiyxzzhangdesc.Title().Rename("zhanqiyxzzhangdescname");
    saodanggrid.Content().Gap(ui::theme::kTight).Justify(ui::Align::Centre);
    BuildButtons();
    // The handler keeps `this`, so the object must live as long as the channel can deliver the
    // reply.
    game.channel.OnReply("yxzsaodang", [this](const core::Reply& reply) { Swept(reply); });
}

void ChapterDetail::BuildButtons() {
    ui::Row& footer = zhanqiyxzzhangdesc.Footer().Gap(ui::theme::kGap).Padding(0);
    footer.Add<ui::Button>("OpenZhanqiYXZZhangChengjiu", "成就", [this] { OpenZhanqiYXZZhangChengjiu(); });
    footer.Add<ui::Button>("OnClickYXZSaodang", "扫荡", [this] { OnClickYXZSaodang(); });
    footer.Add<ui::Button>("EnterZhanqiYXZChuzhan", "出征", [this] { EnterZhanqiYXZChuzhan(); }).Main();
    saodanginter.Footer().Add<ui::Button>("CloseSaodang", "确定", [this] { saodanginter.Hide(); }).Main();
}

// The id is looked up within the current volume. If no such chapter is found, the current chapter
// becomes null and the popup closes.
void ChapterDetail::OpenZhanqiYXZZhangDesc(int chapterId) {
    if (stories_.currentpian) stories_.currentzhang = stories_.GetZhanqiYXZZhang(stories_.currentpian->id, chapterId);
    UpdateZhanqiYXZDesc();
}

void ChapterDetail::UpdateZhanqiYXZDesc() {
    zhanqiyxzzhangdesc.SetShown(stories_.currentzhang != nullptr);
    if (!stories_.currentzhang) return;
    const ZhanqiYXZZhang& chapter = *stories_.currentzhang;
    // A current chapter is taken to imply a current volume, so whoever sets the one must have set
    // the other.
    const ZhanqiYXZPian& volume = *stories_.currentpian;
    zhanqiyxzzhangdesc.SetTitle(fmt::format("{}-{} {}", volume.Number(), chapter.id, chapter.name));
    scenery_.SetPicture(ui::picture::Stage(chapter.name));
    // Stars beyond the chapter's maximum are cut to it, so the row stays within its limit.
    yxzstars.SetStars(std::min(chapter.Stars(), kStarsPerChapter), kStarsPerChapter);
    yxzjuqingdesc.SetText(chapter.juqingdesc);
    yxzvictiaojian.SetText("*" + chapter.victiaojian);
    yxznandulv.SetText(chapter.nlv);
    yxzshengyunum.SetText(chapter.GetJiluNum("次数"));
    // The total is fixed at one, so a record of 0 reads "0/1".
    zhanqiyxzzhangdescbaoxiangnum.SetText(fmt::format("{}/1", chapter.GetJiluNum("宝藏")));
    zhanqiyxzzhangdescchengjiunum.SetText(chapter.AchievementTally());
    // The price is only text here; neither order carries it.
    yxzneedlc.SetText(volume.IsHard() ? "粮草x15" : "粮草x10");
    ShowRewards(chapter);
}

// No stars counts as not yet cleared. With no stars and a bonus of "a.b" the list holds 30 gems,
// then a, then b; with one star or more it holds only a and b, under the other heading.
void ChapterDetail::ShowRewards(const ZhanqiYXZZhang& chapter) {
    const bool firstClear = chapter.Stars() == 0;
    yxzjianglitype.SetText(firstClear ? "首通奖励" : "可能奖励");
    // Each redraw comes through here, and without this the rows would pile up.
    yxzjlgrid.Clear();
    if (firstClear) yxzjlgrid.Append().UpdateShow("宝石", kFirstClearGems);
    // The bonus text carries names without amounts, hence the 0.
    for (const std::string& name : SplitNonEmpty(chapter.bonus, '.')) yxzjlgrid.Append().UpdateShow(name, 0);
}

// Only hides the popup. The current chapter stays set, so a later UpdateZhanqiYXZDesc shows it
// again.
void ChapterDetail::CloseZhanqiYxzZhangdesc() { zhanqiyxzzhangdesc.Hide(); }

void ChapterDetail::OpenZhanqiYXZZhangChengjiu() {
    if (stories_.currentzhang) achievements_.Open(*stories_.currentzhang);
}

// Volume 2 and chapter 5 give "2_5" with '_' and "2,5" with ','. Both pointers are used unchecked,
// so callers test for a current chapter first.
std::string ChapterDetail::Place(char separator) const {
    return fmt::format("{}{}{}", stories_.currentpian->id, separator, stories_.currentzhang->id);
}

void ChapterDetail::EnterZhanqiYXZChuzhan() {
    if (!stories_.currentzhang) return;
    // Runs before the order is sent, so the aim is already set when the reply comes. It takes the
    // ids joined by an underscore, the server takes them joined by a comma.
    AimAtBoard(game_, Place('_'));
    game_.channel.SetAction2000("zhanqiyxzchuzhan", Place(','));
}

// Nothing on the screen changes until the reply reaches Swept.
void ChapterDetail::OnClickYXZSaodang() {
    if (stories_.currentzhang) game_.channel.SetAction2000("yxzsaodang", Place(','));
}

// A status other than 1 is ignored, and both popups stay as they are.
void ChapterDetail::Swept(const core::Reply& reply) {
    if (reply.actionstatus != 1) return;
    if (!reply.pstr2.empty()) {
        stories_.UpdateZhanqipian(reply.pstr2);
        // The labels hold text written earlier, so they show the new stars and remaining tries
        // only after a redraw.
        UpdateZhanqiYXZDesc();
    }
    OpenSaodangInter(reply.pstr, reply.pstr3);
}

// Rewards are records joined by '&'; an empty text gives an empty grid. The level and the bar show
// the player's state as it stands now, and the experience is only printed beside them, not added:
// "120" reads "+120".
void ChapterDetail::OpenSaodangInter(std::string_view rewards, std::string_view experience) {
    std::vector<core::Reward> won;
    for (const std::string& text : SplitNonEmpty(rewards, '&')) won.push_back(core::Reward::FromRecord(text));
    const core::Userziyuan& player = *game_.state.userziyuan;
    duiwulv.SetText(fmt::format("Lv.{}", player.lv));
    // With 50 experience where the level needs 200, the bar stands at a quarter.
    duiwuexpbar.SetValue(Ratio(player.lvexp, core::NeedExpByLv(player.lv)));
    duiwuexpadd.SetText(fmt::format("+{}", experience));
    saodanggrid.Show(won, game_);
    saodanginter.Show();
}

}  // namespace kw::maps
