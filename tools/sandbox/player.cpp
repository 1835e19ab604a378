/*
 * Builds the accounts that the sandbox plays with. ReadAccount turns the data sections with a
 * given prefix into an Account, and the Player methods then adjust it and return the player, so
 * that calls can be chained. Generals must be there before what refers to them: equipment finds
 * its wearer by name, and resource texts may name generals.
 */
#include "sandbox/player.h"

#include "base/fields.h"
#include "base/text.h"
#include "sandbox/handlers.h"
#include "sandbox/roster.h"

namespace kw::sandbox {
namespace {

constexpr int kSampleSouls = 108;
constexpr int kMostGenerals = 400;
constexpr int kMostSouls = 2000;

/// "count[,description[,chapter,x,y]]"; an item with a place belongs to an exploration map.
void ReadItem(Account& account, const std::string& name, std::string_view row) {
    const Fields fields(row, ',');
    // Each item with a place becomes a record of its own under a fresh id, with the count last:
    // "1,a,3,5,7" read as id 12 gives "12_12_", the name, then "_a_3_5_7_1".
    if (fields.Has(2)) {
        const int id = ++account.lastId;
        account.items.emplace_back(
            Layout::Item(), fmt::format("{0}_{0}_{1}_{2}_{3}_{4}_{5}_{6}", id, name, fields.View(1), fields.Int(2),
                                        fields.Int(3), fields.Int(4), fields.Int(0)));
        return;
    }
    account.SetItem(name, fields.Int(0));
    if (Record* item = account.items.Find("name", name); item && fields.Has(1)) item->Set("desc", fields.Text(1));
}

/// "level stars [set of four, set of two]"
void ReadGeneral(Account& account, const std::string& name, std::string_view row) {
    constexpr int kTopSoulLevel = 15;
    const std::vector<std::string> columns = SplitNonEmpty(row, ' ');
    const int level = ParseInt(columns.at(0));
    Record& general = account.AddGeneral(name, level, ParseInt(columns.at(1)));
    // A row such as "60 5" ends here, without souls. A longer one needs both sets: the first fills
    // slots 1 to 4, the second the rest. The souls' level is a quarter of the general's, at most
    // 15, so level 40 gives 10.
    if (columns.size() == 2) return;
    general.Set("islocked", 1).Set("ischangyong", 1);
    for (int pos = 1; pos <= kSoulSlots; ++pos) {
        const Record& soul = account.AddSoul(columns.at(pos <= 4 ? 2 : 3), pos, 6, std::min(level / 4, kTopSoulLevel));
        account.Wear(general.Get("id"), soul.Get("id"));
    }
}

void ReadEquipment(Account& account, const std::string& name, std::string_view row) {
    Record item(Layout::Equipment(), fmt::format("{},,{},{}", account.FreshId(), name, row));
    // The link is kept on both sides, the wearer's id in the item and the item's id in the wearer.
    // An item without a known wearer is added unlinked.
    if (Record* wearer = account.generals.Find("name", item.Get("equipwjname"))) {
        item.Set("equipid", wearer->Get("id"));
        wearer->Set(item.Get("type") == "武器" ? "wuqiid" : "fangjuid", item.Get("id"));
    }
    account.equipment.push_back(std::move(item));
}

/// Gives the soul the special effect of its slot, if that has one.
void GrantEffect(Record& soul) {
    const std::string& pos = soul.Get("pos");
    if (const std::string* effect = Data::Files().Find("soul effects", pos)) soul.Set("tx", pos + "_" + *effect);
}

/// The account that the sections with this prefix describe.
Account ReadAccount(const std::string& prefix, std::string idPrefix = "") {
    const auto entries = [&](const char* heading) -> const auto& { return Data::Files().Entries(prefix + heading); };
    Account account;
    account.idPrefix = std::move(idPrefix);
    for (const auto& [name, row] : entries("generals")) ReadGeneral(account, name, row);
    for (const auto& [name, row] : entries("equipment")) ReadEquipment(account, name, row);
    for (const auto& [name, row] : entries("items")) ReadItem(account, name, row);

    // The line-ups among the resources name generals.
    const Command none;
    Reply unused;
    const Call call{none, account, unused};
    for (const auto& [fields, value] : entries("resources")) {
        // One entry may name several fields, parted by spaces, which all get the same text.
        for (const std::string& field : SplitNonEmpty(fields, ' ')) account.resources.Set(field, call.Fill(value));
    }
    return account;
}

}  // namespace

Player::Player() {
    // Read once and then copied, so changes to one player do not reach the next. It is built from
    // an Account, since the default constructor would enter its own initialization again.
    static const Player kOperator = Player(ReadAccount("")).Name(Data::Files().At("login", "name")).Souls(kSampleSouls);
    account_ = kOperator.account_;
}

Player Player::Guest() {
    Account account = ReadAccount("guest ");
    for (const auto& [name, text] : Data::Files().Entries("guest texts")) account.texts[name] = text;
    return Player(std::move(account));
}

Player Player::Largest() {
    // Long ids and well-worked souls bring the whole state to about 600 KB.
    Player player(ReadAccount("", "7f3c9a1e5b2d48c6a0e4d91b63f8c5027ad1e94b08c7f36a25d0b81e4c97a3f60d52e8b1c7"));
    player.Name("富甲天下").Generals(kMostGenerals).Souls(kMostSouls);
    for (Record& soul : player.account_.souls) GrantEffect(soul.Set("pro5", "暴击伤害").Set("pro5n", 6));
    return player;
}

Player& Player::Name(std::string name) {
    account_.Rename(std::move(name));
    return *this;
}

Player& Player::Resource(std::string_view field, std::int64_t value) { return Resource(field, std::to_string(value)); }

Player& Player::Resource(std::string_view field, std::string value) {
    account_.resources.Set(field, std::move(value));
    return *this;
}

Player& Player::Item(std::string_view name, int count) {
    account_.SetItem(name, count);
    return *this;
}

Player& Player::Generals(int count) {
    RecordList& generals = account_.generals;
    while (std::ssize(generals) > count) {
        // Clears what the last general wears before he goes, so that no soul or equipment keeps
        // the id of a missing general. Each cleared record no longer matches, which ends the inner
        // loop.
        for (RecordList* worn : {&account_.souls, &account_.equipment}) {
            while (Record* record = worn->Find("equipid", generals.back().Get("id"))) record->Set("equipid", "");
        }
        generals.pop_back();
    }
    std::vector<std::string> names = RosterNames();
    std::erase(names, kProtagonist);
    for (int i = static_cast<int>(generals.size()); i < count; ++i) {
        // Stars run from 2 to 6 and the level from 1 to ten times the stars: i = 9 gives 6 stars
        // and level 1 + 63 % 60 = 4. Names repeat once the roster is used up.
        const int star = 2 + i % 5;
        account_.AddGeneral(names[i % names.size()], 1 + i * 7 % (star * 10), star);
    }
    return *this;
}

Player& Player::Souls(int count) {
    RecordList& souls = account_.souls;
    while (std::ssize(souls) > count) {
        account_.TakeOff(souls.back().Get("id"));
        souls.pop_back();
    }
    const std::vector<std::string> types = SplitNonEmpty(Data::Files().At("soul sets", "all"), ' ');
    for (int i = static_cast<int>(souls.size()); i < count; ++i) {
        // The square of i % 7, divided by 9, makes high stars common: seven souls in a row get 6,
        // 6, 6, 5, 5, 4 and 2.
        const int star = 6 - i % 7 * (i % 7) / 9;
        // The i / 60 moves the slots on by one after every 60 souls, so the types do not keep
        // meeting the same slots.
        const int pos = 1 + (i + i / 60) % kSoulSlots;
        // Of eleven souls in a row, five get the levels 3, 6, 9, 12 and 15, and the other six stay
        // at 0.
        Record& soul = account_.AddSoul(types[i * 7 % types.size()], pos, star, i % 11 < 5 ? i % 11 * 3 + 3 : 0);
        if (star == 6 && i % 4 == 0) GrantEffect(soul);
    }
    return *this;
}

Player& Player::General(std::string_view name, std::string_view field, std::int64_t value) {
    return General(name, field, std::to_string(value));
}

Player& Player::General(std::string_view name, std::string_view field, std::string value) {
    // A general whom the account lacks is added first, so a field can be set without adding him
    // beforehand.
    Record* general = account_.FindGeneral(name);
    (general ? *general : account_.AddGeneral(name)).Set(field, std::move(value));
    return *this;
}

Player& Player::Block(std::string_view name, std::string text) {
    account_.texts[std::string(name)] = std::move(text);
    return *this;
}

Player& Player::Edit(const std::function<void(Account&)>& edit) {
    edit(account_);
    return *this;
}

}  // namespace kw::sandbox
