#include "maps/warchess/rules/zhanqi.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "base/text.h"
#include "maps/warchess/rules/record_lists.h"

namespace kw::maps {
namespace {

constexpr std::string_view kSampleBoard = "1|0.0|12|20|平原|2.2_山地";
constexpr std::string_view kSampleArmies =
    "1|1|1|1|1|骑||0|1_3_1_100_300_关羽==骑=1=100=100=100=100,张飞==枪=2=100=100=100=100,刘备==剑=3=100=100=100=100_#"
    "2|5|6|10|1|枪|冲锋|0|2_3_1_100_300_张梁==枪=4=100=100=100=100,张宝==策=5=100=100=100=100,张角==策=6=100=100=100="
    "100_";

constexpr int kPlayerTurn = 1, kComputerTurn = 2;
/// A run of the rules ends after that many turn checks, even when no army asks and no turn begins.
constexpr int kMostTurnChecks = 200;

/// The stances that leave their decision to the client. When the answer is an attack, a charging army's token turns
/// grey where it arrives; a ranged attacker's only walks there.
struct Request {
    std::string_view aitype, type;
    bool waitsOnArrival;
};
constexpr Request kRequests[] = {{"范围进攻", "fanweiattack", false}, {"冲锋", "chongfeng", true}};

bool IsWaitingComputer(const std::shared_ptr<ZhanqiArmy>& army) {
    return army->teamcode > ZhanqiArmy::kPlayerSide && army->iscanaction;
}

}  // namespace

Zhanqi::Zhanqi(Receiver screen) : Zhanqi(kSampleBoard, kSampleArmies, std::move(screen)) {}

Zhanqi::Zhanqi(std::string_view info, std::string_view armyinfo, Receiver screen) : screen_(std::move(screen)) {
    map.Generate(info);
    LogDebug("buildarmy");
    map.BuildaZhanqiArmy(armyinfo);
    AddZhanqiAction({"initmap", map.ToStr()});
    AddZhanqiAction({"statuschange", "", kPlayerTurn});
    screen_(SendMsgToPlayer());
}

std::string Zhanqi::SendMsgToPlayer() { return JoinRecords(std::exchange(actionlist, {}), '$'); }

void Zhanqi::receiveMsgFromPlayer(std::string_view command) {
    LogDebug("{}", command);
    isoverorneedplayer = false;
    Obey(Fields(command, ','));
    for (int check = 0; check < kMostTurnChecks && !isoverorneedplayer; ++check) CheckTurnOver();
    if (!actionlist.empty()) screen_(SendMsgToPlayer());
}

void Zhanqi::Obey(const Fields& command) {
    const auto cell = [&](int first) { return GridPos{command.Int(first), command.Int(first + 1)}; };
    const auto army = [&](int index) { return map.GetArmyByIdcode(command.Int(index)); };

    const std::string_view name = command.View(1);
    if (name == "move") March(army(4), cell(2));
    if (name == "fanweiattack" && Advance(currentarmy, cell(2))) {
        currentarmy->targetnode = currentarmy->node;
        currentarmy->aistatus = AiStatus::goroad;
        AiAction(*currentarmy);
    }
    if (name == "moveandattack") Advance(army(2), cell(3));
    if (name == "playermoveanddaiji" && Advance(army(4), cell(2))) AddWait(*army(4));
}

bool Zhanqi::Advance(ZhanqiArmy* army, GridPos to) {
    if (!army || !army->iscanaction) return false;
    ZhanqiNode& cell = map.At(to);
    if (cell.Distance(*army->node) > army->GetMove()) return false;
    army->ChangeNode(cell);
    army->iscanaction = false;
    return true;
}

void Zhanqi::March(ZhanqiArmy* army, GridPos to) {
    if (!Advance(army, to)) return;
    AddZhanqiAction({"move", fmt::format("{}*{}*{}", to.x, to.y, army->idcode)});
    AddWait(*army);
}

void Zhanqi::AddWait(const ZhanqiArmy& army) {
    AddZhanqiAction({"daiji", fmt::format("{}*{}*{}", army.idcode, army.pos.x, army.pos.y)});
}

void Zhanqi::CheckTurnOver() {
    if (status == Status::waitzhanqicaozuo) {
        if (!IsPlayerAllCannotAction()) return;
        status = Status::aiaction;
        AddZhanqiAction({"statuschange", "", kComputerTurn});
        RunComputerArmies();
    } else if (!RunComputerArmies()) {
        BeginPlayerTurn();
    }
}

bool Zhanqi::RunComputerArmies() {
    bool anyActed = false;
    // One question at a time: an attack answer does not say which army it is for.
    for (const auto& army : map.armys) {
        if (!IsWaitingComputer(army)) continue;
        anyActed = true;
        currentarmy = army.get();
        AiAction(*army);
        if (isoverorneedplayer) break;
    }
    return anyActed;
}

void Zhanqi::CheckAiAlAction() {
    if (std::ranges::none_of(map.armys, IsWaitingComputer)) BeginPlayerTurn();
}

void Zhanqi::BeginPlayerTurn() {
    for (const auto& army : map.armys) army->iscanaction = true;
    currentarmy = nullptr;
    status = Status::waitzhanqicaozuo;
    AddZhanqiAction({"statuschange", "", kPlayerTurn});
    isoverorneedplayer = true;
}

void Zhanqi::AiAction(ZhanqiArmy& army) {
    if (IsOneOf(army.aitype, "坚守", "坚守反击")) {
        army.iscanaction = false;
        AddWait(army);
        return;
    }
    // Any other stance does nothing, and the army stays waiting to act.
    const Request* request = FindRow(kRequests, &Request::aitype, army.aitype);
    if (!request) return;
    if (army.aistatus == AiStatus::findroad) {
        isoverorneedplayer = true;
        AddZhanqiAction({request->type, fmt::format("{}*{}", army.idcode, map.ToStr())});
        return;
    }
    army.ChangeNode(*army.targetnode);
    AddZhanqiAction({"move", fmt::format("{}*{}*{}", army.pos.x, army.pos.y, army.idcode)});
    // Each turn asks afresh: a stale answer would walk the army to the same cell again and again.
    army.aistatus = AiStatus::findroad;
    if (!request->waitsOnArrival) return;
    AddWait(army);
    // The other computer armies still act in this turn; the player's turn begins once none may.
    CheckAiAlAction();
}

}  // namespace kw::maps
