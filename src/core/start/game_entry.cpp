/*
 * Takes the player from the start screen into the running game with one command. EnterGame swaps
 * the screens and sends "init"; the reply passes through Action2001CallBack, which fills the
 * state, and then Arrive, which applies the texts and signals the features. A failed send, a lost
 * login or a reply to another word ends in Diaoxian instead.
 */
#include "core/start/game_entry.h"

#include "base/log.h"
#include "core/channel/command_sender.h"
#include "core/channel/reply.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/session.h"
#include "core/shell/signals.h"
#include "core/shell/tips.h"
#include "core/state/entry.h"
#include "core/state/kw_manager.h"
#include "net/command_actions.h"
#include "platform/device.h"
#include "ui/widgets/boxes.h"

namespace kw::core {
namespace {

// Any nonzero number under this key means the opening has already been started on this device.
constexpr std::string_view kOpeningSeenKey = "kaichang";

}  // namespace

GameEntry::GameEntry(Game& game, CommandSender& sender) : game_(game), sender_(sender) {}

// zhedangInter goes up before the request and stays up until Arrive hides it, so kwgame is shown
// while its state is still on the way.
void GameEntry::EnterGame() {
    game_.screens.startgame.Hide();
    game_.screens.zhedangInter.Show();
    game_.screens.kwgame.Show();
    SetAction2001("init", "");
}

// Empty arguments still leave the comma, so "init" goes out as "init,". The whole command is
// logged here, unlike on the account channel, where only the word may be.
void GameEntry::SetAction2001(std::string_view word, std::string_view arguments) {
    const std::string command = fmt::format("{},{}", word, arguments);
    LogDebug("{}", command);
    // There is no game without its state, so a failure can only lead back to the start.
    sender_.Send(
        net::kEnterAction, command, [this](const net::ActionResult& result) { Action2001CallBack(result); },
        [this] { game_.session.Diaoxian(); });
}

// A lost login is handled first, since such a reply need not carry state. The blocks are read
// before the word is checked, because Arrive builds on the state they fill.
void GameEntry::Action2001CallBack(const net::ActionResult& result) {
    const Reply reply = ReadReply(result);
    if (reply.actionstatus == Reply::kLoginLost) return game_.session.Diaoxian();
    game_.state.GetMyWujiangs(ReadStateBlocks(result));
    if (reply.testpa != "init") return game_.session.Diaoxian();
    Arrive(reply);
}

void GameEntry::Arrive(const Reply& reply) {
    // pstr2 is not among the entry texts; the list goes from pstr straight to pstr3.
    const EntryTexts texts{reply.pstr,  reply.pstr3, reply.pstr4, reply.pstr5,
                           reply.pstr6, reply.pstr7, reply.pstr8, reply.pstr9};
    for (const std::string& gain : ApplyEntry(game_.state, texts)) game_.tips.Add(gain);

    // The signals wait until ApplyEntry is done, so listeners find the new values. gameEntered
    // comes after zhedangInter is hidden.
    game_.signals.resourcesChanged.Emit();
    game_.signals.messagePolling.Emit(true);
    game_.screens.zhedangInter.Hide();
    game_.signals.gameEntered.Emit();
    PlayOpeningStoryOnce();
}

// The key is set before the story plays, so an opening that is cut short does not come back at the
// next entry.
void GameEntry::PlayOpeningStoryOnce() {
    if (game_.device.keys.GetInt(kOpeningSeenKey) != 0) return;
    game_.device.keys.SetInt(kOpeningSeenKey, 1);
    game_.navigator.PlayOpeningStory();
    game_.navigator.OpenZhanqiZhuxian();
}

}  // namespace kw::core
