#include <fmt/format.h>

#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::exploration {
namespace {

enum Status { kFight = 1, kMapCleared = 3, kNothing = 4, kFind = 5, kTalk = 6, kAlarm = 9, kOutOfGrain = 100 };
enum HeaderField { kRound = 3, kX = 14, kY = 15 };
enum NodeField { kType = 1, kNodeX = 2, kNodeY = 3, kExplored = 5, kDialogue = 9, kItem = 10, kHost = 11 };

/// Every launch onto a map has two arguments before its generals.
constexpr int kFirstGeneral = 2;

/// The troops in a unit's text, before and after a fight.
constexpr std::string_view kFresh = "+9800+9800+9800+", kHurt = "+9800+9800+6200+";

/// The map being played, cut into the fields that change. It starts as the block "usermap".
class Map {
public:
    explicit Map(Call& call) : call_(call) {
        const std::string& played = call.account.scratch["map"];
        const std::string text = played.empty() ? call.Text("usermap") : played;
        const std::size_t army = text.find('='), nodes = text.find_last_of("=-") + 1;
        header = Split(text.substr(0, army), '_');
        middle = text.substr(army, nodes - army);
        for (const std::string& node : SplitNonEmpty(text.substr(nodes), '$')) nodes_.push_back(Split(node, '#'));
    }

    std::vector<std::string>& Here() {
        for (auto& node : nodes_) {
            if (node.at(kNodeX) == header.at(kX) && node.at(kNodeY) == header.at(kY)) return node;
        }
        throw std::runtime_error("the army stands outside the map");
    }

    void SpendTurn() { header.at(kRound) = std::to_string(std::max(ParseInt(header.at(kRound)) - 1, 0)); }

    /// Remembers the map, and gives its text.
    const std::string& Save() {
        std::string text = Join(header, "_") + middle;
        for (const auto& node : nodes_) text += Join(node, "#") + '$';
        return call_.account.scratch["map"] = text;
    }

    std::vector<std::string> header;
    /// The army and the rewards.
    std::string middle;

private:
    Call& call_;
    std::vector<std::vector<std::string>> nodes_;
};

void Launch(Call& call) {
    std::vector<std::string> units;
    for (int index = kFirstGeneral; !call.command.Argument(index).empty(); ++index) {
        const std::string id = call.command.Argument(index);
        const Record* general = call.account.generals.Find("id", id);
        if (!general) continue;
        units.push_back(fmt::format("1+{}+0+normal+{}+0+2400+800{}120+10+150+0+0++0+{}+{}+++|||||", units.size() + 1,
                                    general->Get("name"), kFresh, id, general->Get("pro")));
    }
    if (!units.empty()) call.account.texts["map_army"] = Join(units, "=");
    call.account.scratch.erase("map");
    call.account.scratch.erase("map_victory");
    call.SendBlocks("usermap");
}

/// Every fight is the sample battle, which the player wins unless he retreats.
void Fight(Call& call, Map& map) {
    auto& node = map.Here();
    const std::vector<std::string> host = Split(node.at(kHost), '_');
    node.resize(kHost);
    map.middle = ReplaceAll(map.middle, kFresh, kHurt);
    call.reply.Status(kFight).Pstr(host.at(1));
    call.reply.Pstr(2, call.Text("battle_start_pve")).Pstr(3, call.Text("battle_turn"));
    call.account.scratch["map_victory"] = host.at(2);
    if (node[kType] == "城池") call.account.scratch["battle_finish"] = "map_won";
}

void CheckNode(Call& call, Map& map) {
    auto& node = map.Here();
    call.reply.Status(kNothing);
    if (node.size() > kHost) {
        call.reply.Block("usermap", map.Save());
        Fight(call, map);
        map.Save();
        return;
    }
    if (map.header[kRound] == "0") {
        call.reply.Status(kOutOfGrain);
    } else if (!node.at(kDialogue).empty()) {
        call.reply.Status(kTalk).Pstr(std::exchange(node[kDialogue], ""));
    } else if (!node.at(kItem).empty()) {
        const std::string item = std::exchange(node[kItem], "");
        call.account.items.emplace_back(Layout::Item(),
                                        fmt::format("{0}_{0}_{1}_路边拾得。_30_4_4_1", ++call.account.lastId, item));
        call.reply.Status(kFind).Pstr("获得" + item);
        call.SendBlocks("userdaoju");
    } else if (node[kType] == "伏兵") {
        node[kType] = "平原";
        map.middle = ReplaceAll(map.middle, kFresh, kHurt);
        call.reply.Status(kAlarm).Pstr("中了伏兵的箭雨,死伤惨重");
    }
    call.reply.Block("usermap", map.Save());
}

void Step(Call& call) {
    Map map(call);
    map.header.at(kX) = call.command.Argument(0);
    map.header.at(kY) = call.command.Argument(1);
    map.SpendTurn();
    map.Here().at(kExplored) = "1";
    CheckNode(call, map);
}

void Rest(Call& call) {
    Map map(call);
    map.SpendTurn();
    map.middle = ReplaceAll(map.middle, kHurt, kFresh);
    map.Save();
}

void Decide(Call& call) {
    const std::string dialogue = std::exchange(call.account.scratch["map_victory"], "");
    if (dialogue.empty()) return;
    const bool clears = Map(call).Here().at(kType) == "城池";
    call.reply.Status(clears ? kMapCleared : 1).Pstr(3, dialogue);
}

void RemoveItem(Call& call) {
    call.account.items.Remove("id", call.command.Argument(0));
    call.SendBlocks("userdaoju");
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("chuzheng", Launch);
    handlers.On("clicknode", Step);
    handlers.On("checknode", [](Call& call) {
        Map map(call);
        CheckNode(call, map);
    });
    handlers.On("rest", Rest);
    handlers.On("sendexcute", Decide);
    handlers.On("chetui", [](Call& call) { call.account.scratch.erase("map_victory"); });
    handlers.On("dropdaoju", RemoveItem);
    handlers.On("usedaoju", [](Call& call) {
        RemoveItem(call);
        call.account.resources.Add("gold", 500);
        call.SendBlocks("userziyuan");
    });
}

}  // namespace kw::sandbox::exploration
