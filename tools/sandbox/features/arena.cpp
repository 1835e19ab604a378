/*
 * Runs an arena draft in which the sandbox plays every side but the player's. The whole state is
 * one scratch text of 25 items, which Room splits when a command arrives and joins again in Send.
 * A draft has six pick steps and a ban step; polling makes its seconds pass, and commands fill
 * places or end a step early. Once the ban is over, the next poll sends the fights and removes the
 * room.
 */
#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::arena {
namespace {

using Texts = std::vector<std::string>;

// Positions in the room text. Places 0 to 4 of the ten belong to the first player and 5 to 9 to
// the second, so they fill items 15 to 24, the last of the 25.
enum Item { kFirstId = 0, kStep = 8, kSeconds = 10, kFirstBan = 13, kSecondBan = 14, kPlaces = 15, kItems = 25 };
constexpr int kBanStep = 6, kStepSeconds = 30, kDuelAccepted = 111;
/// The places, 0 to 9, that each pick step fills.
const std::vector<int> kPlacesOfStep[] = {{0}, {5, 6}, {1, 2}, {7, 8}, {3, 4}, {9}};

/// The player's room. He is its first player, unless he only watches; the sandbox plays everyone else.
class Room {
public:
    explicit Room(Call& call) : call_(call), items_(Split(call.account.scratch["arena_room"], '_')) {}

    static void Open(Call& call, std::string_view firstId, std::string_view firstName) {
        // The text ends with 25 - 10 - 1 = 14 separators, which make items 11 to 24 empty.
        // Together with the 11 written out, that is the count that Exists demands.
        call.account.scratch["arena_room"] =
            fmt::format("{}_20012_0_0_{}_卧龙岗主_60_58_0_pick_{}{}", firstId, firstName, kStepSeconds,
                        std::string(kItems - kSeconds - 1, '_'));
        call.reply.Pstr(call.account.scratch["arena_room"]);
    }

    // Without a stored room, the split gives a different count. Check this before the other
    // methods, which index the items directly.
    bool Exists() const { return std::ssize(items_) == kItems; }
    int Step() const { return ParseInt(items_[kStep]); }
    std::string& operator[](int item) { return items_.at(item); }
    // The items are a copy, so a change is lost unless this stores it.
    void Send() { call_.reply.Pstr(call_.account.scratch["arena_room"] = Join(items_, "_")); }

    /// A second passes. The others choose at once, and the player when his time is up.
    void Tick() {
        const int seconds = ParseInt(items_[kSeconds]) - 1;
        items_[kSeconds] = std::to_string(seconds);
        // Odd steps belong to the second player and are finished on the first tick. If the first
        // player is not this account, it is only watching, and each poll finishes a step.
        if (seconds <= 0 || Step() % 2 == 1 || items_[kFirstId] != call_.account.id) FinishStep();
    }

    void FinishStep() {
        if (Step() < kBanStep) {
            for (const int place : kPlacesOfStep[Step()]) FillIfEmpty(items_[kPlaces + place]);
        } else {
            // A general's item reads "name+pro+wujiangid", so element 2 is the id by which bans
            // are compared. Without a choice of the player's, the ban falls on place 5.
            if (items_[kFirstBan].empty()) items_[kFirstBan] = General(5).at(2);
            items_[kSecondBan] = General(0).at(2);
        }
        items_[kStep] = std::to_string(Step() + 1);
        items_[kSeconds] = std::to_string(kStepSeconds);
    }

    /// Three duels between generals who are not banned; the first player wins the first and the last.
    void SendFights() {
        Texts starts;
        for (int duel = 1; duel <= 3; ++duel) {
            const Texts first = General(duel);
            // The duels pair places 1, 2 and 3 with 6, 7 and 8, and place 9 steps in for a banned
            // general. If the first player banned the general in place 7, duel 2 uses place 9. The
            // second player's ban falls on place 0, which takes no part.
            const Texts second = General(General(5 + duel).at(2) == items_[kFirstBan] ? 9 : 5 + duel);
            const std::string named =
                ReplaceAll(ReplaceAll(call_.Text("arena_duel"), "<name1>", first[0]), "<name2>", second[0]);
            starts.push_back(ReplaceAll(ReplaceAll(named, "<pro1>", first[1]), "<pro2>", second[1]));
        }
        call_.reply.Pstr(2, call_.Fill("${arena_duel_won}=${arena_duel_lost}=${arena_duel_won}"));
        call_.reply.Pstr(3, Join(starts, "="));
        call_.account.scratch.erase("arena_room");
    }

private:
    Texts General(int place) const { return Split(items_[kPlaces + place], '+'); }

    void FillIfEmpty(std::string& place) {
        for (const std::string& general : Split(call_.Text("arena_favourites"), ',')) {
            // Takes the first favourite that is not yet in the room. The place is no longer empty
            // after that, so later favourites are passed over.
            if (place.empty() && !IsIn(general, items_)) place = general;
        }
    }

    Call& call_;
    Texts items_;
};

void EnterRoom(Call& call) { Room::Open(call, call.account.id, call.account.name); }

/// Whether the other player, asked at the time kept under "arena_asked", has made up his mind.
bool IsAnswered(Call& call) {
    const auto asked = TryParseInt64(call.account.scratch["arena_asked"]);
    // If the player asked at 100, the answer is there from 102 on.
    return asked && call.now >= *asked + 2;
}

void Poll(Call& call) {
    Room room(call);
    if (!room.Exists()) {
        if (IsAnswered(call)) EnterRoom(call);
        return;
    }
    // Read before the tick, so the poll that ends the ban sends only the room, and the fights
    // follow with a later poll.
    const bool drafted = room.Step() > kBanStep;
    if (!drafted) room.Tick();
    room.Send();
    // Has to follow Send, which stores the room: in the other order the room that SendFights
    // erased would come back.
    if (drafted) room.SendFights();
}

void InRoom(Handlers& handlers, std::string word, std::function<void(Call&, Room&)> change) {
    handlers.On(std::move(word), [change = std::move(change)](Call& call) {
        Room room(call);
        if (!room.Exists()) return;
        change(call, room);
        room.Send();
    });
}

void Tune(Call& call) {
    Record& general = call.account.generals.At("id", call.command.Argument(0));
    int argument = 0;
    for (const char* field :
         {"pvpstr", "pvpdef", "pvphp", "pvpspd", "pvpcrt", "pvpcrtd", "pvphit", "pvpresist", "pvpjianghun"}) {
        // Argument 0 is the general's id, so the nine fields take arguments 1 to 9 in this order.
        general.Set(field, call.command.Argument(++argument));
    }
    call.reply.Pstr(3, general.Text());
}

}  // namespace

void Register(Handlers& handlers) {
    for (const char* word : {"pvpmatch", "yaoqingqiecuo"}) {
        handlers.On(word, [](Call& call) {
            // An old room has to go, or polling would continue it and not wait for the new answer.
            call.account.scratch.erase("arena_room");
            call.account.scratch["arena_asked"] = std::to_string(call.now);
        });
    }
    handlers.On("pvpmatching", Poll);
    handlers.On("pvpquit", [](Call& call) { call.account.scratch.erase("arena_room"); });
    handlers.On("yaoqingqiecuoing", [](Call& call) {
        if (IsAnswered(call)) EnterRoom(call);
    });
    handlers.On("agreezhandouinvite", [](Call& call) {
        if (call.command.Argument(1).starts_with('j')) return;
        call.reply.Status(kDuelAccepted);
        EnterRoom(call);
    });
    handlers.On("guanzhan", [](Call& call) { Room::Open(call, call.command.Argument(0), "江东小霸王"); });

    InRoom(handlers, "pvppick", [](Call& call, Room& room) {
        const Record& general = call.account.generals.At("wujiangid", call.command.Argument(0));
        // Written in the form that General splits and FillIfEmpty compares, so a favourite with
        // the same text is not chosen a second time.
        room[kPlaces + call.command.Number(1)] =
            fmt::format("{}+{}+{}", general.Get("name"), general.Get("pro"), general.Get("wujiangid"));
    });
    InRoom(handlers, "pvppickcancel", [](Call& call, Room& room) { room[kPlaces + call.command.Number(1)].clear(); });
    InRoom(handlers, "pvpban", [](Call& call, Room& room) { room[kFirstBan] = call.command.Argument(0); });
    // Places or a ban left open at this point are filled as if the time had run out.
    for (const char* word : {"pvppicksure", "pvpbansure"})
        InRoom(handlers, word, [](Call&, Room& room) { room.FinishStep(); });

    handlers.On("pvpjhtzsure", Tune);
    handlers.On("yanwufenxiang", [](Call& call) {
        // Filled at once, so the message keeps the time and level of the moment it was shared. The
        // leading _ separates it from messages already waiting.
        call.account.scratch["chat_waiting"] +=
            call.Fill("_${id},${name},,战报分享,${arg0},toworld,${now},${resource:lv}");
    });
}

}  // namespace kw::sandbox::arena
