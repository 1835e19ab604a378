/*
 * Answers commands from accounts held in memory. Answer picks the account of the connection, lets
 * the data files' reply to the command fill in first, and then runs the handlers of its word. The
 * login handlers look accounts up through FindByLogin and end in Enter, which makes the account
 * current and ties it to the connection that Answer noted in answering_.
 */
#include "sandbox/realm.h"

#include <set>

#include "base/log.h"
#include "base/lookup.h"
#include "base/numbers.h"
#include "sandbox/player.h"
#include "sandbox/server.h"

namespace kw::sandbox {
namespace {

constexpr int kNeedsRole = 2;
constexpr int kRefused = 10;
constexpr int kServerFault = 10000;

void Refuse(Call& call, std::string reason) { call.reply.Status(kRefused).Pstr(std::move(reason)); }

}  // namespace

// The first account is admitted while the list is empty, so it keeps its own id and later ones
// count up from it. From here on current_ is never null.
Realm::Realm() {
    current_ = &Admit(Player().Build());
    current_->login = Server::SampleLogin();
    handlers_.On("login", [this](Call& call) { LogInGuest(call); });
    handlers_.On("idlogin", [this](Call& call) { LogInAccount(call); });
    handlers_.On("bindid", [this](Call& call) { Bind(call); });
    handlers_.On("createsure", [this](Call& call) { CreateRole(call); });
    RegisterFeatures(handlers_);
}

Account& Realm::Admit(Account account) {
    if (!accounts_.empty()) account.id = std::to_string(ParseInt(accounts_.back().id) + 1);
    return accounts_.emplace_back(std::move(account));
}

Login Realm::Add(Account account) {
    Account& added = Admit(std::move(account));
    // With the id "42" the guest id becomes "202642" and the account "13900000042", the id being
    // padded to eight digits. An account without a name is given only the guest id.
    added.login.guestId = "2026" + added.id;
    if (!added.name.empty()) {
        added.login.account = fmt::format("139{:0>8}", added.id);
        added.login.password = Server::SampleLogin().password;
    }
    return added.login;
}

Account* Realm::FindByLogin(std::string Login::*field, const std::string& value) {
    // Guests who have not bound an account have an empty one, so an empty value would match one of
    // them.
    if (value.empty()) return nullptr;
    return FindRow(
        accounts_, [field](const Account& account) { return account.login.*field; }, value);
}

Reply Realm::Answer(const Command& command, int connection, std::int64_t now, std::array<std::string, 2> addresses) {
    answering_ = connection;
    const auto known = byConnection_.find(connection);
    Reply reply;
    Call call{command, known == byConnection_.end() ? *current_ : *known->second, reply, now, std::move(addresses)};
    const std::string word = command.Word();
    const bool answered = Attempt("The sandbox's reply to " + word, [&] {
        // The data files' reply goes first so that a handler can overwrite its fields.
        if (const Data::Section* section = Data::Files().ReplyTo(command)) call.Apply(*section);
        for (auto [entry, end] = handlers_.ByWord().equal_range(word); entry != end; ++entry) entry->second(call);
    });
    // On failure the partly filled reply is dropped for a bare head.
    return answered ? reply : Reply::HeadStatus(kServerFault, "服务器出错");
}

std::vector<std::string> Realm::Words() const {
    std::set<std::string> words;
    for (const Command& command : Data::Files().AnsweredCommands()) words.insert(command.Word());
    for (const auto& [word, handler] : handlers_.ByWord()) words.insert(word);
    return {words.begin(), words.end()};
}

void Realm::Enter(Account& account, Call& call) {
    current_ = &account;
    // Connection 0 is not remembered, so it keeps following whoever logged in last.
    if (answering_ != 0) byConnection_[answering_] = &account;
    call.reply.Pstr(2, call.Text("skill_catalogue"));
}

void Realm::LogInGuest(Call& call) {
    const std::string guestId = call.command.Argument(0);
    if (guestId.empty()) return Refuse(call, "登录失败，请重试");
    Account* account = FindByLogin(&Login::guestId, guestId);
    if (!account) {
        account = &Admit(newcomer_ ? *newcomer_ : Player::Guest().Build());
        // Replaces the whole login, so a copy of the newcomer brings along no account or password
        // of its own.
        account->login = {guestId};
    }
    Enter(*account, call);
    if (account->name.empty()) call.reply.Status(kNeedsRole);
}

void Realm::LogInAccount(Call& call) {
    Account* account = FindByLogin(&Login::account, call.command.Argument(0));
    if (!account || account->login.password != call.command.Argument(1)) return Refuse(call, "帐号或密码错误");
    Enter(*account, call);
    const Login& login = account->login;
    call.reply.Pstr(fmt::format("{},{},{}", login.account, login.password, login.guestId));
}

void Realm::Bind(Call& call) {
    // The command sends account, password and guest id, while Login begins with the guest id.
    const Login login{call.command.Argument(2), call.command.Argument(0), call.command.Argument(1)};
    Account* account = FindByLogin(&Login::guestId, login.guestId);
    if (!account || account->name.empty()) return Refuse(call, "请先创建角色");
    if (!account->login.account.empty()) return Refuse(call, "该角色已绑定帐号");
    if (FindByLogin(&Login::account, login.account)) return Refuse(call, "帐号已存在");
    account->login = login;
    call.reply.Pstr(login.account + "," + login.password);
}

void Realm::CreateRole(Call& call) {
    const std::string name = call.command.Argument(1);
    Account* account = FindByLogin(&Login::guestId, call.command.Argument(0));
    // A role is created once: an account that has a name is refused, not renamed.
    if (!account || !account->name.empty()) return Refuse(call, "无法创建角色，请重新登录");
    if (name.empty() || FindRow(accounts_, &Account::name, name)) return Refuse(call, "昵称已存在");
    account->Rename(name);
    Enter(*account, call);
}

}  // namespace kw::sandbox
