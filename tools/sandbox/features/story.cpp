/*
 * Moves the story forward, pays out the tutorial tasks and hands out marker items. The story is a
 * step number and a matching task text among the account's texts. Claim parses the text of the
 * task chains, lets ClaimTask or ClaimChain edit the one that the command names, and writes
 * everything back. The story fights also note in scratch which text ends the battle.
 */
#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::story {
namespace {

constexpr int kLastStep = 3;
// Places in a chain's '.'-separated fields, after the id at 0. From kFirstTask on, each field is a
// task with its own ','-separated fields.
constexpr std::size_t kIndex = 1, kStatus = 2, kBonus = 3, kFirstTask = 4;
constexpr std::size_t kTaskStatus = 3, kTaskBonus = 4;
constexpr std::pair<std::string_view, std::string_view> kTreasures[] = {
    {"chuji", "英雄宝藏初级"}, {"zhongji", "英雄宝藏中级"}, {"gaoji", "英雄宝藏高级"}, {"zhujue", "英雄宝藏主角"}};

using Texts = std::vector<std::string>;

void NextStoryStep(Call& call) {
    // Stays at the last step: after 3 comes 3 again, with the same task text.
    const std::string step = std::to_string(std::min(ParseInt(call.Text("story_step")) + 1, kLastStep));
    call.account.texts["story_step"] = step;
    call.account.texts["story_task"] = call.Text("story_task_" + step);
}

/// Edits the fields of the chain that the command names. The edit gives the reward, or "" to refuse.
void Claim(Call& call, std::string (*edit)(Texts& chain)) {
    // Only the part before '&' holds chains; the '&' is put back when the text is stored.
    const std::string block = call.Text("useryindaotaskchain");
    Texts chains = Split(Before(block, '&'), '|');
    std::string reward;
    for (std::string& text : chains) {
        Texts chain = Split(text, '.');
        if (chain[0] == call.command.Argument(0)) reward = edit(chain);
        text = Join(chain, ".");
    }
    call.account.texts["useryindaotaskchain"] = Join(chains, "|") + "&";
    call.SendBlocks("useryindaotaskchain");
    // An empty reward stands for a refusal and is answered with status 2, a paid one with 1.
    call.reply.Status(reward.empty() ? 2 : 1).Pstr(reward);
}

// Rewrites the task in place and also returns its fields, so that ClaimTask can read the bonus
// from them.
Texts SetTaskStatus(std::string& text, std::string status) {
    Texts task = Split(text, ',');
    task.at(kTaskStatus) = std::move(status);
    text = Join(task, ",");
    return task;
}

std::string ClaimTask(Texts& chain) {
    const int index = ParseInt(chain.at(kIndex));
    // With two tasks in fields 4 and 5, claiming the first opens field 5 with status "1" and moves
    // the index to 1. Claiming the second finds no field 6, so the chain itself becomes claimable
    // with "2". A claimed task turns to "3", which fails the test below if it is claimed again.
    const std::size_t place = kFirstTask + index;
    if (Split(chain.at(place), ',').at(kTaskStatus) != "2") return "";
    if (place + 1 < chain.size()) {
        SetTaskStatus(chain[place + 1], "1");
        chain[kIndex] = std::to_string(index + 1);
    } else {
        chain[kStatus] = "2";
    }
    return SetTaskStatus(chain[place], "3").at(kTaskBonus);
}

std::string ClaimChain(Texts& chain) {
    if (chain.at(kStatus) != "2") return "";
    // Only "2" can be claimed, so this keeps the bonus from being paid twice.
    chain[kStatus] = "3";
    return chain.at(kBonus);
}

void AddItem(Call& call, std::string_view item, int most) {
    // Adds one up to the limit; at the limit the count stays, so repeating the command does no
    // harm.
    call.account.SetItem(item, std::min(call.account.ItemCount(item) + 1, most));
    call.SendBlocks("userdaoju");
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("overkwtask", [](Call& call) {
        NextStoryStep(call);
        call.SendBlocks("userzhujiemian");
    });
    handlers.On("kwtaskfight", [](Call& call) {
        // The step advances at the launch, before the battle is decided. The sparring fight below
        // leaves the step alone.
        NextStoryStep(call);
        call.account.scratch["battle_finish"] = "story_fight_won";
    });
    handlers.On("kwtaskfightzx", [](Call& call) { call.account.scratch["battle_finish"] = "story_spar_won"; });
    handlers.On("getyindaotaskbonus", [](Call& call) { Claim(call, ClaimTask); });
    handlers.On("getyindaochainbonus", [](Call& call) { Claim(call, ClaimChain); });
    handlers.On("yindaoswitch", [](Call& call) { AddItem(call, "引导", 12); });
    handlers.On("yindaoswitch2", [](Call& call) { AddItem(call, "引导主线", 9); });
    // A tutorial that tells its start is marked as had, so that it is offered once.
    handlers.On("zhaoxiangyindao", [](Call& call) { AddItem(call, "招降引导", 1); });
    handlers.On("guanyuyindao", [](Call& call) { AddItem(call, "关羽引导", 1); });
    handlers.On("buyyxbz", [](Call& call) { AddItem(call, "英雄宝藏", 1); });
    handlers.On("buyyingxiongbaozang", [](Call& call) { AddItem(call, "启程宝藏", 1); });
    handlers.On("getyxbz", [](Call& call) {
        for (const auto& [word, item] : kTreasures) {
            if (word == call.command.Argument(0)) AddItem(call, item, 1);
        }
    });
}

}  // namespace kw::sandbox::story
