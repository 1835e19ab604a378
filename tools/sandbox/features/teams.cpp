/*
 * Plays a team for one client, who polls while the other members join and choose by themselves. A
 * handler that deals with a team builds a Team from the account's scratch texts, changes it and
 * sends it. Leader, dungeon and phase write straight through to scratch, but members and chosen
 * are parsed copies that only Text stores again, so changes to them are lost unless Text or Send
 * follows. No members means no team. The phase goes from "wait" to "choosewj", or in co-op to
 * "xielichoosewj", kJointPhase and kDuelPhase.
 */
#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::teams {
namespace {

using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

enum Status { kRunOver = 0, kOthersFighting = 2, kMapStarts = 3, kChooseJoint = 3, kBattleStarts = 4, kChooseDuel = 5 };
constexpr int kNormalTeam = 10, kTooFew = 10, kCoopTeam = 11;
enum MemberField { kId, kName, kLevel, kState };
enum ChoiceField { kGeneral, kOwner, kRecordId };
constexpr std::string_view kJointPhase = "xielichoosewj2", kDuelPhase = "xielichoosewj3";

Rows ReadRows(std::string_view text) {
    Rows rows;
    for (const std::string& row : SplitNonEmpty(text, '|')) rows.push_back(Split(row, ','));
    return rows;
}

std::string WriteRows(const Rows& rows) {
    Texts texts;
    for (const Texts& row : rows) texts.push_back(Join(row, ","));
    return Join(texts, "|");
}

/// Appends those fields of the rows, one field after the other, each filled up to `count` items.
void AddColumns(Texts& items, const Rows& rows, std::initializer_list<int> fields, int count, const char* blank = "") {
    // Goes field by field: two rows with a count of 3 give two ids and a blank, then three items
    // of the next field. Rows beyond the count are left out, so later items keep their positions.
    for (const int field : fields) {
        for (int row = 0; row < count; ++row) items.push_back(row < std::ssize(rows) ? rows[row].at(field) : blank);
    }
}

/// The player's team. The sandbox plays the other members, who are always ready.
struct Team {
    // The three references live as long as the Team, while Kept may add other entries, so scratch
    // must be a container whose entries stay in place.
    explicit Team(Call& call)
        : call(call),
          leader(Kept("leader")),
          dungeon(Kept("dungeon")),
          phase(Kept("phase")),
          members(ReadRows(Kept("members"))),
          chosen(ReadRows(Kept("chosen"))) {}

    std::string& Kept(const std::string& key) const { return call.account.scratch["team_" + key]; }
    bool IsCoop() const { return dungeon == "xl0"; }
    bool IsLedByPlayer() const { return leader == call.account.id; }
    Texts& Player() {
        return *std::ranges::find(members, call.account.id, [](const Texts& row) { return row[kId]; });
    }

    int PoolSize() const { return members.size() == 2 ? 14 : 15; }
    int Places() const { return !IsCoop() ? 5 : phase == kJointPhase ? 6 : phase == kDuelPhase ? 1 : PoolSize(); }

    /// From a command's "jx2|3".
    void Found(std::string_view code, std::string_view type) {
        // The team's text is itself joined by "|", so "jx2|3" is kept as "jx2,3". Codes that start
        // with "xl" become "xl0", the value that IsCoop tests.
        dungeon = code.starts_with("xl") ? "xl0" : ReplaceAll(code, "|", ",");
        Kept("type") = type;
        Kept("battles").clear();
        leader = call.account.id;
        // Must come before Begin, which looks the player up among the members and relies on
        // finding him.
        members = {{leader, call.account.name, call.account.resources.Get("lv"), "0"}};
        Begin("wait");
    }

    void FoundByAnother(std::string_view code) {
        Found(code, "open");
        members.insert(members.begin(), ReadRows(call.Text("team_mates")).front());
        leader = members.front()[kId];
    }

    /// The next mate joins, or with ids those of them.
    void Admit(const Texts& ids = {}) {
        for (const Texts& mate : ReadRows(call.Text("team_mates"))) {
            if (IsIn(mate, members) || !(ids.empty() || IsIn(mate[kId], ids))) continue;
            members.push_back(mate);
            if (ids.empty()) return;
        }
    }

    void Begin(std::string_view next) {
        // Each phase starts without choices and with the player's "2" taken back, so he has to
        // confirm again. The others keep their state.
        phase = next;
        Kept("since") = std::to_string(call.now);
        chosen.clear();
        Player()[kState] = "0";
    }
    void Start() { Begin(IsCoop() ? "xielichoosewj" : "choosewj"); }

    /// The others fill a few places, and leave some to the player.
    void LetOthersChoose() {
        const Texts generals = Split(call.Text("team_generals"), ',');
        for (Texts& member : members) {
            if (member[kId] == call.account.id) continue;
            const auto theirs =
                std::ranges::count_if(chosen, [&](const Texts& row) { return row[kOwner] != call.account.id; });
            // The others stop at two thirds of the places, rounded down, or when all are taken: 3
            // of 5, 10 of 15, 9 of 14, 4 of 6, and 0 of 1, which leaves the duel to the player.
            // Each member adds at most one general per call. The count is also the index into
            // team_generals, so a pool of 15 needs ten names there.
            const bool done = theirs >= Places() * 2 / 3 || std::ssize(chosen) >= Places();
            if (!done) chosen.push_back({generals.at(theirs), member[kId], fmt::format("mate{}", theirs)});
            member[kState] = done ? "2" : "0";
        }
    }

    std::string Text(bool coopLayout) {
        Kept("members") = WriteRows(members);
        Kept("chosen") = WriteRows(chosen);
        // Chosen starts anew in the joint and duel phases, but the pool is still sent then, so it
        // keeps what was chosen before them.
        if (!IsOneOf(phase, kJointPhase, kDuelPhase)) Kept("pool") = Kept("chosen");
        // The layout goes by position. A normal team gives 5 + 9 + 15 + 3 = 32 items, a co-op team
        // of three 5 + 9 + 3 + 45 + 18 + 3 = 83, and one of two 80, as its pool has 14 places.
        Texts items{leader, dungeon, phase, Kept("type"), Kept("since")};
        AddColumns(items, members, {kId}, 3);
        AddColumns(items, members, {kState}, 3, "0");
        AddColumns(items, members, {kName}, 3);
        const auto addGenerals = [&](const Rows& rows, int count) {
            AddColumns(items, rows, {kGeneral, kOwner, kRecordId}, count);
        };
        if (!coopLayout) addGenerals(chosen, 5);
        AddColumns(items, members, {kLevel}, 3, "0");
        if (coopLayout) {
            addGenerals(ReadRows(Kept("pool")), PoolSize());
            addGenerals(phase == kJointPhase ? chosen : Rows(), 6);
            addGenerals(phase == kDuelPhase ? chosen : Rows(), 1);
        }
        return Join(items, "|");
    }
    void Send() { call.reply.Status(IsCoop() ? kCoopTeam : kNormalTeam).Pstr(Text(IsCoop())); }

    Call& call;
    std::string &leader, &dungeon, &phase;
    Rows members, chosen;
};

/// Runs the change on the player's team, if he has one, and sends the team.
void InTeam(Handlers& handlers, std::string word, std::function<void(Team&, const Command&)> change) {
    handlers.On(std::move(word), [change = std::move(change)](Call& call) {
        Team team(call);
        if (team.members.empty()) return;
        change(team, call.command);
        team.Send();
    });
}

void RegisterForming(Handlers& handlers) {
    handlers.On("teambuild", [](Call& call) {
        Team team(call);
        team.Found(call.command.Argument(0), call.command.Argument(1));
        team.Send();
    });
    handlers.On("teammatch", [](Call& call) {
        call.account.scratch["team_wanted"] = call.command.Argument(0);
        call.account.scratch["team_queue"] = "3";
    });
    handlers.On("teammatching", [](Call& call) {
        Team team(call);
        // After teammatch has set the queue to 3, three polls answer 2, 1 and 0, and the last one
        // brings the team as well.
        const int place = TryParseInt(team.Kept("queue")).value_or(1) - 1;
        call.reply.Pstr(2, team.Kept("queue") = std::to_string(place));
        if (place > 0) return;
        team.FoundByAnother(team.Kept("wanted"));
        call.reply.Pstr(team.Text(false));
    });
    handlers.On("agreezhandouinvite", [](Call& call) {
        if (!call.command.Argument(1).starts_with('j')) return;
        Team team(call);
        team.FoundByAnother(call.command.Argument(1));
        call.reply.Pstr(2, team.Text(false));
    });
    for (const char* word : {"teammatchcancel", "teamquit", "teamchoosequit"}) {
        // This alone ends the team, since the other handlers test the members. Founding the next
        // team overwrites the rest.
        handlers.On(word, [](Call& call) { call.account.scratch.erase("team_members"); });
    }
}

void RegisterWaiting(Handlers& handlers) {
    InTeam(handlers, "teamwaiting", [](Team& team, const Command&) {
        if (team.phase != "wait") return;
        // Admit does not renew "since", so from two seconds on an open team gains a mate at each
        // poll until team_mates runs out.
        if (team.Kept("type") == "open" && team.call.now >= ParseInt64(team.Kept("since")) + 2) team.Admit();
        if (!team.IsLedByPlayer() && team.Player()[kState] == "1") team.Start();
    });
    InTeam(handlers, "teaminvite",
           [](Team& team, const Command& command) { team.Admit(Split(command.Argument(0), '_')); });
    InTeam(handlers, "teamzhunbei", [](Team& team, const Command&) { team.Player()[kState] = "1"; });
    InTeam(handlers, "teamleaderchange", [](Team& team, const Command& command) { team.leader = command.Argument(0); });
    InTeam(handlers, "teamposchange", [](Team& team, const Command& command) {
        Texts* one = ElementAt(team.members, command.Number(0));
        Texts* other = ElementAt(team.members, command.Number(1));
        if (one && other) std::swap(*one, *other);
    });
    handlers.On("teamstart", [](Call& call) {
        Team team(call);
        // Set first, for the refusal. A normal team also has status 10, so what marks a real start
        // is the team's text.
        call.reply.Status(kTooFew);
        if (team.members.size() < 2) return;
        team.Start();
        team.Send();
    });
}

void Choosing(Call& call) {
    Team team(call);
    if (team.members.empty()) return;
    if (team.Player()[kState] != "2") {
        team.LetOthersChoose();
        team.Send();
    } else if (team.IsCoop()) {
        call.reply.Status(kBattleStarts).Pstr(call.Text("battle_start_xieli")).Pstr(2, call.Text("battle_turn"));
    } else {
        // Has to go before SendBlocks, which writes usermap from the account as it is by then.
        call.account.scratch.erase("map");
        call.reply.Status(kMapStarts);
        call.SendBlocks("usermap");
    }
}

/// After its first battle a co-op team waits a moment, then fights together, then sends out one general, and is done.
void AfterCoopBattle(Call& call) {
    Team team(call);
    // One dot per finished battle, cleared by Found. The first answer has status 2, the second 3
    // with the joint phase, the third 5 with the duel, and later ones 0.
    const std::size_t answers = (team.Kept("battles") += '.').size();
    call.reply.Status(answers == 1 ? kOthersFighting : kRunOver);
    if (team.members.empty() || !IsOneOf(answers, 2u, 3u)) return;
    team.Begin(answers == 2 ? kJointPhase : kDuelPhase);
    call.reply.Status(answers == 2 ? kChooseJoint : kChooseDuel).Pstr(team.Text(true));
}

void RegisterChoosing(Handlers& handlers) {
    InTeam(handlers, "teamchoose", [](Team& team, const Command& command) {
        const Account& account = team.call.account;
        // When all places are taken, the last choice makes way for the new one, whoever made it.
        if (std::ssize(team.chosen) >= team.Places()) team.chosen.pop_back();
        team.chosen.push_back(
            {account.generals.At("id", command.Argument(0)).Get("name"), account.id, command.Argument(0)});
    });
    InTeam(handlers, "teamchoosecancel", [](Team& team, const Command& command) {
        std::erase_if(team.chosen, [&](const Texts& row) { return row[kRecordId] == command.Argument(0); });
    });
    InTeam(handlers, "teamchoosesure", [](Team& team, const Command&) { team.Player()[kState] = "2"; });
    handlers.On("teamchoosing", Choosing);
    handlers.On("xielizhandouover", AfterCoopBattle);
    // The sandbox walks no map, so there its leader hands over to the player.
    InTeam(handlers, "teamwaitfighting", [](Team& team, const Command&) { team.leader = team.call.account.id; });
}

}  // namespace

void Register(Handlers& handlers) {
    RegisterForming(handlers);
    RegisterWaiting(handlers);
    RegisterChoosing(handlers);
}

}  // namespace kw::sandbox::teams
