/*
 * A battle advances one command at a time, with a new Referee for each. Its board is rebuilt from
 * the kept launch, the kept turn and armies are laid over it, and the order is carried out. Each
 * step appends actions for the client, in the order they are to be played, and Reply saves the
 * state and sends them joined. GoOn decides what follows an order: the end of the battle, a wait
 * for the player, a question about a computer army, or a new turn.
 */
#include "sandbox/war_chess/referee.h"

#include "base/fields.h"
#include "base/text.h"
#include "sandbox/war_chess/volumes.h"

namespace kw::sandbox::war_chess {
namespace {

constexpr int kLastTurn = 15, kTurnsForStar = 8;
/// In percent of an army's full strength.
constexpr int kOurBlow = 60, kEnemyBlow = 25, kRecovery = 10;
/// Any status but 1, which announces a full battle.
constexpr int kActionsStatus = 2;

// Allies of the player strike as hard as his own squads; only the enemy uses the weaker blow.
int BlowOf(const Army& army) { return army.side == Army::kEnemy ? kEnemyBlow : kOurBlow; }

std::string FrameOf(const Army& army) {
    const auto pair = [&](const Man& man) { return fmt::format("{0} {0}", man.troops * army.strength / 100); };
    return Join(army.men | std::views::transform(pair), "_");
}

}  // namespace

Referee::Referee(Call& call) : call_(call), board_(Kept("launch"), call.account) {}

void Referee::Enter(Call& call) {
    // Must be stored before the Referee is made, as its constructor builds the board from it.
    call.account.scratch["war_chess_launch"] = call.command.Arguments();
    Referee referee(call);
    referee.Emit("initmap", referee.board_.Text());
    referee.Emit("zhanqidia", call.Fill(referee.board_.Entry("opening")));
    const Army& chief = referee.board_.armies.back();
    referee.Emit("lookmapnode", fmt::format("{}*{}*击退", chief.x, chief.y));
    referee.Emit("zhanqivictiaojian", call.Text("war_chess_conditions"));
    referee.BeginTurn();
    referee.Reply();
}

void Referee::Obey(Call& call) {
    if (!call.account.scratch.contains("war_chess_launch")) return;
    Referee referee(call);
    // The turn and the asked army must be back before Carry, as an answer for a computer army does
    // not name it.
    Fields(referee.Kept("turn"), ',').ReadFrom(0, referee.turn_, referee.rewinds_, referee.side_, referee.asked_);
    referee.board_.Load(referee.Kept("armies"));
    referee.Carry(call.command);
    referee.Reply();
}

void Referee::Emit(std::string_view type, std::string_view content, int id) {
    actions_.push_back(fmt::format("{}>{}>{}", type, content, id));
}

void Referee::Reply() {
    Kept("turn") = fmt::format("{},{},{},{}", turn_, rewinds_, side_, asked_);
    Kept("armies") = board_.Save();
    // A duel has already filled the first string with the battle and the second with its victory,
    // so the actions go third. Otherwise they are the main string, under a status that announces
    // no full battle.
    const bool opensBattle = !call_.reply.Get("pstr").empty();
    opensBattle ? call_.reply.Pstr(3, Join(actions_, "$"))
                : call_.reply.Status(kActionsStatus).Pstr(Join(actions_, "$"));
}

void Referee::Carry(const Command& order) {
    const std::string name = order.Argument(0);
    // The numbers change meaning with the order: "playermoveanddaiji" gives x, y and the army,
    // "moveandattack" the army, x, y and the defender, and "move" just x and y.
    const int first = order.Number(1), second = order.Number(2), third = order.Number(3);
    // Returns before GoOn, as the player has the move after a rewind.
    if (name == "timeleap") return Rewind(first);
    if (name == "playermoveanddaiji") Halt(board_.ById(third), first, second);
    if (name == "moveandattack") {
        Halt(board_.ById(first), second, third);
        Army& defender = board_.ById(order.Number(4));
        if (IsDuel(defender)) return BeginDuel(board_.ById(first), defender);
        Fight(board_.ById(first), defender);
    }
    // Follows a duel: BeginDuel has already brought the last army to 0, and here the client learns
    // that it is dead.
    if (name == "getmsg") ClearTheFallen({&board_.armies.back()});
    if (name == "move" || name == "fanweiattack") {
        Emit("move", fmt::format("{}*{}*{}", first, second, asked_));
        Halt(board_.ById(asked_), first, second);
    }
    if (name == "fanweiattack") Fight(board_.ById(asked_), board_.ById(third));
    if (name == "zhanqiturnover") {
        // Marks the player's squads as done and the others as ready, so GoOn turns to the
        // computer's armies.
        for (Army& army : board_.armies) army.acted = army.side == Army::kOwn;
    }
    GoOn();
}

void Referee::Halt(Army& army, int x, int y) {
    army.x = x;
    army.y = y;
    army.acted = true;
    Emit("daiji", fmt::format("{}*{}*{}", army.id, x, y));
}

void Referee::Fight(Army& attacker, Army& defender) {
    const bool attackerFirst = attacker.side != Army::kEnemy;
    // The report puts the player's side first, whoever attacks, and an ally counts as that side.
    const Army& ours = attackerFirst ? attacker : defender;
    const Army& theirs = attackerFirst ? defender : attacker;
    // Taken before the first blow, so it shows the strengths at the start. Each blow then adds one
    // frame.
    const std::string men = ours.MenText() + "," + theirs.MenText();
    std::vector<std::string> frames;
    const auto strike = [&](Army& target, int blow) {
        target.strength = std::max(target.strength - blow, 0);
        frames.push_back(FrameOf(ours) + "_" + FrameOf(theirs));
    };
    strike(defender, BlowOf(attacker));
    // A survivor strikes back with a third of its blow. A squad at 100 that attacks an enemy at
    // 100 leaves it at 40 and drops to 92, as 25 / 3 is 8. Its next attack fells the enemy, and no
    // blow comes back.
    if (defender.strength > 0) strike(attacker, BlowOf(defender) / 3);

    const int outcome = theirs.strength == 0 ? 1 : ours.strength == 0 ? 0 : 2;
    Emit("zhan", fmt::format("{}*{}", attacker.id, defender.id));
    Emit("beattackresult", fmt::format("{}*{}*{}*0,0", men, Join(frames, "="), outcome));
    ClearTheFallen({&attacker, &defender});
}

// Compares addresses, so the defender must be the board's own army, not a copy.
bool Referee::IsDuel(const Army& defender) const { return board_.id != 1 && &defender == &board_.armies.back(); }

void Referee::BeginDuel(const Army& attacker, Army& defender) {
    // Decided before the client plays the battle. Reply saves the 0, and the order "getmsg" later
    // reports the death and plays on.
    defender.strength = 0;
    Emit("zhan", fmt::format("{}*{}", attacker.id, defender.id));
    call_.reply.Pstr(call_.Text("battle_start_zhanqi")).Pstr(2, call_.Text("battle_victory"));
}

void Referee::ClearTheFallen(std::initializer_list<const Army*> fighters) {
    for (const Army* army : fighters) {
        if (army->strength == 0) Emit("dead", std::to_string(army->id));
    }
    Emit("updatearmy", board_.ArmiesText());
    Emit("findnextself");
}

void Referee::GoOn() {
    if (board_.Standing(Army::kEnemy) == 0) return Win();
    if (board_.Standing(Army::kOwn) == 0) return Emit("zhanqidefeat");
    for (const Army& army : board_.armies) {
        if (!army.Waits()) continue;
        // The player's squads stand first in the list, so a computer army is asked only when none
        // of them waits.
        if (army.side == Army::kOwn) return;
        // The client hears of the side only when it changes, not for each army.
        if (std::exchange(side_, army.side) != army.side) Emit("statuschange", "", side_ == Army::kAlly ? 3 : 2);
        asked_ = army.id;
        return Emit(army.request, fmt::format("{}*{}", army.id, board_.Text()));
    }
    turn_ == kLastTurn ? Emit("zhanqidefeat") : BeginTurn();
}

void Referee::BeginTurn() {
    side_ = Army::kOwn;
    Emit("zhanqinewturn", fmt::format("{}*{}", ++turn_, kLastTurn));
    for (Army& army : board_.armies) {
        army.acted = false;
        // Recovery never stops short at 100: an army at 90 rises to 100, but one at 92 gets
        // nothing. The fallen do not return, and the first turn heals nobody.
        if (army.strength == 0 || army.strength + kRecovery > 100 || turn_ == 1 ||
            board_.Terrain(army.x, army.y) != "营寨")
            continue;
        army.strength += kRecovery;
        Emit("addshiqi", fmt::format("{},{},{}", army.x, army.y, kRecovery));
        Emit("updatearmy", board_.ArmiesText());
    }
    // Saved after the recovery, so that a rewind to this turn does not need to grant it again.
    Kept(fmt::format("start_{}", turn_)) = board_.Save();
    OfferRewinds();
    Emit("statuschange", "", 1);
}

void Referee::OfferRewinds() {
    std::vector<std::string> points;
    for (int turn = 1; turn <= turn_; ++turn) points.push_back(fmt::format("{};;", turn));
    Emit("timeleapupdate", fmt::format("{}*{}", rewinds_, Join(points, "!")));
}

void Referee::Rewind(int turn) {
    // Restores the snapshot without BeginTurn, which would raise the turn number and heal again.
    board_.Load(Kept(fmt::format("start_{}", turn)));
    turn_ = turn;
    side_ = Army::kOwn;
    Emit("timeleap", fmt::format("{}*{}*{}", --rewinds_, turn_, board_.Text()));
    OfferRewinds();
}

void Referee::Win() {
    Account& account = call_.account;
    // One star for the win, one for winning by turn 8 and one for losing no squad. A win on turn 9
    // without losses earns 2.
    const int stars = 1 + (turn_ <= kTurnsForStar) + (board_.Fallen(Army::kOwn) == 0);
    Emit("zhanqivic");
    if (board_.IsHeroStory()) {
        const Fields place(board_.target, '_');
        // Keeps the best result, so a weaker replay lowers nothing. It comes before VolumesText,
        // which reads the stars.
        SetCounter(account, board_.target, "星级", std::max(stars, Stars(account, place.Int(0), place.Int(1))));
        call_.reply.Pstr(2, VolumesText(call_));
        Emit("getachieve", call_.Text("war_chess_achievement"));
    } else if (board_.id > account.ItemCount("战棋主线进度")) {
        // Reached only by a chapter beyond the recorded progress, so replaying an old one leaves
        // the record alone.
        account.SetItem("战棋主线进度", board_.id);
        account.texts["war_chess_counters"] = fmt::format("进度,{}", board_.id);
        Emit("updatezhanqizhuxianjilu", call_.Text("war_chess_counters"));
    }
    Emit("starnum", fmt::format("{}*{}*0*turn", stars, kTurnsForStar));
    account.resources.Add("gold", 2000);
    call_.SendBlocks("userziyuan userdaoju");
    Emit("itemresult", call_.Fill("120|2000|${war_chess_spoils}|${general:主角.id}"));
}

}  // namespace kw::sandbox::war_chess
