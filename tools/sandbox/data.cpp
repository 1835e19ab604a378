/*
 * Loads the sample data and answers lookups in it. Files reads the whole folder on first use and
 * passes each text to Read, which goes through it line by line and adds entries to the sections
 * that Open gave for the latest heading. Plain sections with the same heading grow together across
 * files, while a reply section that is defined again replaces the earlier one. Later definitions
 * win in both cases, so the order of the files matters.
 */
#include "sandbox/data.h"

#include <filesystem>
#include <fstream>
#include <ranges>
#include <set>
#include <sstream>
#include <stdexcept>

#include "base/fields.h"
#include "base/log.h"
#include "base/text.h"

namespace kw::sandbox {
namespace {

Data ReadFolder(const std::filesystem::path& folder) {
    // Directory iteration has no fixed order. The sorted set gives one, so that the same
    // definition comes last on every run.
    std::set<std::filesystem::path> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ".txt") paths.insert(file.path());
    }
    Data data;
    for (const auto& path : paths) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        data.Read(text.view(), path.string());
    }
    for (const std::string& repeat : data.Repeats()) LogWarning("The sandbox data defines {} twice", repeat);
    return data;
}

}  // namespace

const Data& Data::Files() {
    // Built by the first call, and just once even if several threads arrive together. If reading
    // throws, the exception reaches the caller and the next call tries again.
    static const Data kFiles = ReadFolder(DataFolder());
    return kFiles;
}

void Data::Read(std::string_view text, std::string_view origin) {
    std::string_view heading;
    // These point into the maps, whose elements stay in place while others are added.
    std::vector<Section*> open;
    bool inEntry = false;
    int number = 0;
    for (const std::string_view line : Fields(text, '\n')) {
        ++number;
        const std::string_view content = Trim(line);
        // Skipped lines leave inEntry as it was, so a value can continue after a blank or a
        // comment. A # followed directly by a word does not start a comment.
        if (content.empty() || content.starts_with("# ") || content == "#") continue;

        const bool indented = line.starts_with(' ');
        const std::size_t equals = content.find('=');
        if (indented && inEntry) {
            // The pieces are joined without a space: "a = x" and then an indented "y" give "xy".
            // An = in such a line belongs to the value. As inEntry is set only after a push,
            // back() has an entry to work on.
            for (Section* section : open) section->back().value += content;
        } else if (!indented && content.starts_with('[') && content.ends_with(']')) {
            heading = content.substr(1, content.size() - 2);
            open = Open(heading);
            inEntry = false;
        } else if (!indented && !open.empty() && equals != content.npos) {
            const Entry entry{std::string(Trim(content.substr(0, equals))),
                              std::string(Trim(content.substr(equals + 1)))};
            // Has to come before the push, after which the name would always be found.
            if (heading.ends_with("texts") && Find(heading, entry.name)) repeats_.push_back(entry.name);
            for (Section* section : open) section->push_back(entry);
            inEntry = true;
        } else {
            throw std::runtime_error(fmt::format("{}:{}: expected a [heading] or name = value", origin, number));
        }
    }
}

std::vector<Data::Section*> Data::Open(std::string_view heading) {
    constexpr std::string_view kReply = "reply ";
    if (!heading.starts_with(kReply)) return {&sections_[std::string(heading)]};

    heading.remove_prefix(kReply.size());
    const std::string_view words = Before(heading, ' ');
    const std::string prefix(Trim(heading.substr(words.size())));
    std::vector<Section*> sections;
    // The heading "reply one|two 3" files the prefix "3" under both words. Without a prefix the
    // key is empty text, which every argument list starts with, so that section answers whatever
    // no longer prefix matches.
    for (const std::string& word : Split(words, '|')) {
        const auto [place, fresh] = replies_[word].insert_or_assign(prefix, Section());
        if (!fresh) repeats_.push_back(fmt::format("the reply to {},{}", word, prefix));
        sections.push_back(&place->second);
    }
    return sections;
}

const Data::Section& Data::Entries(std::string_view heading) const {
    static const Section kNone;
    const auto found = sections_.find(heading);
    return found == sections_.end() ? kNone : found->second;
}

const std::string* Data::Find(std::string_view heading, std::string_view name) const {
    for (const Entry& entry : Entries(heading) | std::views::reverse) {
        if (entry.name == name) return &entry.value;
    }
    return nullptr;
}

const std::string& Data::At(std::string_view heading, std::string_view name) const {
    if (const std::string* value = Find(heading, name)) return *value;
    throw std::out_of_range(fmt::format("the sandbox data has no \"{}\" under [{}]", name, heading));
}

// For the arguments "1,2,3" the prefixes "1,2", "1" and "" would be tried in that order. They are
// compared as plain text, so "1" also fits arguments that begin with "12".
const Data::Section* Data::ReplyTo(const Command& command) const {
    const auto found = replies_.find(command.Word());
    if (found == replies_.end()) return nullptr;
    const std::string arguments = command.Arguments();
    // Of two prefixes of one text, the longer sorts last.
    for (const auto& [prefix, section] : found->second | std::views::reverse) {
        if (arguments.starts_with(prefix)) return &section;
    }
    return nullptr;
}

std::vector<Command> Data::AnsweredCommands() const {
    std::vector<Command> commands;
    for (const auto& [word, sections] : replies_) {
        for (const auto& [prefix, section] : sections) commands.push_back({kGameAction, word + "," + prefix});
    }
    return commands;
}

}  // namespace kw::sandbox
