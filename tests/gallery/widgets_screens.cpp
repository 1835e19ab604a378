/*
 * Lays out the game's own widgets on bare pages, fed with made-up records, so that their looks can
 * be compared in one picture. Two makers build the generals and souls, the Add helpers put them on
 * the sheet line by line, and the tours take the pictures. AddItems also loads the effect
 * catalogue that the popup text is read from, so it has to run before the tap in the Sheet tour.
 * The second tour shows the player's own lists in scrolling grids.
 */
#include "core/records/jianghun.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/chuzhan_show.h"
#include "core/widgets/map_daoju_click.h"
#include "core/widgets/recycling_grid.h"
#include "core/widgets/resource_bar.h"
#include "core/widgets/skill_disc.h"
#include "core/widgets/soul_card.h"
#include "core/widgets/wujiang_ui_pref.h"
#include "core/widgets/zhandou_result_item.h"
#include "support/tour.h"
#include "ui/widgets.h"

namespace kw::core {
namespace {

// Starts from the figure of that name and overwrites the four values given, so a picture does not
// depend on what Figure fills in for them.
std::shared_ptr<Wujiang> General(std::string name, std::string pro, std::string grade, int level, int stars) {
    auto general = std::make_shared<Wujiang>(Wujiang::Figure(name));
    general->pro = pro;
    general->ur = grade;
    general->level = level;
    general->star = stars;
    return general;
}

// Starts from an empty record: what is not given here keeps its default, and callers set marks
// such as isSelect or tx themselves.
std::shared_ptr<Jianghun> Soul(std::string type, std::string rank, int slot, int level, int stars) {
    auto soul = std::make_shared<Jianghun>();
    soul->type = type;
    soul->xiyoudu = rank;
    soul->pos = slot;
    soul->level = level;
    soul->star = stars;
    return soul;
}

ui::Row& AddLine(ui::Node& sheet) {
    return sheet.Add<ui::Row>().Gap(0).Justify(ui::Align::Stretch).Items(ui::Align::Start);
}

void AddGenerals(ui::Node& sheet) {
    // These records are shared by pointer: the same object feeds a card and a slot below, so both
    // lines are given the same marks.
    const auto veteran = General("关羽", "骑", "SP", 60, 6);
    veteran->isJuexing = 1;
    veteran->gaojuelv = 25;
    const auto chosen = General("诸葛亮", "策", "SSR", 55, 5);
    chosen->isSelect = true;
    const auto archer = General("孙尚香", "弓", "SR", 36, 4);

    auto& cards = AddLine(sheet);
    for (const auto& general : {General("校尉", "剑", "N", 1, 1), archer, chosen, veteran}) {
        cards.Add<GeneralCard>().UpdateShow(general);
    }

    auto& slots = AddLine(sheet);
    for (const auto& general : {veteran, General("长坂坡赵云", "枪", "R", 25, 3), chosen}) {
        auto& slot = slots.Add<SlotFrame>().Add<ChuzhanShow>();
        slot.UpdateShow(general);
        // Compares pointers and not names, so the tag goes to the slot that holds this very
        // record.
        slot.zhujiangtag.SetShown(general == veteran);
    }
    // A frame with no general in it, for the look of an empty slot.
    slots.Add<SlotFrame>();
    slots.Add<Portrait>("portrait").UpdateShow(*archer);
}

void AddSouls(ui::Node& sheet) {
    const auto chosen = Soul("伏羲", "将", 5, 3, 4), discarded = Soul("破军", "兵", 1, 0, 1),
               special = Soul("应龙", "王", 3, 12, 6);
    chosen->isSelect = true;
    discarded->isqizhi = 1;
    special->tx = "3_坚守_防御";
    auto& line = AddLine(sheet);
    // One soul for each state: plain, selected, discarded and with an effect. The free slot after
    // them has no record behind it.
    for (const auto& soul : {Soul("白虎", "王", 2, 15, 6), chosen, discarded, special})
        line.Add<SoulCard>().UpdateShow(soul);
    line.Add<SoulCard>().ShowFreeSlot(6);
}

void AddItems(ui::Node& sheet, Game& game) {
    EffectCatalogue& effects = game.state.effects;
    // Two effects joined by &, each with the slot, the name and the effect split by underscores:
    // 3_坚守_防御+8% is 坚守 for slot 3. The catalogue is filled before the widgets below look things up
    // in it.
    effects.UpdateJHTXInfo("3_坚守_防御+8%&1_破军Lv2_攻击+12%");
    auto& bag = AddLine(sheet);
    for (const char* name : {"精铁", "封印卷", "虎符", "玉*应龙*攻击加成*王", "破军Lv2"}) {
        auto& cell = bag.Add<MapDaojuClick>(effects);
        cell.UpdateShow(std::make_shared<MapDaoju>(name, 12));
        // Reads the item back from the cell, so UpdateShow has to come first.
        cell.SetSelected(cell.daoju->name == "封印卷");
    }

    auto& rewards = AddLine(sheet);
    // A reward can be given by name alone, with a count, or with the soul itself as well.
    for (const Reward& reward : {Reward{"金币", 128450}, Reward{"青龙偃月刀图纸"}, Reward{"璧*应龙*暴击伤害*侯", 2},
                                 Reward{"坚守"}, Reward{"白虎", 1, Soul("白虎", "侯", 2, 0, 6)}}) {
        rewards.Add<ZhandouResultItem>(game).UpdateShow(reward);
    }
}

void AddSkills(ui::Node& sheet) {
    using ui::picture::Influence;
    auto& line = AddLine(sheet);
    auto& ready = line.Add<SkillDisc>();
    ready.UpdateShow("龙胆");
    ready.SetSelected(true);
    auto& cooling = line.Add<SkillDisc>();
    cooling.UpdateShow("七进七出");
    cooling.SetCooldown(2);
    line.Add<BuffSquare>().UpdateShow("", "攻", Influence::kHelpful, 2);
    line.Add<BuffSquare>().UpdateShow("", "毒", Influence::kHarmful, 1);
    auto& prices = line.Add<ui::Column>().Width(110);
    prices.Add<PriceTag>("price").SetPrice("宝石", 300);
    prices.Add<PriceTag>("price").AsPill().SetPrice("荣誉", 60);
}

void AddFigures(ui::Node& sheet) {
    auto& stage = sheet.Add<ui::Stack>().Height(160).Skin("skin/parchment");
    // The general lives just until the end of this statement, so Init has to take what it needs
    // during the call.
    stage.Add<WujiangUIPref>("general", 1).StandAt({80, 148}).Init(*General("赵云", "枪", "SSR", 1, 1), "attack");
    stage.Add<WujiangUIPref>("beast", 1).StandAt({280, 148}).Init(Wujiang::Figure("青龙", true), "onlyidle");
}

ui::Panel& AddSheet(Game& game) {
    return game.screens.pages.Add<ui::Panel>("sheet").AsColumn().Padding(ui::theme::kMargin).Skin("skin/page").Opaque();
}

TOUR(Sheet, test::Player()) {
    Game& game = client.Game();
    auto& sheet = AddSheet(game);
    sheet.Add<ResourceBar>(game.state);
    AddGenerals(sheet);
    AddSouls(sheet);
    AddItems(sheet, game);
    AddSkills(sheet);
    AddFigures(sheet);
    client.Shot("widgets-sheet");
    // Counting from 0, item 3 is the reward 坚守. The awaited text is put together from the
    // catalogue entry 3_坚守_防御+8%: the 3 gives the slot and 防御+8% the effect.
    client.Tap("ZhandouResultItem#3");
    client.WaitUntilShown("text:3号位特效，赋予将魂后效果：防御+8%", 1);
    client.Shot("widgets-effect");
}

TOUR(Grids, test::Player::Largest()) {
    Game& game = client.Game();
    auto& sheet = AddSheet(game);
    // Four cards to a row, with the row height taken from the card's own size, so a change to the
    // card carries over to the grid.
    sheet.Add<RecyclingGrid<GeneralCard>>("generals", 4, GeneralCard::kSize.height).Show(game.state.wujiangs);
    auto& souls = sheet.Add<RecyclingGrid<SoulCard>>("souls", 5, SoulCard::kSize.height).LineGap(ui::theme::kTight);
    // Opens at the end of the list, while the generals are dragged away from their start, so one
    // picture covers both ways of scrolling.
    souls.Show(game.state.jianghuns, Scroll::ToEnd);
    client.Drag("generals", {0, -180});
    client.Shot("widgets-grids");
}

}  // namespace
}  // namespace kw::core
