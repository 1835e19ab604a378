/*
 * Shows the player's mails as a list and the picked one in a pop-up with its text and attachments.
 * Mail opens the page and fills the list from the shared state; picking a row passes its record to
 * OpenMail, which keeps it in currenMail for MailGet. The reply to "getmail" rebuilds the list,
 * which also closes the open mail.
 */
#include "city/mail/mail_panel.h"

#include "city/mail/compose_panel.h"
#include "city/mail/mail_pref.h"
#include "city/mail/mail_rules.h"
#include "core/channel/kw_game_manager.h"
#include "core/records/mail_info.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/popup_guard.h"
#include "core/shell/screens.h"
#include "core/shell/tips.h"
#include "core/state/kw_manager.h"
#include "core/widgets/zhandou_result_item.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

// Returns the inner label, as only its text changes later; the scroll view keeps a long letter
// between the two heights.
ui::Label& AddLetter(ui::Column& body) {
    ui::ScrollView& view = body.Add<ui::Parchment>().Add<ui::ScrollView>("letter").MinHeight(110).MaxHeight(300);
    return view.Content().Add<ui::Label>("maildesc");
}

}  // namespace

MailPanel::MailPanel(core::Game& game, ComposePanel& compose)
    : game_(game),
      mail(game.screens.kwmain.Add<ui::Page>("mail", "邮件", "MailBack", [this] { MailBack(); })),
      mailGrid(mail.Body().Add<ui::List<MailPref>>("mailGrid").WhenEmpty("暂无邮件")),
      maildescShow(mail.Add<ui::Popup>("maildescShow", "邮件", "CloseMail", [this] { maildescShow.Hide(); })),
      maildesc(AddLetter(maildescShow.Body())),
      mailitemGrid(maildescShow.Body().Add<ui::List<core::ZhandouResultItem>>("mailitemGrid", 4)) {
    // The button keeps a reference to compose, so that panel has to live as long as this page can
    // be used.
    mail.Footer().Add<ui::Button>("BuildMail", "写信", game.guard.Guarded([&compose] { compose.BuildMail(); }));
    mailGrid.OnPick([this](MailPref& row) { OpenMail(row.mailinfo); });
    mailitemGrid.Content().Gap(ui::theme::kTight).Justify(ui::Align::Centre);
    maildescShow.Footer().Add<ui::Button>("MailGet", "领取", [this] { MailGet(); }).Reward();

    game.channel.OnReply("getmail", [this](const core::Reply& reply) {
        InitMail();
        game_.tips.Add(reply.pstr);
    });
}

void MailPanel::Mail() {
    // Tested before anything is hidden, so a refused call leaves the hub as it was.
    if (game_.guard.IsFriendInterActive()) return;
    game_.screens.main.Hide();
    mail.Show();
    InitMail();
}

void MailPanel::InitMail() {
    // The rows are about to be rebuilt, so an open letter might no longer match one of them.
    maildescShow.Hide();
    mailGrid.Show(game_.state.mails);
}

void MailPanel::OpenMail(std::shared_ptr<core::MailInfo> mi) {
    // Shared ownership keeps the open mail valid even if the state drops it from its list.
    currenMail = std::move(mi);
    maildescShow.Show();
    maildescShow.SetTitle(currenMail->name);
    maildesc.SetText(currenMail->desc);

    mailitemGrid.Clear();
    for (const std::string& text : currenMail->items) {
        const auto attachment = Attachment::TryRead(text);
        // An attachment that cannot be read is skipped, and the others still get their cells.
        if (!attachment) continue;
        core::ZhandouResultItem& cell = mailitemGrid.Append(game_);
        if (attachment->generalKind.empty()) {
            cell.UpdateShow(attachment->reward);
        } else {
            cell.UpdateShow(attachment->generalKind, attachment->reward.name);
        }
    }
    // Hides the grid when the mail has no attachment or none could be read.
    mailitemGrid.SetShown(!mailitemGrid.Rows().empty());
}

// Reads currenMail without a test, so OpenMail must have run before.
void MailPanel::MailGet() { game_.channel.SetAction2000("getmail", currenMail->id); }

void MailPanel::MailBack() {
    mail.Hide();
    game_.screens.main.Show();
    game_.navigator.Shoucheng();
}

}  // namespace kw::city
