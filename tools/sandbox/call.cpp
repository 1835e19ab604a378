/*
 * Turns names into text and puts the results into the reply of a call. Fill replaces each ${name}
 * with what Text finds for it, and Text fills what it finds in turn, so the two recurse and pass a
 * depth along. A name is sought first among the account's own texts, then among the values built
 * in here, and last in the data files. Storing an account text therefore overrides the other two,
 * and erasing it brings them back. Apply and SendBlocks are the ways in for whole sections and
 * lists of blocks.
 */
#include <optional>
#include <stdexcept>

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "sandbox/handlers.h"
#include "sandbox/roster.h"

namespace kw::sandbox {
namespace {

// Each name inside a named text adds one to the depth. Fill accepts depths 0 to 16 and throws at
// 17, so a text that names itself ends in an exception and not in endless recursion.
constexpr int kDeepestNesting = 16;

/// The whole record, or one field of it when the key ends in ".field".
std::string Pick(const Record* record, std::string_view key) {
    if (!record) return "";
    const std::size_t dot = key.find('.');
    return dot == key.npos ? record->Text() : record->Get(key.substr(dot + 1));
}

/// The player's general of this name or, for a player without one, a stand-in from the roster.
Record GeneralNamed(const Account& account, std::string_view name) {
    const Record* owned = account.FindGeneral(name);
    return owned ? *owned : MakeGeneral(name);
}

/// The values written "kind:key".
std::optional<std::string> KeyedValue(const Account& account, std::string_view kind, std::string_view key) {
    // For "soul:2.name" this is "2", which selects the record, while Pick gets the whole "2.name"
    // and reads the field after the dot. The item, resource, card and scratch kinds use the key
    // undivided.
    const std::string_view which = Before(key, '.');
    if (kind == "item") return std::to_string(account.ItemCount(key));
    if (kind == "resource") return account.resources.Get(key);
    if (kind == "soul") return Pick(ElementAt(account.souls, ParseInt(which)), key);
    if (kind == "card") return NameCard(GeneralNamed(account, key), account.souls);
    if (kind == "general" || kind == "recruit") {
        // A "recruit" is always made from the roster, even when the player owns a general of that
        // name.
        const Record general = kind == "general" ? GeneralNamed(account, which) : MakeGeneral(which);
        return Pick(&general, key);
    }
    if (kind == "scratch") {
        const auto found = account.scratch.find(key);
        // A scratch key that is not set reads as empty text. Giving nullopt here would send Text
        // on to the data files, which throw for a name they lack.
        return found == account.scratch.end() ? "" : found->second;
    }
    return std::nullopt;
}

std::optional<std::string> BuiltInValue(const Call& call, std::string_view name) {
    const Account& account = call.account;
    if (name == "userziyuan") return account.resources.Text();
    if (name == "userwujiang") return account.generals.Text();
    if (name == "userjianghun") return account.souls.Text();
    if (name == "userdaoju") return account.items.Text();
    if (name == "equipment") return account.equipment.Text();
    if (name == "skill_catalogue") return SkillCatalogue();
    if (name == "codex") return Codex();
    if (name == "id") return account.id;
    if (name == "name") return account.name;
    if (name == "address") return call.addresses[0];
    if (name == "address2") return call.addresses[1];
    if (name == "args") return call.command.Arguments();
    if (name == "now") return std::to_string(call.now);

    constexpr std::size_t kStemSize = 3;
    // With "arg2" this is 2 and selects Argument(2); with "now60" it is 60 and is added to the
    // time. The min keeps substr from throwing on a name shorter than three characters.
    const auto number = TryParseInt(name.substr(std::min(kStemSize, name.size())));
    if (number && name.starts_with("arg")) return call.command.Argument(*number);
    if (number && name.starts_with("now")) return std::to_string(call.now + *number);

    const std::size_t colon = name.find(':');
    if (colon == name.npos) return std::nullopt;
    return KeyedValue(account, name.substr(0, colon), name.substr(colon + 1));
}

}  // namespace

std::string Call::Fill(std::string_view text, int depth) const {
    if (depth > kDeepestNesting) throw std::runtime_error("a named text holds itself");
    std::string filled;
    for (std::size_t start = 0; (start = text.find("${")) != text.npos;) {
        const std::size_t end = text.find('}', start);
        if (end == text.npos) throw std::runtime_error("a ${ is not closed");
        filled += text.substr(0, start);
        // The name runs to the first }, so it cannot hold another ${...} itself. For "a${id}b"
        // this round adds "a" and the id, and "b" is left for the append at the end.
        filled += Text(text.substr(start + 2, end - start - 2), depth + 1);
        text.remove_prefix(end + 1);
    }
    return filled.append(text);
}

std::string Call::Text(std::string_view name, int depth) const {
    if (const auto own = account.texts.find(name); own != account.texts.end()) return Fill(own->second, depth);
    // What a client sent is never filled in.
    if (auto value = BuiltInValue(*this, name)) return *value;
    return Fill(Data::Files().At("texts", name), depth);
}

void Call::SendBlocks(std::string_view names) {
    for (const std::string& block : SplitNonEmpty(names, ' ')) reply.Block(block, Text(block));
}

void Call::Apply(const Data::Section& section) {
    for (const auto& [name, value] : section) {
        if (name == "blocks") {
            SendBlocks(value);
        } else {
            reply.Set(name == "status" ? "actionstatus" : name, Fill(value));
        }
    }
}

}  // namespace kw::sandbox
