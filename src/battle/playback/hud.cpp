/*
 * Builds the widgets around the battle field once, then sets them up anew for each battle. Open
 * reads the battle's kind and the game state to choose which widgets show, and clears what the
 * last battle wrote in them. The siege clock is worked out in Tick from a stored start stamp,
 * while callers push in the turn clock, the speed, the round and the battle type. The spectators'
 * view takes two steps: Open asks the channel for the names, and the reply handler set in the
 * constructor fills them in later.
 */
#include "battle/playback/hud.h"

#include "battle/playback/match.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/pvpteam.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

using namespace ui::theme;

constexpr float kButtonWidth = 66;
constexpr ui::Extent kActionBar{337, 34};
constexpr Colour kOrdinaryTypeInk{0.01f, 0, 0};
constexpr std::string_view kFamousFight = "名将战";

// Returns the label for the value and not the caption, so a caller's further calls, such as
// OneLine, apply to the value alone.
ui::Label& AddAfterCaption(ui::Node& row, std::string_view caption, std::string name, ui::Font font) {
    row.Add<ui::Label>("", caption, ui::kCaption).Muted();
    return row.Add<ui::Label>(std::move(name), font).Accent();
}

ui::Column& AddDock(ui::Node& parent) {
    ui::Column& dock = parent.Add<ui::Column>("dock").Dock(ui::Anchor::Bottom).Height(Hud::kDockHeight);
    dock.Add<ui::Stack>().Dock(ui::Anchor::Top).Height(2).Background(kGold);
    return dock.Background(kLacquer).Padding(kMargin, 6).Gap(2).Blocking();
}

}  // namespace

// The references are bound in the order in which the class declares them. A parent has to be
// declared before the widgets that are added to it here.
Hud::Hud(core::Game& game, ui::Node& screen)
    : allui(screen.Add<ui::Panel>("allui")),
      top(allui.Add<ui::Column>().Dock(ui::Anchor::Top).Padding(kMargin, 10).Gap(kTight)),
      dock(AddDock(allui)),
      titleRow(top.Add<ui::Row>().Height(kTapSize).Justify(ui::Align::Centre)),
      commandRow(dock.Add<ui::Row>().Height(kTapSize).Gap(6)),
      chetuibtn(titleRow.Add<ui::Button>("chetuibtn", "撤退").Width(kButtonWidth).At(ui::Anchor::Left)),
      lozenge(titleRow.Add<ui::Row>().Skin("skin/tip").Height(36).MinWidth(170).Padding(22, 0)),
      title(lozenge.Add<ui::Label>("title")),
      huiheshu(lozenge.Add<ui::Label>("huiheshu").OneLine()),
      mingjiangzhanorputongzhan(lozenge.Add<ui::Row>("mingjiangzhanorputongzhan").Padding(6, 1)),
      mingjiangzhanorptzhanl(mingjiangzhanorputongzhan.Add<ui::Label>("mingjiangzhanorptzhanl", ui::kCaption).Bold()),
      shengyuhuiheg(lozenge.Add<ui::Row>("shengyuhuiheg").Gap(kTight)),
      gongdatime(lozenge.Add<ui::Row>("gongdatime").Gap(2)),
      gongdam(gongdatime.Add<ui::Label>("gongdam").Accent()),
      gongdas(AddAfterCaption(gongdatime, "分", "gongdas", ui::kBody)),
      qbbtn(titleRow.Add<ui::Button>("qbbtn", "情报").Width(kButtonWidth).At(ui::Anchor::Right)),
      atzero(top.Add<ui::Stack>("atzero").Size(kActionBar.width, kActionBar.height + 2 * kGap)),
      shengyuhuihenum(AddAfterCaption(shengyuhuiheg, "剩余回合", "shengyuhuihenum", ui::kBody).OneLine()),
      wujiangnamelabel(commandRow.Add<ui::Label>("wujiangnamelabel", ui::kStrong).Accent().OneLine().Width(80)),
      cp(AddAfterCaption(commandRow, "谋略点", "cp", ui::kHeading)),
      turnClock(commandRow.Add<ui::Row>().Gap(0).Justify(ui::Align::Centre).Grow()),
      sytime(turnClock.Add<ui::Label>("sytime", ui::kStrong)),
      spdbtn(commandRow.Add<ui::Button>("spdbtn", "正常").Width(kButtonWidth).At(ui::Anchor::Right, -72)),
      zidongbtn(commandRow.Add<ui::Button>("zidongbtn", "自动").Width(kButtonWidth).At(ui::Anchor::Right)),
      quxiaozidongbtn(commandRow.Add<ui::Button>("quxiaozidongbtn", "手动").Width(kButtonWidth).At(ui::Anchor::Right)),
      commands(dock.Add<ui::Stack>().Grow()),
      game_(game),
      speedFactor_(spdbtn.Add<ui::Row>().Gap(0).At(ui::Anchor::Centre)),
      spdl2(speedFactor_.Add<ui::Label>("spdl2", ui::kStrong)),
      spectatorRow_(top.Add<ui::Row>().Justify(ui::Align::Stretch)),
      guanzhanname1(spectatorRow_.Add<ui::Label>("guanzhanname1", ui::kStrong).Ink(kGood).Outlined()),
      guanzhanname2(spectatorRow_.Add<ui::Label>("guanzhanname2", ui::kStrong).Ink(kBad).Outlined()) {
    // Keeps the growing turn clock clear of the two buttons pinned at the right: the speed button,
    // shifted by 72, and the shared place of the automatic and manual buttons.
    commandRow.Padding({.right = 2 * kButtonWidth + kGap});
    lozenge.Justify(ui::Align::Centre);
    mingjiangzhanorputongzhan.Skin("skin/tag");
    gongdatime.Add<ui::Sprite>("", "icon/diamond").Size(14, 8).SetOrder(0);
    // Runs in the body because the figures must already be in their rows: the siege clock then
    // reads minutes, 分, seconds, 秒.
    for (ui::Row* clock : {&gongdatime, &turnClock}) clock->Add<ui::Label>("", "秒", ui::kCaption).Muted();
    quxiaozidongbtn.Main();
    // The digit was added in the initialiser list, so the "x" takes order 0 to stand before it, as
    // in "x2".
    speedFactor_.Add<ui::Label>("spdl1", "x", ui::kStrong).SetOrder(0);
    atzero.Add<ui::Stack>().Dock(ui::Anchor::Centre).Height(2).Background(kGold.WithAlpha(0.8f));
    atzero.Add<ui::Sprite>("", "icon/swords").Size(18).At(ui::Anchor::Right, 20);

    // The handler keeps `this`, so the Hud has to outlive any reply that the channel may still
    // deliver.
    game.channel.OnReply("getguanzhanname", [this](const core::Reply& reply) { ShowSpectatorNames(reply.pstr); });
}

// The title gives way to the round count in "pveyuanzheng", and to the rounds left and the battle
// type in "zhanqi". Each of these switches is set both ways, so nothing shown for the last battle
// stays on. The speed button's text and the automatic and manual buttons are not reset here.
void Hud::Open(const Match& match) {
    const bool countsRounds = match.Is("pveyuanzheng"), warChess = match.Is("zhanqi");
    allui.Show();
    title.SetText(match.kind->title);
    title.SetShown(!countsRounds && !warChess);
    huiheshu.SetShown(countsRounds);
    ShowRound("0");
    shengyuhuiheg.SetShown(warChess);
    shengyuhuihenum.SetText("");
    mingjiangzhanorputongzhan.SetShown(warChess);
    ShowBattleType("普通战");

    const bool replay = game_.state.ishuifang, team = game_.state.currenTeam != nullptr;
    chetuibtn.SetShown(match.Has(kRetreat) && !replay);
    qbbtn.SetShown(match.Has(kIntelligence));
    spdbtn.SetShown(!team);
    wujiangnamelabel.SetText("");
    cp.SetText(match.cpower);
    // Leaves the clock transparent until a time arrives; the next line decides separately whether
    // its row is switched on at all.
    ShowTurnClock(std::nullopt);
    // A replay hides the clock of a polled battle, but not that of a team battle or of "pvpjjc".
    turnClock.SetShown(team || match.Is("pvpjjc") || (match.Has(kPolled) && !replay));
    gongdatime.SetShown(match.Has(kSiegeClock) && !team && !replay);
    // Comes after the clock's switch is set, because the Tick inside returns at once when that row
    // is off and the first reading would not be written.
    StartSiegeClock(match);

    spectatorRow_.SetShown(IsSpectator(game_));
    if (IsSpectator(game_)) game_.channel.SetAction2000("getguanzhanname");
}

void Hud::StartSiegeClock(const Match& match) {
    starttime = game_.state.GetNowTimechuo();
    // Without a callback the clock starts from 0. The callback is asked even when the clock is
    // hidden.
    syshijian = siegeSecondsLeft ? siegeSecondsLeft(match.Is("pveyuanzheng")) : 0;
    Tick();
}

void Hud::Tick() {
    if (!gongdatime.IsSwitchedOn()) return;
    // Measured from the opening stamp and not counted down per call, so uneven frames cause no
    // drift. With 125 seconds at the start and 10 gone, 115 are left and the labels read 1 and 55.
    // The floor of 0 keeps a clock that has run out from going negative.
    const std::int64_t nowsyshijian = std::max<std::int64_t>(syshijian - (game_.state.GetNowTimechuo() - starttime), 0);
    gongdam.SetText(nowsyshijian / 60);
    gongdas.SetText(nowsyshijian % 60);
}

void Hud::ShowTurnClock(std::optional<std::int64_t> secondsLeft) {
    constexpr int kHurry = 5;
    // Uses opacity and not SetShown, so the choice that Open made for this row stays as it was.
    turnClock.SetOpacity(secondsLeft ? 1 : 0);
    sytime.SetText(secondsLeft ? std::to_string(*secondsLeft) : "");
    // An empty optional compares as less than any number, so it takes the warning colour too,
    // unseen at opacity 0. Six seconds still get the normal colour, five the warning one.
    sytime.SetColour(secondsLeft > kHurry ? kText : kBad);
}

// Sets both the name and the factor, then shows one of them, so the two cannot disagree when the
// display changes over.
void Hud::ShowSpeed(bool fast, bool asFactor) {
    spdbtn.SetCaption(fast ? "倍速" : "正常");
    spdbtn.Caption().SetShown(!asFactor);
    spdl2.SetText(fast ? "2" : "1");
    speedFactor_.SetShown(asFactor);
}

void Hud::ShowRound(std::string_view round) { huiheshu.SetText(fmt::format("当前回合数:{}", round)); }

void Hud::ShowBattleType(std::string_view type) {
    mingjiangzhanorptzhanl.SetText(type);
    // The match is on the whole text; anything other than this exact name gets the ordinary ink.
    mingjiangzhanorptzhanl.SetColour(type == kFamousFight ? kRed : kOrdinaryTypeInk);
}

void Hud::ShowSpectatorNames(std::string_view names) {
    // An empty reply leaves the labels as they are. Otherwise two fields are required before
    // either label is changed.
    if (names.empty()) return;
    const Fields fields(names, '_');
    fields.Require(2);
    guanzhanname1.SetText(fields.View(0));
    guanzhanname2.SetText(fields.View(1));
}

bool IsSpectator(const core::Game& game) {
    // The room is tested first because there may be none, and without one nobody counts as a
    // spectator.
    return game.state.currentPvpteam && game.state.currentPvpteam->isguanzhan(game.state.id);
}

}  // namespace kw::battle
