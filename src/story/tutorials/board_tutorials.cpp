/*
 * Describes the tutorials of the war-chess board and of its line-up. Those of the board name cells
 * by coordinates and look up the cell or army when the step comes; those of the line-up search the
 * slots for a general. MoveAndWait and Exchange each build three of them, which differ only in the
 * cell or in the general. The lookups return null while their target is absent.
 */
#include "battle/battle.h"
#include "battle/lineup/chuzhanzhunbei_manager.h"
#include "battle/lineup/slot_board.h"
#include "core/records/wujiang.h"
#include "core/widgets/chuzhan_show.h"
#include "generals/list/my_wujiang_pref.h"
#include "maps/maps.h"
#include "maps/warchess/board/fight_preview.h"
#include "maps/warchess/board/zhanqi_army_manager.h"
#include "maps/warchess/board/zhanqi_node_pref.h"
#include "maps/warchess/war_chess.h"
#include "story/tutorials/catalogue.h"
#include "ui/widgets.h"

namespace kw::story {
namespace {

// Ids of generals: the first is compared with wujiangid, the second is given to
// GetPrefByWujiangId.
constexpr int kProtagonist = 45, kHuaxiong = 8;
/// A pressed cell or army answers after this while.
constexpr float kBoardSettles = 0.5f;

ControlOf Cell(maps::ZhanqiMapManager& board, int x, int y) {
    return [&board, x, y]() -> ui::Pressable* {
        // A map must be loaded by the time the control is asked for, though not when the tutorial
        // is built.
        maps::ZhanqiMap& map = *board.state.zhanqimap;
        // Coordinates count from 0, so cell (3, 4) needs a map at least 4 wide and 5 high. Only
        // the upper bounds are tested; callers pass no negative values.
        const bool onBoard = x < map.mapwidth && y < map.mapheight;
        return onBoard ? map.At({x, y}).nodepref : nullptr;
    };
}

ControlOf ArmyOn(maps::ZhanqiMapManager& board, int x, int y) {
    return [&board, x, y]() -> ui::Pressable* {
        // The army is looked up by position each time, so the step follows whichever army stands
        // there.
        const maps::ZhanqiArmy* army = board.state.zhanqimap->GetArmyByPos(x, y);
        return army ? army->manager : nullptr;
    };
}

/// A board tutorial moves the first army to a cell, and then waits there.
Tutorial MoveAndWait(maps::ZhanqiMapManager& board, std::string_view name, int x, int y) {
    return {.name = name,
            .steps = {{.control = Cell(board, x, y), .hint = "点击地面进行移动", .settleSeconds = kBoardSettles},
                      {Fixed(board.desk.daijibtn), "确定移动位置后点击待机"}},
            .pointer = Pointer::Board};
}

/// The slot of the line-up that holds a general who passes the test.
ControlOf SlotOf(battle::ChuzhanzhunbeiManager& lineUp, std::function<bool(const core::Wujiang&)> test) {
    // The test is moved into the closure, which has to own it because it is called long after
    // SlotOf has returned.
    return [&lineUp, test = std::move(test)]() -> ui::Pressable* {
        for (core::ChuzhanShow* slot : lineUp.Slots().chuzhanlist) {
            // The order counts: a slot may be null or hold no general, and the test takes a
            // reference to one.
            if (slot && slot->wj && test(*slot->wj)) return slot;
        }
        return nullptr;
    };
}

ControlOf CommanderSlot(battle::ChuzhanzhunbeiManager& lineUp) {
    return [&lineUp]() -> ui::Pressable* {
        const auto& slots = lineUp.Slots().chuzhanlist;
        // The commander's slot is the first in the list; the check keeps front() off an empty one.
        return slots.empty() ? nullptr : slots.front();
    };
}

/// The player drags a general onto the commander's slot, then launches.
Tutorial Exchange(battle::ChuzhanzhunbeiManager& lineUp, std::string_view name, std::string_view hint,
                  std::function<bool(const core::Wujiang&)> general) {
    // The fourth value of the first step is where the drag ends. Both ends are looked up afresh,
    // so a general who has changed slots is still found.
    return {.name = name,
            .steps = {{SlotOf(lineUp, std::move(general)), hint, HintAt::Bottom, CommanderSlot(lineUp)},
                      {Fixed(lineUp.LaunchButton())}},
            .pointer = Pointer::Board};
}

bool Named(const core::Wujiang& general, std::string_view name) { return general.name == name; }

}  // namespace

std::vector<Tutorial> BoardTutorials(const TutorialFronts& fronts) {
    // As Story passes a temporary `fronts`, the lambdas hold these references instead. In the
    // first tutorial the army moves to (3, 4) and then strikes the one at (3, 5), the adjoining
    // cell, before the attack is confirmed in the fight preview.
    maps::ZhanqiMapManager& board = fronts.maps.warChess->board;
    battle::ChuzhanzhunbeiManager& lineUp = *fronts.battle.lineUp;
    return {
        {.name = "战旗战斗引导一",
         .steps = {{.control = Cell(board, 3, 4), .hint = "点击地面进行移动", .settleSeconds = kBoardSettles},
                   {.control = ArmyOn(board, 3, 5), .hint = "点击目标进行攻击", .settleSeconds = kBoardSettles},
                   {Fixed(board.player.fightinfoInter.attack)}},
         .pointer = Pointer::Board},
        MoveAndWait(board, "战旗战斗引导二", 3, 2),
        MoveAndWait(board, "战旗战斗引导三", 2, 2),
        MoveAndWait(board, "战旗战斗引导四", 5, 4),
        Exchange(lineUp, "战旗队伍职业更换一", "拖拽将领将[ff0000]张飞[-]设置为[ff0000]主将[-]",
                 [](const core::Wujiang& general) { return Named(general, "张飞"); }),
        Exchange(lineUp, "战旗队伍职业更换二", "拖拽将领将[ff0000]陈宫[-]设置为[ff0000]主将[-]",
                 [](const core::Wujiang& general) { return Named(general, "陈宫"); }),
        Exchange(lineUp, "战旗队伍职业更换三", "拖拽将领将[ff0000]主角[-]设置为[ff0000]主将[-]",
                 [](const core::Wujiang& general) { return general.wujiangid == kProtagonist; }),
        {.name = "战旗出战将领更换一",
         .steps = {{SlotOf(lineUp, [](const core::Wujiang& general) { return general.wujiangid == kProtagonist; }),
                    "点击出战栏将领，即可取消出战"},
                   {[&lineUp]() -> ui::Pressable* { return lineUp.GetPrefByWujiangId(kHuaxiong); },
                    "选择骑兵华雄，让其出战"},
                   {Fixed(lineUp.LaunchButton())}},
         .pointer = Pointer::Board},
    };
}

}  // namespace kw::story
