#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/handlers.h"

namespace kw::sandbox {

/// The accounts, who is logged in where, and the answer to each command. It knows nothing of threads or sockets.
class Realm {
public:
    Realm();
    Realm(const Realm&) = delete;
    Realm& operator=(const Realm&) = delete;

    Login Add(Account account);
    void SetNewcomer(Account account) { newcomer_ = std::move(account); }
    /// The account that logged in last; at first the sample one.
    Account& Current() { return *current_; }

    /// A connection keeps the account that logged in on it. Connection 0, and one without a login, use the current.
    Reply Answer(const Command& command, int connection, std::int64_t now, std::array<std::string, 2> addresses);
    std::vector<std::string> Words() const;

private:
    Account& Admit(Account account);
    Account* FindByLogin(std::string Login::*field, const std::string& value);

    void LogInGuest(Call& call);
    void LogInAccount(Call& call);
    void Bind(Call& call);
    void CreateRole(Call& call);
    void Enter(Account& account, Call& call);

    Handlers handlers_;
    // A deque, as accounts are pointed at.
    std::deque<Account> accounts_;
    std::optional<Account> newcomer_;
    Account* current_ = nullptr;
    std::map<int, Account*> byConnection_;
    int answering_ = 0;
};

}  // namespace kw::sandbox
