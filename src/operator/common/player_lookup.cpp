/*
 * Asks the server for the typed player id and shows the record that comes back. The button only
 * sends; the answer arrives through OnRecord, which the owning page connects, and SureUser then
 * stores the id that later commands take as their target.
 */
#include "operator/common/player_lookup.h"

#include "core/shell/game.h"
#include "core/shell/tips.h"
#include "core/start/kw_start_manager.h"
#include "core/state/kw_manager.h"
#include "operator/common/commands.h"

namespace kw::console {

PlayerLookup::PlayerLookup(core::Game& game, std::string word)
    : Form("玩家"),
      game_(game),
      currentusername(Note("currentusername")),
      useridinput(Line().Input("useridinput", "玩家编号")),
      currentstatus(Add<ui::Label>("currentstatus", "尚未查询玩家", ui::kCaption).Muted()) {
    // The status label was added after the input, but it did not change the current line, so the
    // button still joins the input's row.
    Button({"GetUser", "查询", [this, word = std::move(word)] { SendAsOperator(game_, word, {useridinput}); }}).Main();
}

void PlayerLookup::SureUser(const Fields& record) {
    const core::DateTime time = game_.state.GetDateTime(record.View(3));
    // Minutes and seconds are padded to two digits and the hour is not: 9, 5 and 3 show as
    // 9:05:03.
    currentstatus.SetText(fmt::format("{}  {}/{}/{} {}:{:02}:{:02}  {}", record.View(2), time.Year(), time.Month(),
                                      time.Day(), time.Hour(), time.Minute(), time.Second(), record.View(4)));
    currentusername->SetText(record.View(1));
    userid = record.Text(0);
}

// An empty reply gives a tip and skips `accept`, so the player shown before stays the target.
void OnRecord(core::Game& game, std::initializer_list<std::string_view> words,
              std::function<void(const std::string&)> accept) {
    game.start.OnReply(words, [&game, accept = std::move(accept)](const core::Reply& reply) {
        reply.pstr.empty() ? game.tips.Add("无效id") : accept(reply.pstr);
    });
}

}  // namespace kw::console
