#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/reply.h"

namespace kw::sandbox {

/// tools/sandbox/data of the checkout that this was built from.
const char* DataFolder();

/// The sample data: sections of "name = value" entries, in the format that README.md describes.
class Data {
public:
    struct Entry {
        std::string name;
        std::string value;
    };
    using Section = std::vector<Entry>;

    /// Every .txt file below the data folder, read once.
    static const Data& Files();

    /// Adds one file's text. A line that it cannot read throws, naming `origin` and the line.
    void Read(std::string_view text, std::string_view origin);

    /// The entries of all the sections with this heading, in file order.
    const Section& Entries(std::string_view heading) const;
    /// The value of the last entry of that name, or null.
    const std::string* Find(std::string_view heading, std::string_view name) const;
    /// The same, throwing when there is none.
    const std::string& At(std::string_view heading, std::string_view name) const;

    /// The reply section for this word with the longest prefix of the arguments, or null.
    const Section* ReplyTo(const Command& command) const;
    /// One command for each reply section: its word and its prefix.
    std::vector<Command> AnsweredCommands() const;
    /// The replies and texts that are defined twice; the later one holds.
    const std::vector<std::string>& Repeats() const { return repeats_; }

private:
    /// The sections that a heading opens: several for "reply one|two".
    std::vector<Section*> Open(std::string_view heading);

    std::map<std::string, Section, std::less<>> sections_;
    /// By word, then by prefix.
    std::map<std::string, std::map<std::string, Section>, std::less<>> replies_;
    std::vector<std::string> repeats_;
};

}  // namespace kw::sandbox
