#pragma once

#include <string>
#include <string_view>

namespace kw::core {

/// One story task: "id,description,condition". The condition (tiaojian) is '_' fields, the first of them its type.
/// An accessor of another type's field gives 0 or "".
struct KWTask {
    KWTask() = default;
    explicit KWTask(std::string_view text);

    int GetTiaojianId() const;
    /// Type 1: take a choice in a dialogue; choice 0 means any.
    int GetTiaojian1DiaId() const { return ConditionNumber("1", 1); }
    int GetTiaojian1chooseId() const { return ConditionNumber("1", 2); }
    /// Type 3: tap an NPC.
    int GetTiaojian3NPCId() const { return ConditionNumber("3", 1); }
    /// Type 5: take a choice with an NPC while holding an item.
    int GetTiaojian5npcId() const { return ConditionNumber("5", 1); }
    int GetTiaojian5chooseId() const { return ConditionNumber("5", 2); }
    std::string GetTiaojian5giyu() const { return ConditionText("5", 3); }
    /// Type 12: fight an NPC, with a largest line-up and a '=' list of the allowed generals.
    int GetTiaojian12npcId() const { return ConditionNumber("12", 1); }
    int GetTiaojian12chuzhanmaxnum() const { return ConditionNumber("12", 3); }
    std::string GetTiaojian12xiandingchuzhan() const { return ConditionText("12", 4); }

    bool HasConditionType(std::string_view type) const;

    int id = 0;
    std::string desc;
    std::string overtiaojian;

private:
    int ConditionNumber(std::string_view type, int field) const;
    std::string ConditionText(std::string_view type, int field) const;
};

}  // namespace kw::core
