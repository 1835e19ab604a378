/*
 * Offers a return to an earlier turn: one popup asks after a defeat, the other picks the turn. The
 * points arrive through UpdatePoints(), the arrows move huisuturnnum among them, and Huisu() sends
 * the chosen number. The picker then stays open until Rewound() closes it. The panel keeps the
 * number of rewinds left in the text of the counter label, not in a field of its own.
 */
#include "maps/warchess/board/rewind_panel.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "maps/warchess/rules/zhanqi_action.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

// Returns the popup's body and not the wheel, so that what the caller adds next lands below the
// wheel.
ui::Column& UnderWheel(ui::Popup& popup) {
    ui::Sprite& wheel = popup.Body().Add<ui::Sprite>("wheel", "icon/bagua").Size(128);
    wheel.Add<ui::Sprite>("hub", "skin/round-jade").Size(76).Add<ui::Label>("glyph", "溯", ui::Font{38, true}).Accent();
    return popup.Body();
}

}  // namespace

RewindPanel::RewindPanel(ui::Node& screen, core::Game& game, ui::Label& counter)
    : game_(game),
      huisunum(counter),
      huisusure(screen.Add<ui::Popup>("huisusure", "战斗失败")),
      huisuinter(screen.Add<ui::Popup>("huisuinter", "时空回溯")),
      picker_(UnderWheel(huisuinter).Add<ui::Row>().Padding(24, 0)),
      huisuTurn(picker_.Add<ui::Label>("huisuTurn", ui::kTitle).Accent().Centred().Grow()),
      huihedesc(huisuinter.Body().Add<ui::Label>("huihedesc").Muted().Centred()) {
    // The turn label is in the row already, so the left arrow has to be ordered to the front.
    picker_.Add<ui::RoundButton>("HuisuLastTurn", "icon/left", [this] { HuisuLastTurn(); }).SetOrder(0);
    picker_.Add<ui::RoundButton>("HuisuNextTurn", "icon/right", [this] { HuisuNextTurn(); });
    huisuinter.Footer().Add<ui::Button>("CancelHuisu", "取消", [this] { huisuinter.Hide(); });
    huisuinter.Footer().Add<ui::Button>("Huisu", "回溯", [this] { Huisu(); }).Main();

    UnderWheel(huisusure).Add<ui::Label>("message", "是否转动时空轮，回到之前的回合？").Centred();
    huisusure.Footer().Add<ui::Button>("CloseHuisusure", "放弃", [this] { CloseHuisusure(); });
    huisusure.Footer().Add<ui::Button>("OpenHuisu", "回溯", [this] { OpenHuisu(); }).Main();
}

void RewindPanel::UpdatePoints(std::string_view info) {
    // From "3*a!b!c" the label gets "3", and three points are read.
    const Fields fields(info, '*');
    timeleaps = ReadRecords<ZhanqiTimeLeap>(fields.View(1), '!');
    huisunum.SetText(fields.View(0));
}

void RewindPanel::Rewound(std::string_view rewindsLeft) {
    huisunum.SetText(rewindsLeft);
    huisuinter.Hide();
}

// Just the exact text "0" counts as used up.
bool RewindPanel::HasRewindsLeft() const { return huisunum.Text() != "0"; }

void RewindPanel::Reset() {
    timeleaps.clear();
    huisusure.Hide();
    Rewound("0");
}

void RewindPanel::OpenHuisu() {
    if (!HasRewindsLeft()) return game_.tips.Add("回溯次数用尽");
    // Starts at the newest point. The defeat offer is not hidden here, so cancelling the picker
    // returns to it.
    ShowPoint(PointCount());
    huisuinter.Show();
}

void RewindPanel::HuisuNextTurn() {
    huisuturnnum >= PointCount() ? game_.tips.Add("已经是最近一回合") : ShowPoint(huisuturnnum + 1);
}

void RewindPanel::HuisuLastTurn() {
    huisuturnnum < 2 ? game_.tips.Add("已经是最早一回合") : ShowPoint(huisuturnnum - 1);
}

void RewindPanel::ShowPoint(int number) {
    huisuturnnum = number;
    // With 5 points, number 3 is 2 turns back and number 5 is the start of the current turn.
    const int turnsBack = PointCount() - number;
    huisuTurn.SetText(fmt::format("第{}回合", number));
    huihedesc.SetText(turnsBack == 0 ? "回溯到本回合开始时刻" : fmt::format("回溯到前{}个回合开始时刻", turnsBack));
}

void RewindPanel::Huisu() {
    huisusure.Hide();
    game_.channel.SetAction2000(kOrderWord, fmt::format("timeleap,{}", huisuturnnum));
}

void RewindPanel::OpenHuisuSure() { huisusure.Show(); }

void RewindPanel::CloseHuisusure() {
    huisusure.Hide();
    // Declining is what emits gaveUp; Huisu() and Reset() hide the same popup without it.
    gaveUp.Emit();
}

}  // namespace kw::maps
