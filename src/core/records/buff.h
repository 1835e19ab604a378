#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace kw::core {

/// One status effect on a battle unit: "type+value+turns+icon[+cannot be dispelled[+description]]".
struct Buff {
    /// A buff of this many turns or more never counts down.
    static constexpr int kLasting = 100;

    Buff() = default;
    explicit Buff(std::string_view text);
    Buff(std::string_view type, int str, int time, std::string_view icon)
        : type(type), str(str), time(time), icon(icon) {}

    std::string BuffToString() const;
    /// The same text, added to the end of another.
    void AppendTo(std::string& text) const;
    /// What the player reads: the buff's own description, else that of its type, else nothing.
    std::string GetDesc() const;
    bool IsLasting() const { return time >= kLasting; }

    std::string type;
    int str = 0;
    int time = 0;
    std::string icon;
    bool iscannoqusan = false;
    std::string desc;
    int num = 0;  ///< How many are stacked; for display only.
};

/// The buffs in the fields from `first` on; none when that field is empty or absent.
std::vector<Buff> ReadBuffs(const Fields& fields, int first);

}  // namespace kw::core
