#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// A weapon or a piece of armour.
struct Equip {
    explicit Equip(std::string_view info);

    std::string id;
    /// The record id of the general who wears it; empty when it is free.
    std::string equipid;
    std::string name;
    /// "武器" or "防具".
    std::string type;
    int lv = 0;
    std::string ur, equipwjname, protype;
    /// Effects are a name, a level ("0" while not active) and a description, joined by 'x'.
    std::string zhuanshutexiao;
    std::vector<std::string> texiao;

    bool isCanEquip(std::string_view pro) const;
    /// Whether an effect of that name is active.
    bool HasTexiao(std::string_view effectName) const;
};

}  // namespace kw::core
