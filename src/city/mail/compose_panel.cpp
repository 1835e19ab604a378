/*
 * Builds the page for writing a mail and sends what was typed as one "buildmail" command.
 * BuildMail puts the page in place of the hub, SengBuildMail packs the four fields into a Draft,
 * and both the reply and the way back clear the page.
 */
#include "city/mail/compose_panel.h"

#include "city/mail/mail_rules.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "ui/widgets.h"

namespace kw::city {
namespace {

ui::InputField& AddField(ui::Page& page, std::string name, std::string_view caption, std::string hint) {
    ui::Plate& plate = page.Body().Add<ui::Plate>();
    plate.Add<ui::Label>("caption", caption).Accent();
    return plate.Add<ui::InputField>(std::move(name), std::move(hint));
}

}  // namespace

ComposePanel::ComposePanel(core::Game& game)
    : game_(game),
      buildmail(game.screens.kwmain.Add<ui::Page>("buildmail", "写信", "BackBuildMail", [this] { BackBuildMail(); })),
      bmailtargetid(AddField(buildmail, "bmailtargetid", "收件人", "对方的编号，留空则寄给自己")),
      bmailname(AddField(buildmail, "bmailname", "标题", "请输入标题")),
      bmaildesc(AddField(buildmail, "bmaildesc", "正文", "请输入正文").Lines(12)),
      bmailitem(AddField(buildmail, "bmailitem", "附件", "名称,数量,类别")) {
    buildmail.Footer().Add<ui::Button>("SengBuildMail", "发送", [this] { SengBuildMail(); }).Main();
    // The handler does not look at the reply's status, so the typed text is cleared whatever the
    // answer was.
    game.channel.OnReply("buildmail", [this](const core::Reply&) { InitBuilMail(); });
}

void ComposePanel::BuildMail() {
    game_.screens.main.Hide();
    buildmail.Show();
}

// The recipient is left out, so the next mail keeps it, even after the page was closed and opened
// again.
void ComposePanel::InitBuilMail() {
    for (ui::InputField* field : {&bmailname, &bmaildesc, &bmailitem}) field->SetText("");
}

void ComposePanel::SengBuildMail() {
    // Draft holds views and owns no text, so the argument has to be built before the fields
    // change.
    const Draft draft{bmailname.Text(), bmaildesc.Text(), bmailitem.Text(), bmailtargetid.Text()};
    game_.channel.SetAction2000("buildmail", draft.Argument(game_.state.id));
}

void ComposePanel::BackBuildMail() {
    buildmail.Hide();
    game_.screens.main.Show();
    InitBuilMail();
}

}  // namespace kw::city
