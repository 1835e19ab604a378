/*
 * Builds the frame that rows about another player share, with his portrait beside a column headed
 * by his name. A derived row calls ShowPlayer first, which stores the record in fd. ShowPresence
 * and the portrait's tap then read it from there.
 */
#include "social/friends/player_row.h"

#include "core/records/friend.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/state/kw_manager.h"
#include "core/widgets/portrait.h"
#include "social/friends/chat_rules.h"
#include "ui/widgets.h"

namespace kw::social {

PlayerRow::PlayerRow(std::string name, core::Game& game, std::string nameLabel)
    : ListRow(std::move(name)),
      game_(game),
      portrait_(Add<core::Portrait>("PlayerFrame", ui::theme::kTapSize)),
      lines_(Add<ui::Column>().Grow().Gap(0)),
      heading_(lines_.Add<ui::Row>().Gap(ui::theme::kTight)),
      fname(heading_.Add<ui::Label>(std::move(nameLabel)).Accent().Excerpt().Grow()) {
    MinHeight(56).Padding(6, 3);
    // fd is read at the tap, so the card is that of the player shown last.
    portrait_.OnTap([this] { game_.navigator.OpenPlayerFrame(*fd); });
}

void PlayerRow::ShowPlayer(std::shared_ptr<core::Friend> player, std::string_view caption) {
    fd = std::move(player);
    portrait_.UpdateShow(fd->friendName);
    fname.SetText(caption);
}

void PlayerRow::ShowPlayer(std::shared_ptr<core::Friend> player) {
    // The caption is made before the pointer is moved away.
    const std::string caption = NameAndLevel(player->friendName, player->lv);
    ShowPlayer(std::move(player), caption);
}

void PlayerRow::ShowPresence(ui::Label& label) const {
    label.SetText(fd->GetOnlineInfo(game_.state));
    label.SetColour(fd->IsOnline() ? ui::theme::kGood : ui::theme::kMuted);
}

}  // namespace kw::social
