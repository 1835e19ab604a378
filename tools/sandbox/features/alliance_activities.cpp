/*
 * Answers for the alliance's stage map, troop strengths, treasure chests, difficulty settings and
 * shop. The map and the troops are computed anew for each call, while the rest is kept in the
 * account between calls. Chests and shop values start from the data files and become account texts
 * on their first change. Difficulty is kept in scratch under a key for each activity. Register
 * ties the command words to these parts, reusing one set of handlers for several activities.
 */
#include <cstdlib>

#include "base/lookup.h"
#include "sandbox/named_list.h"

namespace kw::sandbox::alliance_activities {
namespace {

const NamedList kOnSale{"alliance_on_sale", ','}, kWorn{"alliance_worn", ','}, kStored{"alliance_stored", ','};

/// An octagon of stages, taken at its centre and open one step beyond.
std::string Formation() {
    constexpr int kSide = 13, kCentre = 6, kRim = 10, kTakenRings = 1;
    constexpr std::string_view kKinds[] = {"单挑,吕布", "合战,孙策 周瑜 太史慈", "首领,司马懿 张辽 典韦 许褚 郭嘉"};
    std::string text = "5120||0,0,100,0,大首领,诸葛亮 姜维 赵云 马超 黄忠,open";
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        const int x = cell % kSide, y = cell / kSide;
        // The distance counts steps along rows and columns. The corners of the square lie 12 steps
        // out, so the rim of 10 cuts three cells from each corner and leaves 157 of the 169.
        const int ring = std::abs(x - kCentre) + std::abs(y - kCentre);
        if (ring > kRim) continue;
        const bool open = ring <= kTakenRings + 1;
        // Stages up to one step from the centre give 20 points, those two steps away give their
        // column number, and the rest give 0. The cell at x 4, y 6 is two steps out, so it is open
        // with 4 points.
        const int points = ring <= kTakenRings ? 20 : open ? x : 0;
        // The kind takes up two fields, because each text in kKinds has a comma of its own. One
        // column to the right raises the index by 1 and one row down by 2, both modulo 3, so cells
        // side by side differ in kind.
        text += fmt::format("|{},{},20,{},{},{},{}", x, y, points, kKinds[(x + 2 * y) % 3], open ? "open" : "close",
                            y == kCentre - 2 ? "江东小霸王" : "");
    }
    return text;
}

std::string TroopsOfEveryGeneral(const Account& account) {
    std::vector<std::string> troops;
    for (int place = 0; const Record& general : account.generals) {
        // The third field cycles through 100, 80, 60 and 40 by the general's place in the list, so
        // the fifth general has 100 again.
        troops.push_back(fmt::format("{}:100:{}:100", general.Get("id"), 100 - place++ % 4 * 20));
    }
    return Join(troops, "_");
}

/// Gives the player the chest, after which he may pick no other of its batch.
void OpenChest(Call& call, const std::string& family) {
    // A batch reads "id|flag|chests", with _ between the chests. A chest nobody has taken starts
    // with a comma, and one that is taken has the taker's name before it.
    std::vector<std::string> batches = Split(call.Text(family), ':');
    for (std::string& batch : batches) {
        const Fields fields(batch, '|');
        std::vector<std::string> chests = Split(fields.View(2), '_');
        std::string* chest = ElementAt(chests, call.command.Number(1));
        // Other batches, a chest number out of range and a chest already taken leave the batch
        // unchanged.
        if (fields.View(0) != call.command.Argument(0) || !chest || !chest->starts_with(',')) continue;
        // Must come before the insert: substr(1) drops the leading comma, which would no longer be
        // first once the name is there.
        call.reply.Pstr(chest->substr(1));
        chest->insert(0, call.account.name);
        batch = fmt::format("{}|0|{}", fields.View(0), Join(chests, "_"));
    }
    // Text returned the chests already filled, so from here on the account holds the full list and
    // no longer the reference to "alliance_chests".
    call.reply.Pstr(2, call.account.texts[family] = Join(batches, ":"));
}

void RegisterTreasure(Handlers& handlers, const char* askWord, const char* openWord) {
    const std::string family = std::string("alliance_") + openWord;
    // try_emplace keeps chests that were already opened. Both handlers call it, so a chest can be
    // opened without asking for the list first.
    const auto stock = [family](Call& call) { call.account.texts.try_emplace(family, "${alliance_chests}"); };
    handlers.On(askWord, [=](Call& call) {
        stock(call);
        call.reply.Pstr(call.Text(family));
    });
    handlers.On(openWord, [=](Call& call) {
        stock(call);
        OpenChest(call, family);
    });
}

void RegisterDifficulty(Handlers& handlers, const std::string& activity) {
    const std::string key = "alliance_difficulty_" + activity;
    // The first question stores the default, and later ones return what was stored or set since.
    handlers.On("get" + activity + "nandu",
                [key](Call& call) { call.reply.Pstr(call.account.scratch.try_emplace(key, "普通").first->second); });
    handlers.On("set" + activity + "nandu",
                [key](Call& call) { call.reply.Pstr(call.account.scratch[key] = call.command.Argument(0)); });
}

void AddTo(Call& call, const std::string& number, int amount) {
    // Reads through Text, so the first change starts from the number in the data files; the result
    // then overrides it in the account.
    call.account.texts[number] = std::to_string(ParseInt(call.Text(number)) + amount);
}

/// Moves the item that the command names, to nowhere when it is sold, and counts its price that many times.
void Move(Call& call, const NamedList& from, const NamedList* to, int priceTimes) {
    constexpr int kPriceField = 6;
    const std::string item =
        from.Take(call, [&](const auto& entry) { return Before(entry, '_') == call.command.Argument(0); });
    // Without this, an item that is not in the list would still be appended as empty text.
    if (item.empty()) return;
    if (to) to->Append(call, item);
    // Buying passes -1, selling 1, and putting on or taking off 0. With 100 gold and a price of
    // 30, buying leaves 70.
    AddTo(call, "alliance_shop_gold", priceTimes * Fields(item, '_').Int(kPriceField));
}

void RegisterShop(Handlers& handlers) {
    const auto changing = [&](const char* word, Handlers::Handler change) {
        handlers.On(word, [change = std::move(change)](Call& call) {
            change(call);
            call.reply.Pstr(call.Text("alliance_shop"));
        });
    };
    changing("yuanzhengbuy", [](Call& call) { Move(call, kOnSale, &kStored, -1); });
    changing("yuanzhengsale", [](Call& call) { Move(call, kStored, nullptr, 1); });
    changing("yuanzhengequip", [](Call& call) { Move(call, kStored, &kWorn, 0); });
    changing("yuanzhengxiexia", [](Call& call) { Move(call, kWorn, &kStored, 0); });
    changing("yuanzhengshoplevelup", [](Call& call) { AddTo(call, "alliance_shop_level", 1); });
    // With the account's list gone, the goods on sale are those of the data files again.
    changing("yuanzhengshoprefresh", [](Call& call) { call.account.texts.erase(kOnSale.name); });
    changing("yuanzhengsuoding", [](Call& call) {
        call.account.texts["alliance_shop_locked"] = call.Text("alliance_shop_locked") == "1" ? "0" : "1";
    });
}

}  // namespace

void Register(Handlers& handlers) {
    for (const char* word : {"baguazhen", "updatebaguazhen"}) {
        handlers.On(word, [](Call& call) { call.reply.Pstr(Formation()); });
    }
    for (const char* word : {"getyuanzhengwujianghp", "getshangluowjhp"}) {
        handlers.On(word, [](Call& call) { call.reply.Pstr(TroopsOfEveryGeneral(call.account)); });
    }
    RegisterTreasure(handlers, "getbaguabaozanginfo", "openbaguabaozang");
    RegisterTreasure(handlers, "getyuanzhengbaozanginfo", "openyuanzhengbaozang");
    RegisterTreasure(handlers, "getshangluobaozanginfo", "openshangluobaozang");
    RegisterTreasure(handlers, "getlmzbaoxianginfo", "openlmzbaoxiang");
    RegisterDifficulty(handlers, "yuanzheng");
    RegisterDifficulty(handlers, "shangluo");
    RegisterShop(handlers);
}

}  // namespace kw::sandbox::alliance_activities
