#include <utility>

#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::friends {
namespace {

using Texts = std::vector<std::string>;

// The groups of the "userfriends" block, and the fields of a comment.
constexpr int kFriends = 2, kBlackList = 3, kRecent = 4;
constexpr int kBoard = 3, kAgreements = 8, kCommentId = 9;

Texts Read(const Call& call, std::string_view name) { return SplitNonEmpty(call.Text(name), '_'); }

/// Keeps the message for the next poll.
void Deliver(Call& call, const std::string& message) { call.account.scratch["chat_waiting"] += "_" + message; }

/// The record of the player with that id or name, or "".
std::string FindPlayer(const Call& call, std::string_view key) {
    const std::string everyone = ReplaceAll(call.Text("userfriends"), "|", "_") + "_" + call.Text("friends_strangers");
    for (const std::string& player : Split(everyone, '_')) {
        const Fields fields(player, ',');
        if (fields.Has(1) && (fields.View(0) == key || fields.View(1) == key)) return player;
    }
    return "";
}

void MovePlayer(Call& call, int toGroup) {
    const std::string player = FindPlayer(call, call.command.Argument(0));
    if (player.empty()) return;
    Texts groups = Split(call.Text("userfriends"), '|');
    for (const int group : {kFriends, kBlackList, kRecent}) {
        Texts players = SplitNonEmpty(groups.at(group), '_');
        std::erase(players, player);
        if (group == toGroup) players.push_back(player);
        groups[group] = Join(players, "_");
    }
    call.account.texts["userfriends"] = Join(groups, "|");
}

void RegisterChat(Handlers& handlers) {
    handlers.On("listeningmsg", [](Call& call) {
        const bool first = call.account.scratch.try_emplace("chat_polled").second;
        const std::string messages =
            (first ? call.Text("chat_history") : "") + std::exchange(call.account.scratch["chat_waiting"], "");
        call.reply.Set("pstrmsg", Join(SplitNonEmpty(messages, '_'), "_"));
    });
    for (const std::string word : {"sendmessagetoworld", "sendmessagetoteam", "sendmessagetolianmeng"}) {
        handlers.On(word, [word](Call& call) { Deliver(call, call.Text("chat_after_" + word)); });
    }
    handlers.On("sendmessagetofriend", [](Call& call) {
        for (const std::string& answer : Read(call, "chat_after_sendmessagetofriend")) {
            if (Before(answer, ',') == call.command.Argument(0)) Deliver(call, answer);
        }
    });
}

void RegisterLists(Handlers& handlers) {
    handlers.On("searchfriend", [](Call& call) { call.reply.Pstr(FindPlayer(call, call.command.Argument(0))); });
    handlers.On("disagreeaddfriend", [](Call&) {});
    // A new friend comes as a notice, because the block would also drop the client's messages.
    for (const char* word : {"addfriend", "agreeaddfriend"}) {
        handlers.On(word, [](Call& call) {
            const Texts player = Split(FindPlayer(call, call.command.Argument(0)), ',');
            if (player.size() == 1) return;
            MovePlayer(call, kFriends);
            Deliver(call, fmt::format("{},{},,,,agreeaddfriend,{},{}", player[0], player[1], call.now, player.at(5)));
        });
    }
    for (const auto& [word, group] :
         {std::pair{"removefriend", kRecent}, {"addblacklist", kBlackList}, {"removeblacklist", kRecent}}) {
        handlers.On(word, [group = group](Call& call) {
            MovePlayer(call, group);
            call.SendBlocks("userfriends");
        });
    }
    handlers.On("getmingpian", [](Call& call) {
        const std::string found = FindPlayer(call, call.command.Argument(0));
        const Texts player = Split(found.empty() ? "0,无名豪杰,0,0,0,50" : found, ',');
        call.reply.Pstr(fmt::format("{},{},1680,2240,96350", player.at(1), player.at(5)));
    });
}

/// Every board shows the same comments. `change` edits them; the board's key is the command's first argument.
void OnBoard(Handlers& handlers, const std::string& word,
             std::function<void(const Call&, std::vector<Texts>&)> change) {
    handlers.On(word, [change = std::move(change)](Call& call) {
        const auto kept = call.account.scratch.try_emplace("comments", call.Text("comments")).first;
        std::vector<Texts> comments;
        for (const std::string& text : SplitNonEmpty(kept->second, '_')) comments.push_back(Split(text, ','));
        if (change) change(call, comments);
        Texts texts;
        for (Texts& comment : comments) {
            comment.at(kBoard) = call.command.Argument(0);
            texts.push_back(Join(comment, ","));
        }
        call.reply.Pstr(kept->second = Join(texts, "_"));
    });
}

void RegisterComments(Handlers& handlers) {
    for (const char* word : {"getmapliuyan", "getmapliuyanzhanyi", "getwujiangliuyan"}) OnBoard(handlers, word, {});
    for (const std::string board : {"mapliuyan", "wujiangliuyan"}) {
        OnBoard(handlers, board, [](const Call& call, std::vector<Texts>& comments) {
            const std::string now = std::to_string(call.now);
            comments.push_back({call.account.id, call.account.name, "", "", call.command.Argument(1), "liuyan", now,
                                call.account.resources.Get("lv"), "0", now});
        });
        OnBoard(handlers, board + "agree", [](const Call& call, std::vector<Texts>& comments) {
            for (Texts& comment : comments) {
                if (comment.at(kCommentId) != call.command.Argument(1)) continue;
                comment[kAgreements] = std::to_string(ParseInt(comment[kAgreements]) + 1);
            }
        });
        OnBoard(handlers, board + "delete", [](const Call& call, std::vector<Texts>& comments) {
            std::erase_if(comments,
                          [&](const Texts& comment) { return comment.at(kCommentId) == call.command.Argument(1); });
        });
    }
}

}  // namespace

void Register(Handlers& handlers) {
    RegisterChat(handlers);
    RegisterLists(handlers);
    RegisterComments(handlers);
}

}  // namespace kw::sandbox::friends
