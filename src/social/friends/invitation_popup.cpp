/*
 * Queues the invitations that the inbox passes on and shows one at a time beside a shrinking time
 * bar. Step drives everything from the frame callback: with the window hidden it brings up the
 * next invitation, with it shown it counts the time. Accepting, refusing and running out of time
 * therefore only need to hide the window for the queue to move on.
 */
#include "social/friends/invitation_popup.h"

#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/widgets/portrait.h"
#include "social/friends/chat_rules.h"
#include "social/friends/inbox.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

constexpr float kShowSeconds = 10;

}  // namespace

InvitationPopup::InvitationPopup(core::Game& game, Inbox& inbox)
    : game_(game),
      inviteInter(game.screens.popups.Add<ui::Plate>("inviteInter").Fretted().Width(ui::theme::kPopupWidth)),
      heading_(inviteInter.Add<ui::Row>().Gap(ui::theme::kWide)),
      portrait_(heading_.Add<core::Portrait>("portrait", 52)),
      lines_(heading_.Add<ui::Column>().Grow().Gap(2)),
      invitename(lines_.Add<ui::Label>("invitename", ui::kStrong).Accent().Excerpt()),
      invitetype(lines_.Add<ui::Label>("invitetype").Excerpt()),
      timeLeft_(inviteInter.Add<ui::ProgressBar>("timeLeft", ui::ProgressBar::Hue::Gold).Height(6)) {
    inviteInter.At(ui::Anchor::Top, 0, 96).Skin("skin/popup").Blocking().OwnPanel().RaisedWhenShown().Hidden();
    heading_.Add<ui::Label>("caption", "邀你出战", ui::kCaption).Muted();
    ui::Row& buttons = inviteInter.Add<ui::Row>().Even();
    buttons.Add<ui::Button>("DisAgreeInvite", "拒绝", [this] { DisAgreeInvite(); });
    buttons.Add<ui::Button>("AgreeInvite", "接受", [this] { AgreeInvite(); }).Reward();

    // Stores a copy, because the signal only lends the message for the length of the call.
    inbox.invited.Connect([this](const core::Message& invitation) { invitequeue.push_back(invitation); });
    game.screens.popups.EachFrame([this](float seconds) { Step(seconds); });
}

void InvitationPopup::Step(float seconds) {
    if (!inviteInter.IsSwitchedOn()) return ShowInvite();
    inviteShowTimer += seconds;
    // The bar shows the share of time left: after 2.5 of the 10 seconds it stands at 0.75.
    timeLeft_.SetValue(1 - inviteShowTimer / kShowSeconds);
    if (inviteShowTimer >= kShowSeconds) inviteInter.Hide();
}

void InvitationPopup::ShowInvite() {
    if (invitequeue.empty()) return;
    // Kept after it leaves the queue, since AgreeInvite takes the sender's id and the content from
    // it.
    currentmsg = std::move(invitequeue.front());
    invitequeue.pop_front();
    inviteShowTimer = 0;
    timeLeft_.SetValue(1);
    portrait_.UpdateShow(currentmsg.fromUserName);
    invitename.SetText(NameAndLevel(currentmsg.fromUserName, currentmsg.lv));
    invitetype.SetText(GetZhongwenByZhandouType(currentmsg.content));
    inviteInter.Show();
}

// If the request is not accepted, the window stays, and the player can press again until the time
// runs out.
void InvitationPopup::AgreeInvite() {
    const std::string arguments = fmt::format("{},{}", currentmsg.fromUserId, currentmsg.content);
    if (game_.channel.SetAction2000("agreezhandouinvite", arguments)) inviteInter.Hide();
}

void InvitationPopup::DisAgreeInvite() { inviteInter.Hide(); }

}  // namespace kw::social
