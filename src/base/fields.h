#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"

namespace kw {

/// A text cut at a separator. Empty fields count, so "" has one field and "a," has two.
/// Reading a missing field or a bad number throws MalformedText. It only views the text, which must outlive it.
class Fields {
public:
    Fields(std::string_view text, char separator);
    Fields(const char* text, char separator) : Fields(std::string_view(text), separator) {}
    Fields(std::string&&, char) = delete;

    int Count() const { return count_; }
    bool Has(int index) const { return index >= 0 && index < count_; }
    /// Throws unless there are at least `count` fields.
    void Require(int count) const;

    std::string_view View(int index) const {
        if (!Has(index)) ThrowMissing(index);
        return begin()[index];
    }
    std::string Text(int index) const { return std::string(View(index)); }
    int Int(int index) const { return ParseInt(View(index)); }
    std::int64_t Int64(int index) const { return ParseInt64(View(index)); }
    float Float(int index) const { return ParseFloat(View(index)); }
    /// One field, cut again at a deeper separator.
    Fields Cut(int index, char separator) const { return {View(index), separator}; }

    /// Reads the fields from `first` on, each as its target's type. A bool is true for "1".
    template <class... Targets>
    void ReadFrom(int first, Targets&... targets) const {
        (Store(View(first++), targets), ...);
    }

    const std::string_view* begin() const { return many_.empty() ? few_.data() : many_.data(); }
    const std::string_view* end() const { return begin() + count_; }

private:
    static void Store(std::string_view field, std::string& target) { target = field; }
    static void Store(std::string_view field, int& target) { target = ParseInt(field); }
    static void Store(std::string_view field, std::int64_t& target) { target = ParseInt64(field); }
    static void Store(std::string_view field, bool& target) { target = field == "1"; }

    void Append(std::string_view field);
    [[noreturn]] void ThrowMissing(int index) const;

    // Nearly every record fits here, and so is read without an allocation.
    std::array<std::string_view, 32> few_;
    std::vector<std::string_view> many_;
    int count_ = 0;
};

/// Every field as a text of its own; "" gives one empty text.
std::vector<std::string> Split(std::string_view text, char separator);
/// The same without the empty fields.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

/// A list of shared records.
template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

/// One record per field, each built from its text and the context; "" gives none.
template <class Record, class... Context>
Records<Record> ReadRecords(std::string_view text, char separator, const Context&... context) {
    Records<Record> records;
    if (text.empty()) return records;
    const Fields fields(text, separator);
    records.reserve(fields.Count());
    for (const std::string_view field : fields) records.push_back(std::make_shared<Record>(field, context...));
    return records;
}

/// One record per field that is not empty.
template <class Record>
Records<Record> ReadNonEmptyRecords(std::string_view text, char separator) {
    Records<Record> records;
    for (const std::string_view field : Fields(text, separator)) {
        if (!field.empty()) records.push_back(std::make_shared<Record>(field));
    }
    return records;
}

}  // namespace kw
