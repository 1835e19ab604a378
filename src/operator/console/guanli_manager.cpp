/*
 * Builds the console's main page from forms, turns taps into commands and feeds the replies back
 * into the page. Commands for a player start with the id that the lookup last stored, and the
 * operator's account and password are appended on sending. Replies are matched by command word: a
 * server record switches the server in use, while a player record goes to the lookup and thereby
 * sets the target of later commands. Sub-pages take the main page's place and hand back through
 * BackFrom.
 */
#include "operator/console/guanli_manager.h"

#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/shell/signals.h"
#include "core/start/kw_start_manager.h"
#include "operator/common/player_lookup.h"

namespace kw::console {

GuanliManager::GuanliManager(core::Game& game)
    : game_(game),
      main(game.screens.guanli.Add<ui::Page>("main", "管理", "BackGuanli", [&game] { game.screens.BackGuanli(); })) {
    ui::Node& forms = AddFormList(main);
    AddServerForm(forms);
    // The forms built after this one only create actions that read player_ when tapped, so the id
    // may still be empty while they are built.
    player_ = &forms.Add<PlayerLookup>(game, "guanliuser");
    AddPlayerForm(forms);
    AddMailForm(forms);
    AddEveryoneForm(forms);
    AddTestForm(forms);
    main.Footer().Add<ui::Button>("Getkwuser", "数据分析", [&game] { SendAsOperator(game, "getallkwuser", {}); });
    main.Show();

    game.navigator.Guanli.Connect([this] { Guanli(); });
    OnRecord(game, {"guanliserver"}, [this](const std::string& record) { SureServer(core::ServerInfo(record)); });
    // These words all answer with a player record, so the lookup also refreshes after a command
    // such as "dongjie", not just after a search. Words that are sent here but not listed, such as
    // "pingbidanmu", leave the lookup unchanged.
    OnRecord(game,
             {"guanliuser", "jinyan", "dongjie", "jiejin", "sendmail", "openlibao", "sendhunshi", "clearmail",
              "aoesendmail"},
             [this](const std::string& record) { player_->SureUser(Fields(record, ',')); });
}

void GuanliManager::AddServerForm(ui::Node& forms) {
    Form& form = forms.Add<Form>("服务器");
    currenservername = form.Note("currenservername");
    const ui::InputField* serveridinput = form.Line().Input("serveridinput", "服务器编号");
    // The tap only asks for the server; the switch happens in SureServer when the record arrives.
    form.Button({"GetServer", "切换", [=, this] { SendAsOperator(game_, "guanliserver", {serveridinput}); }});
}

void GuanliManager::AddPlayerForm(ui::Node& forms) {
    Form& form = forms.Add<Form>("处置");
    // The argument is evaluated before the body of Button runs: Line starts a row, Input fills it,
    // and the button then lands on that same row.
    form.Button({"Jinyan", "禁言", ForPlayer("jinyan", {form.Line().Input("jinyantimeinput", "禁言时长")})});
    form.Button({"Dongjie", "冻结", ForPlayer("dongjie", {form.Line().Input("dongjietimeinput", "冻结时长")})});
    form.Button({"SendHunshi", "发放", ForPlayer("sendhunshi", {form.Line().Input("hunshiinput", "魂石数量")})});
    // Both inputs share one row and are created in separate statements, which fixes their order on
    // screen; the list passed to ForPlayer fixes the order in which they are sent.
    const ui::InputField* bdid = form.Line().Input("bdid", "账号");
    const ui::InputField* bdpsw = &form.Input("bdpsw", "密码")->Password();
    form.Button({"Bangding", "绑定", ForPlayer("bangding", {bdid, bdpsw})});
    form.Buttons(4, {{"Jiejin", "解禁", ForPlayer("jiejin")},
                     {"OpenLibao", "礼包", ForPlayer("openlibao")},
                     {"Pingbidanmu", "屏蔽弹幕", ForPlayer("pingbidanmu")},
                     {"CancelPingbi", "取消屏蔽", ForPlayer("cancelpingbi")}});
}

void GuanliManager::AddMailForm(ui::Node& forms) {
    Form& form = forms.Add<Form>("邮件");
    const ui::InputField* mailtitleinput = form.Line().Input("mailtitleinput", "标题");
    const ui::InputField* mailcontentinput = &form.Line().Input("mailcontentinput", "正文")->Lines(3);
    const ui::InputField* mailiteminput = form.Line().Input("mailiteminput", "附件");
    // The title and the content are passed as inputs, so a comma in either refuses the mail. The
    // attachment is passed as a string, which skips that check. The player id goes first even for
    // "aoesendmail", so the argument positions are the same for both words.
    const auto mail = [=, this](std::string_view word) {
        // The attachment goes as typed: the server may rely on its commas.
        return [=, this] {
            SendAsOperator(game_, word, {UserId(), mailtitleinput, mailcontentinput, mailiteminput->Text()});
        };
    };
    form.Buttons(2, {{"SendMail", "发给该玩家", mail("sendmail")},
                     {"AOESendMail", "发给全服", mail("aoesendmail")},
                     {"ClearMail", "清空该玩家邮件", ForPlayer("clearmail")},
                     {"aoeClearMail", "清空全服邮件", ForPlayer("aoeclearmail")}});
}

void GuanliManager::AddEveryoneForm(ui::Node& forms) {
    // With no arguments of its own, such a command carries just the operator's account and
    // password.
    const auto send = [this](std::string_view word) { return [this, word] { SendAsOperator(game_, word, {}); }; };
    forms.Add<Form>("全服").Buttons(
        2, {{"AllUpdatezhudi", "刷新全部驻地", send("allupdatezhudi")}, {"Allout", "全员下线", send("allout")}});
}

void GuanliManager::AddTestForm(ui::Node& forms) {
    // These words go out through the game channel instead of SendAsOperator, so no player id,
    // account or password is added.
    const auto send = [this](std::string_view word) { return [this, word] { game_.channel.SetAction2000(word); }; };
    forms.Add<Form>("测试").Buttons(3, {{"BaguaDebug", "八卦阵调试", send("baguadebug")},
                                        {"MeiriShuaxin", "刷新每日奖励", send("testshuaxinmeirijl")},
                                        {"ceshi", "测试指令", send("testgetsbtp")}});
}

// The action keeps pointers to the inputs, which must live as long as the button, and builds a
// fresh argument list on each run. With player 7 and 60 typed, "jinyan" sends "7,60," followed by
// the account and the password. A comma in an input refuses the whole command.
ui::Action GuanliManager::ForPlayer(std::string_view word, std::vector<const ui::InputField*> inputs) {
    return [this, word, inputs = std::move(inputs)] {
        Arguments arguments{UserId()};
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        SendAsOperator(game_, word, std::move(arguments));
    };
}

const std::string& GuanliManager::UserId() const { return player_->userid; }

void GuanliManager::Guanli() {
    game_.screens.kwgame.Hide();
    game_.screens.guanli.Show();
    game_.signals.messagePolling.Emit(false);
}

// The button holds the page by reference, so the page must outlive the main page's footer.
void GuanliManager::AddSubPage(std::string buttonName, std::string_view caption, ui::Node& page) {
    main.Footer().Add<ui::Button>(std::move(buttonName), caption, [this, &page] {
        page.Show();
        main.Hide();
    });
}

void GuanliManager::BackFrom(ui::Node& page) {
    page.Hide();
    main.Show();
}

// Not reached for an empty reply, which OnRecord turns into a tip; the server in use then stays as
// it was.
void GuanliManager::SureServer(const core::ServerInfo& server) {
    currentserver = server;
    currenservername->SetText(server.name);
    game_.start.UseServer(server.url);
}

}  // namespace kw::console
