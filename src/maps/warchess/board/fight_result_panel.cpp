/*
 * Plays back a reported fight in a popup, and raises a separate alarm that offers to watch or to
 * skip. UpdateFightResultInfo() fills both columns and queues the frames, then a timer calls
 * PlayNextFrame() for them one by one, ending with the outcome and a delayed refill. The skip and
 * continue buttons both lead to CloseHuifangInter(), which clears the isParsing flag that also
 * makes PlayerTurn ignore taps on the board.
 */
#include "maps/warchess/board/fight_result_panel.h"

#include "core/channel/kw_game_manager.h"
#include "core/records/zhanbao.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "maps/warchess/board/board_state.h"
#include "maps/warchess/board/fight_result_side.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

constexpr float kSecondsPerFrame = 0.5f, kSecondsBeforeRefill = 2;
/// Players below this level watch the fight to its end.
constexpr int kLevelToSkip = 30;

ui::Label* AddLosses(ui::Row& details) { return &details.Add<ui::Label>("losses", ui::kCaption).Muted().Centred(); }

}  // namespace

// Members are initialised in the order of their declaration, and the initialisers add widgets as
// they go, so moving a field in the header also moves its widget.
FightResultPanel::FightResultPanel(ui::Node& screen, core::Game& game, BoardState& state)
    : game_(game),
      state_(state),
      huifanginter(screen.Add<ui::Popup>("huifanginter", "敌军来袭")),
      zhandouresultInter(screen.Add<ui::Popup>("zhandouresultInter", "交战结果")),
      columns_(zhandouresultInter.Wide().Body().Add<ui::Row>().Even()),
      sides_{&columns_.Add<FightResultSide>(0), &columns_.Add<FightResultSide>(1)},
      xiangxiinter(zhandouresultInter.Body().Add<ui::Stack>().Height(20).Add<ui::Row>("xiangxiinter").Even().Fill()),
      losses_{AddLosses(xiangxiinter), AddLosses(xiangxiinter)},
      huifangxiangxifightbtn(
          zhandouresultInter.Footer().Add<ui::Button>("huifangxiangxifightbtn", "回放", [this] { Huifang(); })),
      closexiangxifightbtn(zhandouresultInter.Footer().Add<ui::Button>("closexiangxifightbtn", "继续",
                                                                       [this] { CloseHuifangInter(); })) {
    zhandouresultInter.Footer().MinHeight(ui::theme::kTapSize);
    closexiangxifightbtn.Main();
    huifanginter.Body().Add<ui::Sprite>("swords", "icon/swords").Size(72);
    huifanginter.Body().Add<ui::Label>("message", "我军遭到攻击，是否观看战斗？").Centred();
    huifanginter.Footer().Add<ui::Button>("CloseHuifangInter", "跳过", [this] { CloseHuifangInter(); });
    huifanginter.Footer().Add<ui::Button>("Huifang", "观战", [this] { Huifang(); }).Main();

    // Answers Huifang(): the record arrives later as text, and an empty one opens nothing.
    game.channel.OnReply("getzhanqizhanbao", [this](const core::Reply& reply) {
        if (reply.pstr.empty()) return;
        const core::Zhanbao report(reply.pstr, game_.state);
        game_.screens.OpenPvpZhandou(report.initstr, report.actionstr, true);
    });
}

void FightResultPanel::ShowUnderAttack() { huifanginter.Show(); }

void FightResultPanel::UpdateFightResultInfo(std::string_view info) {
    const FightReport report(info);
    for (FightResultSide* side : sides_) side->UpdateShow(report);
    for (int side = 0; ui::Label * label : losses_) label->SetText(fmt::format("折损兵力 {}", report.Losses(side++)));
    xiangxiinter.Hide();
    // The report is local to this call, so the frames are copied into a queue that outlives it.
    fightinfodehps.assign(report.frames.begin(), report.frames.end());
    // At level 29 the buttons stay hidden until the last frame; from level 30 they are there at
    // once.
    ShowButtons(game_.state.userziyuan->lv >= kLevelToSkip);
    zhandouresultInter.Show();
    // Stops what an earlier fight left running, be it frames or the wait for the refill.
    playing_.Cancel();
    playing_ = zhandouresultInter.Every(kSecondsPerFrame, [this] { PlayNextFrame(); });
}

// The last frame and the outcome fall on the same tick, because the queue is tested again after
// the pop. With 4 frames the fourth tick shows the outcome, and the refill follows 2 seconds
// later. A report without frames reaches the outcome on the first tick.
void FightResultPanel::PlayNextFrame() {
    if (!fightinfodehps.empty()) {
        for (FightResultSide* side : sides_) side->ShowFrame(fightinfodehps.front());
        fightinfodehps.pop_front();
    }
    if (!fightinfodehps.empty()) return;

    ShowButtons(true);
    DeShiqiInRInter();
    // The repeating tick ends here; another one would find the queue empty and announce the
    // outcome again.
    playing_.Cancel();
    playing_ = zhandouresultInter.After(kSecondsBeforeRefill, [this] {
        for (FightResultSide* side : sides_) side->Refill();
    });
}

void FightResultPanel::DeShiqiInRInter() {
    for (FightResultSide* side : sides_) side->ShowOutcome();
    xiangxiinter.Show();
}

void FightResultPanel::ShowButtons(bool shown) {
    huifangxiangxifightbtn.SetShown(shown);
    closexiangxifightbtn.SetShown(shown);
}

void FightResultPanel::CloseHuifangInter() {
    huifanginter.Hide();
    zhandouresultInter.Hide();
    state_.isParsing = false;
}

void FightResultPanel::Huifang() { game_.channel.SetAction2000("getzhanqizhanbao"); }

}  // namespace kw::maps
