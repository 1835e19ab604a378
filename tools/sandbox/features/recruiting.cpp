/*
 * Serves the recruiting commands: draws paid with seals or tallies, the wheel, and the choice of
 * wishes. Draws are not random: Deal walks a fixed list and keeps its place in scratch, so results
 * follow from the account's state. DrawWithSeals pays first and deals only when the payment
 * succeeds, while DrawGenerals turns the dealt names into cards and new generals.
 */
#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/handlers.h"
#include "sandbox/roster.h"

namespace kw::sandbox::recruiting {
namespace {

constexpr int kGemsPerSeal = 88, kSoulsDrawn = 2, kRefused = 3, kPityDraws = 90;

std::vector<std::string> Deal(Call& call, const std::string& list, int draws) {
    const std::vector<std::string> names = Split(call.Text(list), ',');
    std::string& dealt = call.account.scratch[list];
    std::size_t next = TryParseInt(dealt).value_or(0);
    // The place grows without limit and wraps only when read. With three names and a place of 2,
    // two draws give the third and the first name, and 4 is stored.
    std::vector<std::string> hand;
    while (draws-- > 0) hand.push_back(names[next++ % names.size()]);
    dealt = std::to_string(next);
    return hand;
}

void DrawGenerals(Call& call, const std::string& list, int draws) {
    RecordList cards, gained;
    for (const std::string& name : Deal(call, list, draws)) {
        Record card = MakeGeneral(name);
        // Looked up anew for each card, after the earlier cards of the same hand were added.
        // Generals of rank "N" are added however many the account has.
        const bool asFragments = card.Get("ur") != "N" && call.account.FindGeneral(name);
        if (!asFragments) gained.push_back(call.account.AddGeneral(name));
        cards.push_back(card.Set("islocked", asFragments ? 1 : 0));
    }
    call.reply.Pstr(cards.Text()).Pstr(4, gained.Text());
}

/// A faction's own seals go first, then common ones, then gems.
bool PaySeals(Account& account, const std::string& pool, int draws) {
    const int own = std::min(account.ItemCount("将印*" + pool), draws);
    const int common = std::min(account.resources.Int("jiangyin"), draws - own);
    // Ten draws with 3 own and 5 common seals leave 2 to pay, which is 176 gems. The gems are
    // checked before anything is taken, so a refusal leaves the account as it was.
    const int gems = (draws - own - common) * kGemsPerSeal;
    if (account.resources.Int("baoshi") < gems) return false;
    account.AddItem("将印*" + pool, -own);
    account.resources.Add("jiangyin", -common).Add("baoshi", -gems);
    return true;
}

void DrawWithSeals(Call& call, int draws) {
    const std::string pool = call.command.Argument(0);
    if (!PaySeals(call.account, pool, draws)) {
        call.reply.Status(kRefused);
    } else if (pool == "fanhun") {
        call.reply.Status(kSoulsDrawn).Pstr(Join(Deal(call, "recruiting_souls", draws), "_"));
    } else {
        const std::string pity = (IsOneOf(pool, "魏", "蜀", "吴", "群") ? pool : "") + "将印招募累计";
        // The tally wraps at 90: 85 and ten more draws leave 5. Pools other than the four factions
        // share one tally without a prefix, and "fanhun" counts towards none.
        call.account.SetItem(pity, (call.account.ItemCount(pity) + draws) % kPityDraws);
        DrawGenerals(call, "recruiting_generals", draws);
    }
    call.SendBlocks("userziyuan userdaoju");
}

void DrawWithTallies(Call& call, int draws) {
    call.account.resources.Add("bingfu", -draws);
    DrawGenerals(call, "recruiting_soldiers", draws);
    call.SendBlocks("userziyuan");
}

void RegisterWishes(Handlers& handlers) {
    handlers.On("changexuyuan", [](Call& call) {
        const bool first = call.command.Number(0) == 1;
        call.account.resources.Set(first ? "xuyuan1" : "xuyuan2", call.command.Argument(1));
        call.account.AddItem(first ? "许愿一" : "许愿二", -1);
        // Filled in after the change, so the answer holds the new wish beside the other one.
        call.reply.Pstr(call.Fill("${resource:xuyuan1}_${resource:xuyuan2}"));
        call.SendBlocks("userziyuan userdaoju");
    });
    handlers.On("changexinshouxuyuan", [](Call& call) {
        call.account.resources.Set("xuyuan1", call.command.Argument(0)).Set("xuyuan2", call.command.Argument(1));
        call.account.AddItem("新人许愿机会", -1);
        call.SendBlocks("userziyuan userdaoju");
    });
}

/// Wins the slot on which the light stopped, and each to which a bonus moves it.
void StopWheel(Call& call) {
    const std::vector<std::string> slots = Split(call.Text("recruiting_wheel"), '_');
    const int count = static_cast<int>(slots.size());
    std::vector<std::string> won;
    // Stops at a slot whose text is already won, so a ring of bonuses cannot turn forever. A slot
    // without a step count moves by 0, meets itself and ends the loop.
    for (int slot = call.command.Number(0); !IsIn(slots.at(slot), won);) {
        won.push_back(slots[slot]);
        const std::string bonus = ElementOr(Split(slots[slot], ','), 2);
        const int steps = TryParseInt(LastCharacter(bonus)).value_or(0);
        // A bonus that starts with 'B' goes backwards; adding the count first keeps the sum from
        // going below zero. With 10 slots, "B3" on slot 1 leads to (1 + 10 - 3) % 10, slot 8.
        slot = (slot + count + (bonus.starts_with('B') ? -steps : steps)) % count;
    }
    call.account.resources.Add("dianjiang", -1);
    call.reply.Pstr(Join(won, "_"));
    call.SendBlocks("userziyuan");
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("usejiangyin", [](Call& call) { DrawWithSeals(call, 1); });
    handlers.On("usejiangyin10", [](Call& call) { DrawWithSeals(call, 10); });
    handlers.On("usebingfu", [](Call& call) { DrawWithTallies(call, 1); });
    handlers.On("usebingfu10", [](Call& call) { DrawWithTallies(call, 10); });
    handlers.On("dianjiangsure", StopWheel);
    RegisterWishes(handlers);
}

}  // namespace kw::sandbox::recruiting
