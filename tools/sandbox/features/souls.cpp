/*
 * Changes an account's souls and what belongs to them: wearing, recycling, strengthening,
 * reworking, effects, saved presets and strategies. Edits that touch souls in place mostly run
 * inside Reporting, which compares the account before and after and answers with the differences.
 * Refining and recasting can instead work on a copy that Preview parks in scratch until a
 * confirming command writes it over the soul with the same id. Presets and strategies are plain
 * texts, which Listing parses, edits and stores again within one call.
 */
#include <algorithm>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/handlers.h"
#include "sandbox/roster.h"

namespace kw::sandbox::souls {
namespace {

constexpr int kTopLevel = 15;
constexpr int kStrengthenGold = 1000, kRefineGold = 50000, kRecycleGoldPerStar = 200;
constexpr int kSubAttributes = 4;
/// The scratch key of the refined or recast soul that waits to be kept.
constexpr const char* kPreview = "souls_preview";

using Edit = std::function<void(Call&)>;

// Gives a reference into the account's own list, so callers edit the soul in place; those that
// need a draft must copy it.
Record& FirstArgumentSoul(Call& call) { return call.account.souls.At("id", call.command.Argument(0)); }

// Pairs records by position, not by id. An edit that runs under Reporting must therefore neither
// remove, insert nor reorder souls or generals. Recycling removes souls, so it has a handler of
// its own.
std::string Differences(const RecordList& before, const RecordList& after) {
    RecordList changed;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i].Text() != before.at(i).Text()) changed.push_back(after[i]);
    }
    return changed.Text();
}

/// Answers with the souls that the edit changed in one field, and with their wearers in another.
Handlers::Handler Reporting(std::string soulsField, std::string generalsField, Edit edit) {
    // Captures copies, because the handler is called long after the arguments of Reporting are
    // gone.
    return [=](Call& call) {
        Account& account = call.account;
        // Full copies taken before the edit, for the comparison afterwards.
        const RecordList souls = account.souls, generals = account.generals;
        edit(call);
        // Must come before the comparison, so that whatever Refresh changes in a general is
        // reported as well.
        for (Record& general : account.generals) account.Refresh(general);
        call.reply.Set(soulsField, Differences(souls, account.souls));
        call.reply.Set(generalsField, Differences(generals, account.generals));
        call.SendBlocks("userziyuan userdaoju");
    };
}

// Gives the ids in slot order, as copies. Callers can take souls off while they walk the result,
// without the slots changing under them.
std::vector<std::string> WornIds(Call& call) {
    const Record& general = call.account.generals.At("id", call.command.Argument(0));
    std::vector<std::string> ids;
    for (int slot = 1; slot <= kSoulSlots; ++slot) ids.push_back(general.Get(fmt::format("slot{}", slot)));
    return ids;
}

// Raises the soul by one level for gold; at level 15 it neither changes nor charges anything. The
// gain grows with the value: an mpron of 30 rises by 1 + 30 / 12, which is 3.
void Strengthen(Account& account, Record& soul) {
    if (soul.Int("level") >= kTopLevel) return;
    soul.Add("level", 1).Add("mpron", 1 + soul.Int("mpron") / 12);
    account.resources.Add("gold", -kStrengthenGold);
}

void AddWearing(Handlers& handlers) {
    const auto on = [&](const char* word, Edit edit) { handlers.On(word, Reporting("pstr", "pstr2", edit)); };
    // The command names the soul first and the general second, while Wear takes the general first.
    on("equipjianghun", [](Call& call) { call.account.Wear(call.command.Argument(1), call.command.Argument(0)); });
    on("xiexiajianghun", [](Call& call) { call.account.TakeOff(call.command.Argument(0)); });
    on("xiexiaalljianghun", [](Call& call) {
        for (const std::string& id : WornIds(call)) call.account.TakeOff(id);
    });
    on("yijianequipjianghun", [](Call& call) {
        // The souls follow the general as a list of open length, which the first empty argument
        // ends.
        for (int i = 1; !call.command.Argument(i).empty(); ++i) {
            call.account.Wear(call.command.Argument(0), call.command.Argument(i));
        }
    });
    on("yijianqianghua", [](Call& call) {
        for (const std::string& id : WornIds(call)) {
            // Brings each worn soul up to level 3 and skips slots whose id matches no soul. From
            // level 1 that is two rounds and 2000 gold. The limit must not exceed kTopLevel:
            // Strengthen does nothing there, and the loop would not end.
            Record* soul = call.account.souls.Find("id", id);
            while (soul && soul->Int("level") < 3) Strengthen(call.account, *soul);
        }
    });
    on("jianghunqizhi", [](Call& call) { FirstArgumentSoul(call).Set("isqizhi", 1); });
    on("jianghunjiechuqizhi", [](Call& call) { FirstArgumentSoul(call).Set("isqizhi", 0); });
}

void AddRecycling(Handlers& handlers) {
    // Registers a command that recycles the souls that `chosen` accepts. The handler keeps its own
    // copy of the test, since this helper is gone when the command arrives.
    const auto on = [&](std::string word, std::function<bool(const Call&, const Record&)> chosen) {
        handlers.On(std::move(word), [chosen](Call& call) {
            std::vector<std::string> ids;
            // The test also does the work: as a soul is picked, its id is noted and its gold is
            // paid, 800 for four stars. It runs once for each soul, so none is paid twice. Worn
            // souls stay, whatever `chosen` says.
            std::erase_if(call.account.souls, [&](const Record& soul) {
                if (!soul.Get("equipid").empty() || !chosen(call, soul)) return false;
                ids.push_back(soul.Get("id"));
                call.account.resources.Add("gold", kRecycleGoldPerStar * soul.Int("star"));
                return true;
            });
            call.reply.Pstr(Join(ids, "|"));
            call.SendBlocks("userziyuan");
        });
    };
    on("huishoujianghun",
       [](const Call& call, const Record& soul) { return IsIn(soul.Get("id"), Split(call.command.Arguments(), ',')); });
    on("huishoualljianghun", [](const Call&, const Record& soul) { return soul.Int("level") == 0; });
    on("huishouqizhijianghun", [](const Call&, const Record& soul) { return soul.Int("isqizhi") == 1; });
    // Makes one command for each star count, such as "huishou3jianghun". These take only souls
    // still at level 0, so strengthened ones are kept.
    for (const int star : {3, 4, 5}) {
        on(fmt::format("huishou{}jianghun", star),
           [star](const Call&, const Record& soul) { return soul.Int("star") == star && soul.Int("level") == 0; });
    }
}

/// Spends the command's jade, and gives its attribute.
std::string SpendJade(Call& call) {
    const std::string jade = call.command.Argument(1);
    call.account.AddItem(jade, -1);
    call.account.resources.Add("gold", -kRefineGold);
    // The attribute is the third '*'-separated part of the item's name: "a*b*c" gives "c".
    return Split(jade, '*').at(2);
}

/// The number of the sub-attribute of that name; the first when the soul has none.
int NumberOf(const Record& soul, std::string_view attribute) {
    // Starts at 2 because the fallback of 1 already covers a match in the first sub-attribute.
    for (int number = 2; number <= kSubAttributes; ++number) {
        if (soul.Get(fmt::format("pro{}", number)) == attribute) return number;
    }
    return 1;
}

void Raise(Record& soul, std::string_view attribute, std::string_view tally) {
    const int number = NumberOf(soul, attribute);
    const std::string value = fmt::format("pro{}n", number);
    // The gain grows with the value: 23 rises by 1 + 23 / 5, which is 5, to 28. The same 5 goes to
    // the tally of that number, so the tally sums up what this kind of raise has given.
    const int gain = 1 + soul.Int(value) / 5;
    soul.Add(value, gain).Add(fmt::format("{}{}", tally, number), gain);
}

// Works on its own copy, so the account's soul stays as it is until the caller assigns the result.
Record Recast(Record soul) {
    const int count = soul.Add("chongzhunum", 1).Int("chongzhunum");
    // The last argument rises with the number of recasts, counting this one: 5 for the first, 9
    // for the second, 31 for the seventh. Multiplying before dividing keeps the fraction that 30 /
    // 7 alone would lose.
    const Record drawn = MakeSoul(soul.Get("type"), soul.Int("pos"), soul.Int("star"), kTopLevel, 1 + count * 30 / 7);
    // Only the sub-attributes and their values come from the drawn soul. Id, level, effect and
    // tallies remain those of the old one.
    for (const char* field : {"pro1", "pro2", "pro3", "pro4", "pro1n", "pro2n", "pro3n", "pro4n"}) {
        soul.Set(field, drawn.Get(field));
    }
    return soul;
}

// Answers with the draft and keeps the same text for the confirming command. There is one place
// for it, so a newer preview of either kind replaces an older one.
void Preview(Call& call, const Record& soul) {
    call.reply.Pstr(call.account.scratch[kPreview] = soul.Text());
    call.SendBlocks("userziyuan userdaoju");
}

void AddReworking(Handlers& handlers) {
    const auto on = [&](const char* word, Edit edit) { handlers.On(word, Reporting("pstr2", "pstr3", edit)); };
    // Both confirming commands use this, as the draft is stored the same way for refining and
    // recasting. It replaces the whole record, and does nothing when no soul has the draft's id
    // any more.
    const auto keep = [](Call& call) {
        const Record kept(Layout::Soul(), call.account.scratch[kPreview]);
        if (Record* soul = call.account.souls.Find("id", kept.Get("id"))) *soul = kept;
    };
    on("jingliansure", keep);
    on("chongzhusure", keep);
    on("qianghuajianghun", [](Call& call) { Strengthen(call.account, FirstArgumentSoul(call)); });
    on("zengfu", [](Call& call) { Raise(FirstArgumentSoul(call), SpendJade(call), "prozf"); });
    on("biangeng", [](Call& call) {
        Record& soul = FirstArgumentSoul(call);
        // Found by the old attribute's name, so it must come before the next line overwrites that
        // name.
        const int number = NumberOf(soul, call.command.Argument(2));
        soul.Set(fmt::format("pro{}", number), SpendJade(call)).Set("biangengpos", number);
        // Counts the jades left after SpendJade took one: of three, two remain, and the value
        // becomes 7.
        soul.Set(fmt::format("pro{}n", number), 5 + call.account.ItemCount(call.command.Argument(1)));
    });
    on("jianghunfuyutexiao", [](Call& call) {
        for (const std::string& entry : Split(call.Text("souls_effects"), '&')) {
            // The item's name is the second '_' field of an effect. The soul stores the whole
            // entry, from which sealing the effect later recovers the item.
            if (Split(entry, '_').at(1) == call.command.Argument(1)) FirstArgumentSoul(call).Set("tx", entry);
        }
        call.account.AddItem(call.command.Argument(1), -1);
    });
    on("jianghunfengyintexiao", [](Call& call) {
        Record& soul = FirstArgumentSoul(call);
        // Reads the item's name out of the effect, so it must come before the effect is cleared.
        call.account.AddItem(Split(soul.Get("tx"), '_').at(1), 1);
        soul.Set("tx", "");
    });
}

void AddPreviews(Handlers& handlers) {
    handlers.On("jinglian", [](Call& call) {
        // A copy, so the raise shows only in the draft. The jade and the gold are spent here
        // already; confirming costs nothing more.
        Record soul = FirstArgumentSoul(call);
        Raise(soul, SpendJade(call), "procz");
        Preview(call, soul);
    });
    for (const char* word : {"chongzhu", "yuanshichongzhu"}) {
        handlers.On(word, [](Call& call) { Preview(call, Recast(FirstArgumentSoul(call))); });
    }
    // Recasts at once, without a draft to confirm, and pays with ten stones.
    handlers.On("yuanshichongzhu2", [](Call& call) {
        FirstArgumentSoul(call) = Recast(FirstArgumentSoul(call));
        call.account.AddItem("原石", -10);
        call.SendBlocks("userjianghun userwujiang userdaoju");
    });
    handlers.On("changeyinglong", [](Call& call) {
        FirstArgumentSoul(call).Set("type", "应龙");
        call.SendBlocks("userjianghun userwujiang");
    });
}

void AddEffectItems(Handlers& handlers) {
    handlers.On("duanhun", [](Call& call) {
        const std::string name = call.command.Argument(0);
        // Splits the name at its level: "aLv3" becomes "a" and "3", and the upgrade is "aLv4". A
        // name without a level counts as level 0, so its upgrade ends in "Lv1".
        const std::vector<std::string> parts = Split(ReplaceAll(name, "Lv", "|"), '|');
        const std::string upgraded = fmt::format("{}Lv{}", parts[0], ParseInt(ElementOr(parts, 1, "0")) + 1);
        call.account.AddItem(name, -1);
        call.account.AddItem(upgraded, 1);
        call.account.AddItem("魂点", -300);
        call.reply.Pstr(2, upgraded);
        call.SendBlocks("userdaoju");
    });
    handlers.On("huishouyuanpei", [](Call& call) {
        call.account.AddItem(call.command.Argument(0), -1);
        call.account.AddItem("魂点", 100);
        call.reply.Pstr("获得魂点x100");
        call.SendBlocks("userdaoju");
    });
}

/// A named text that lists entries of ',' fields, each beginning with its id.
class Listing {
public:
    // Empty entries are skipped, so an empty text gives an empty list instead of one entry without
    // an id.
    Listing(Call& call, std::string name) : call_(call), name_(std::move(name)) {
        for (const std::string& entry : SplitNonEmpty(call.Text(name_), '|')) entries_.push_back(Split(entry, ','));
    }

    // Gives null when no entry has the id. The pointer leads into this list, so it must not be
    // used after an Add or Remove.
    const std::vector<std::string>* Find(std::string_view id) const { return FindRow(entries_, Id, id); }

    // Each of these stores the list and gives its text.
    std::string Add(std::vector<std::string> fields) {
        // The id goes in front, so field n of the argument becomes field n + 1 of the entry.
        fields.insert(fields.begin(), call_.account.FreshId());
        entries_.push_back(std::move(fields));
        return Store();
    }
    std::string Set(std::string_view id, int field, std::string value) {
        // An unknown id changes nothing, yet the list is still stored and returned. The field must
        // already exist in the entry, because `at` throws otherwise.
        if (auto* entry = FindRow(entries_, Id, id)) entry->at(field) = std::move(value);
        return Store();
    }
    std::string Remove(std::string_view id) {
        std::erase_if(entries_, [id](const auto& entry) { return Id(entry) == id; });
        return Store();
    }

private:
    static const std::string& Id(const std::vector<std::string>& entry) { return entry.front(); }

    // Returns exactly the text it puts into the account, so the answer and the stored list agree.
    std::string Store() {
        std::vector<std::string> texts;
        for (const auto& entry : entries_) texts.push_back(Join(entry, ","));
        return call_.account.texts[name_] = Join(texts, "|");
    }

    // Held by reference, so a Listing must not outlive the call it was made for.
    Call& call_;
    std::string name_;
    std::vector<std::vector<std::string>> entries_;
};

void AddPresets(Handlers& handlers) {
    // Positions within a stored entry, where 0 is the id and the worn souls start at 1.
    constexpr int kName = 7, kOwner = 8;
    const auto on = [&](const char* word, std::function<std::string(Call&, Listing&)> edit) {
        handlers.On(word, [edit](Call& call) {
            // Parsed afresh for each command, so no list is shared between calls or accounts.
            Listing presets(call, "jianghunyes");
            call.reply.Block("jianghunyes", edit(call, presets));
        });
    };
    on("savejianghunye", [](Call& call, Listing& presets) {
        std::vector<std::string> fields = WornIds(call);
        // Eight fields here become nine once Add puts the id in front, so that kName and kOwner
        // both exist, empty, for the later commands to set.
        fields.resize(kOwner);
        call.reply.Pstr("保存成功");
        return presets.Add(fields);
    });
    on("deletejianghunye", [](Call& call, Listing& presets) { return presets.Remove(call.command.Argument(0)); });
    on("updatejianghunyename", [](Call& call, Listing& presets) {
        return presets.Set(call.command.Argument(0), kName, call.command.Argument(1));
    });
    on("changefangantotongyong",
       [](Call& call, Listing& presets) { return presets.Set(call.command.Argument(1), kOwner, ""); });
    on("changefangantozhuanshu", [](Call& call, Listing& presets) {
        const Record& general = call.account.generals.At("id", call.command.Argument(0));
        // The owner is stored as the general's "wujiangid", although the command names the general
        // by "id".
        return presets.Set(call.command.Argument(1), kOwner, general.Get("wujiangid"));
    });
    // Uses Reporting instead of the helper above, because this changes souls and generals and
    // leaves the presets alone.
    handlers.On("equipjianghunye", Reporting("pstr", "pstr2", [](Call& call) {
                    const Listing presets(call, "jianghunyes");
                    const auto* preset = presets.Find(call.command.Argument(0));
                    // With the id in front, slot n is field n of the preset. An unknown preset
                    // wears nothing, and a saved soul that has since left the account is passed
                    // over.
                    for (int slot = 1; preset && slot <= kSoulSlots; ++slot) {
                        const std::string& id = preset->at(slot);
                        if (call.account.souls.Find("id", id)) call.account.Wear(call.command.Argument(1), id);
                    }
                }));
}

void AddStrategies(Handlers& handlers) {
    constexpr const char* kStrategies = "souls_strategies";
    // The single empty field is the name, which has to be there for the renaming command to set
    // field 1.
    handlers.On("buildjianghuncelue", [](Call& call) { Listing(call, kStrategies).Add({""}); });
    handlers.On("changejianghunceluename", [](Call& call) {
        call.reply.Pstr(Listing(call, kStrategies).Set(call.command.Argument(0), 1, call.command.Argument(1)));
    });
    handlers.On("deletejianghuncelue",
                [](Call& call) { call.reply.Pstr(Listing(call, kStrategies).Remove(call.command.Argument(0))); });
}

}  // namespace

void Register(Handlers& handlers) {
    AddWearing(handlers);
    AddRecycling(handlers);
    AddReworking(handlers);
    AddPreviews(handlers);
    AddEffectItems(handlers);
    AddPresets(handlers);
    AddStrategies(handlers);
}

}  // namespace kw::sandbox::souls
