#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::garrison {
namespace {

constexpr int kPointsPerBreak = 10;

/// The account's "userzhudi" block, to edit.
struct Garrison {
    explicit Garrison(const Call& call) : fields(Split(call.Text("userzhudi"), '_')) {
        for (const std::string& record : SplitNonEmpty(fields.at(2), '|')) opponents.push_back(Split(record, '+'));
    }

    std::vector<std::string>& Opponent(std::string_view id) {
        for (auto& opponent : opponents) {
            if (opponent.front() == id) return opponent;
        }
        throw std::out_of_range("no such opponent");
    }

    void Send(Call& call) {
        std::vector<std::string> records;
        for (const auto& opponent : opponents) records.push_back(Join(opponent, "+"));
        fields[2] = Join(records, "|");
        call.account.texts["userzhudi"] = Join(fields, "_");
        call.SendBlocks("userzhudi");
    }

    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> opponents;
};

std::string Detail(const Call& call, const std::vector<std::string>& opponent, std::string_view outcome) {
    return fmt::format("{},{},{},{}", opponent.at(3), opponent.at(1), call.Text("garrison_defenders"), outcome);
}

/// Every attack wins.
void Attack(Call& call) {
    const std::string kind = call.command.Argument(0);
    if (kind != "zd" && kind != "zdzd") return;
    Garrison garrison(call);
    auto& opponent = garrison.Opponent(call.command.Argument(1));
    opponent.at(4) = "1";
    garrison.fields[0] = std::to_string(ParseInt(garrison.fields[0]) + 1);
    garrison.fields[1] = std::to_string(ParseInt(garrison.fields[1]) + kPointsPerBreak);
    if (kind == "zdzd") call.reply.Pstr(Detail(call, opponent, "胜利,荣誉x4 积分x10"));
    garrison.Send(call);
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("chuzheng", Attack);
    handlers.On("getzhudiinfo", [](Call& call) {
        call.reply.Pstr(Detail(call, Garrison(call).Opponent(call.command.Argument(0)), ","));
    });
    handlers.On("updategongdazhudi", [](Call& call) {
        Garrison garrison(call);
        garrison.fields[0] = "0";
        for (auto& opponent : garrison.opponents) opponent.at(4) = "0";
        garrison.Send(call);
    });
}

}  // namespace kw::sandbox::garrison
