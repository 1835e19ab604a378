/*
 * Runs the city's economy: workers and their yield, purchases, rewards and the bag. Payments and
 * gains of goods go mostly through Credit, which treats resources and items alike by their
 * displayed name and refuses to go below zero. Tasks and achievements are blocks of text that
 * EditLine parses, changes in one line and stores in the account. Handlers send the changed blocks
 * along with the answer, so that the client sees the new amounts.
 */
#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/handlers.h"

namespace kw::sandbox::city {
namespace {

struct Resource {
    std::string_view name, field;
};

constexpr Resource kResources[] = {{"金币", "gold"},   {"宝石", "baoshi"},   {"粮草", "junliang"}, {"荣誉", "rongyu"},
                                   {"魂石", "hunshi"}, {"将印", "jiangyin"}, {"兵符", "bingfu"}};

struct Job {
    std::string_view word, field;
    int shift;
};

constexpr Job kJobs[] = {{"zhongzhi", "zznum", 10}, {"jinkuang", "jknum", 1}, {"zuanshi", "zsnum", 60}};

/// Gives false, and changes nothing, when that would leave less than nothing.
bool Credit(Account& account, std::string_view name, int amount) {
    const Resource* resource = FindRow(kResources, &Resource::name, name);
    // A name that is not in the table of resources is taken as an item. With 3 held, an amount of
    // -5 gives false and one of -3 leaves 0.
    const int held = resource ? account.resources.Int(resource->field) : account.ItemCount(name);
    if (held + amount < 0) return false;
    if (resource) {
        account.resources.Add(resource->field, amount);
    } else {
        account.AddItem(name, amount);
    }
    return true;
}

/// From "金币x500", or a bare name; several are separated by spaces.
void Grant(Call& call, std::string_view rewards) {
    for (const std::string_view reward : Fields(rewards, ' ')) {
        const Fields parts(reward, 'x');
        // The text "金币x500" adds 500. A bare name adds 1, and so does an x that no number follows.
        Credit(call.account, parts.View(0), parts.Has(1) ? TryParseInt(parts.View(1)).value_or(1) : 1);
    }
    call.SendBlocks("userziyuan userdaoju");
}

/// Edits the line of a task or achievement block whose field equals the command's first argument.
void EditLine(Call& call, const std::string& block, std::string_view key, const std::function<void(Record&)>& edit) {
    static const Layout kTask("id,name,desc,status,bonus,tasknum,tasknummax,refresh");
    static const Layout kAchievement("id,name,desc,status,bonus,tasknum,tasknummax");
    RecordList lines;
    for (const std::string& line : SplitNonEmpty(call.Text(block), '|')) {
        // A line of "usertask" has one field more than one of an achievement block, so the layout
        // follows the block's name.
        lines.emplace_back(block == "usertask" ? kTask : kAchievement, line);
    }
    Record* line = lines.Find(key, call.command.Argument(0));
    if (!line) return void(call.reply.Status(2).Pstr("条件不足"));
    // The edit runs before the block is stored. It should change only the line it gets, as
    // anything it writes to the same block's text is overwritten by the next step. An edit that
    // returns early still has the block stored and sent.
    edit(*line);
    call.account.texts[block] = lines.Text();
    call.SendBlocks(block);
}

void Claim(Call& call, const std::string& block) {
    EditLine(call, block, "id", [&](Record& line) {
        line.Set("status", 3);
        Grant(call, line.Get("bonus"));
        call.reply.Pstr("获得" + line.Get("bonus"));
    });
}

void SellSoul(Call& call) {
    constexpr std::string_view kSlots[] = {"一", "二", "三", "四", "五", "六"};
    const auto slot = std::ranges::find(kSlots, call.command.Argument(2)) - kSlots;
    // The slot "三" is at index 2 and gives 3. An unknown slot gives index 6, which the remainder
    // turns into 0 and so into slot 1.
    const std::string soul = call.account.AddSoul(call.command.Argument(1), static_cast<int>(slot % 6) + 1).Text();
    call.SendBlocks("userziyuan userdaoju");
    call.reply.Status(1).Pstr(2, soul).Pstr(5, soul);
}

/// Only the purchase of a soul has status 1.
void Buy(Call& call) {
    EditLine(call, "usertask", "id", [&](Record& goods) {
        // For goods the status field holds the price as name and amount: "金币.500" costs 500 gold.
        const Fields price(goods.Get("status"), '.');
        // The refusal is set up first, so a failed payment can simply return. Any other purchase
        // than a soul keeps status 2 and sets its own text.
        call.reply.Status(2).Pstr(price.Text(0) + "不足");
        if (!Credit(call.account, price.View(0), -price.Int(1))) return;
        goods.Add("tasknum", 1);
        if (goods.Get("bonus") == "将魂") return SellSoul(call);
        Grant(call, goods.Get("name"));
        call.reply.Pstr("购买成功，获得" + goods.Get("name"));
    });
}

/// Pays at the plain rate, once for each hour of the clock in which the player asks.
void Collect(Call& call) {
    const std::string hour = std::to_string(call.now / 3600);
    // The hour is stored even when nothing is paid. The first request therefore only starts the
    // clock, and a player who returns after four hours is paid once, not four times.
    const std::string last = std::exchange(call.account.scratch["city.collected"], hour);
    if (last.empty() || last == hour) return;
    Record& city = call.account.resources;
    // Whole-number division drops the rest: 125 in zznum yield 12 grain. One shift of each job in
    // kJobs, 10, 1 or 60 people, adds 1 grain, 10 gold or 1 gem.
    const int grain = city.Int("zznum") / 10, gold = city.Int("jknum") * 10, gems = city.Int("zsnum") / 60;
    city.Add("junliang", grain).Add("gold", gold).Add("baoshi", gems);
    call.reply.Pstr(2, fmt::format("{}_{}_{}", grain, gold, gems));
    call.SendBlocks("userziyuan");
}

void RegisterEconomy(Handlers& handlers) {
    handlers.On("shoucheng", Collect);
    for (const Job& job : kJobs) {
        for (const auto& [prefix, people] : {std::pair{"ad", job.shift}, {"de", -job.shift}}) {
            // The reference to the job stays valid because kJobs exists for the whole run; the
            // signed shift is copied.
            handlers.On(prefix + std::string(job.word), [&job, change = people](Call& call) {
                // Taking away more people than there are leaves 0: 5 with a change of -10 does not
                // become -5.
                call.account.resources.Set(job.field, std::max(call.account.resources.Int(job.field) + change, 0));
                call.SendBlocks("userziyuan");
            });
        }
    }
}

void RegisterBag(Handlers& handlers) {
    handlers.On("salenomapdaoju", [](Call& call) {
        if (!Credit(call.account, call.command.Argument(0), -1)) return void(call.reply.Status(2));
        Grant(call, "金币x5000");
        call.reply.Pstr("获得金币x5000");
    });
    handlers.On("usenomapdaoju", [](Call& call) {
        const bool converts = call.command.Argument(0) == "帝魄";
        const int count = converts ? call.command.Number(2) : 1;
        // The count is tested before the payment, because a negative one would turn the payment
        // into a gain.
        if (count < 1 || !Credit(call.account, call.command.Argument(0), -count)) return void(call.reply.Status(2));
        if (converts) call.account.AddItem(call.command.Argument(1), count);
        call.SendBlocks("userdaoju");
    });
}

}  // namespace

void Register(Handlers& handlers) {
    RegisterEconomy(handlers);
    RegisterBag(handlers);
    handlers.On("buy", Buy);
    handlers.On("taskget", [](Call& call) { Claim(call, "usertask"); });
    handlers.On("achieveget", [](Call& call) { Claim(call, "userachieve"); });
    handlers.On("weipai", [](Call& call) {
        // A dispatch is found by its name, whereas claims and purchases use the id.
        EditLine(call, "usertask", "name", [&](Record& dispatch) {
            dispatch.Add("tasknum", 1);
            call.reply.Pstr("委派成功");
        });
    });
}

}  // namespace kw::sandbox::city
