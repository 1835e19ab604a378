#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kw::sandbox {

/// The format of a kind of record: the client's names for its fields, with the separators between them.
struct Layout {
    /// From a text such as "id,name_count", which must outlive the layout.
    explicit Layout(std::string_view format);

    std::vector<std::string_view> names;
    /// The one that follows each field but the last.
    std::string separators;

    static const Layout& Resources();
    static const Layout& General();
    static const Layout& Soul();
    static const Layout& Item();
    static const Layout& Equipment();
};

/// An editable list of fields that writes its record text: general.Add("level", 1).Set("islocked", 1).
/// An unknown field name throws.
class Record {
public:
    /// Fields that the text lacks are empty.
    explicit Record(const Layout& layout, std::string_view text = "");

    const std::string& Get(std::string_view field) const;
    /// 0 when the field holds no number.
    int Int(std::string_view field) const;
    Record& Set(std::string_view field, std::string value);
    Record& Set(std::string_view field, std::int64_t value);
    Record& Add(std::string_view field, int amount);

    std::string Text() const;

private:
    std::size_t IndexOf(std::string_view field) const;

    const Layout* layout_;
    std::vector<std::string> fields_;
};

/// The records of one list block.
class RecordList : public std::vector<Record> {
public:
    /// The first record whose field has this value, or null.
    Record* Find(std::string_view field, std::string_view value);
    const Record* Find(std::string_view field, std::string_view value) const;
    /// The same, throwing when there is none.
    Record& At(std::string_view field, std::string_view value);
    const Record& At(std::string_view field, std::string_view value) const;
    void Remove(std::string_view field, std::string_view value);

    /// The record texts joined by '|'.
    std::string Text() const;
};

}  // namespace kw::sandbox
