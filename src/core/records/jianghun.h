#pragma once

#include <string>
#include <string_view>

namespace kw::core {

struct Wujiang;

/// One attribute of a soul. It views the soul's own text.
struct SoulAttribute {
    std::string_view name;
    int value = 0;
    /// What refining has grown and boosted; only sub-attributes 1 to 4 have any.
    int growth = 0;
    int boost = 0;
};

/// "+12", or "+3%" for the kinds that are a percentage.
std::string AttributeText(std::string_view name, int value);

/// A general soul (jianghun): an item worn in one of six slots.
struct Jianghun {
    static constexpr int kMaxLevel = 15;

    Jianghun() = default;
    explicit Jianghun(std::string_view info);
    /// Fills in sample attributes.
    void Init();

    std::string id;
    int exp = 0;
    /// The record id of the general who wears it; empty when it is free.
    std::string equipid;
    std::string type;
    int star = 0, level = 0;
    /// The slot, 1 to 6.
    int pos = 0;
    std::string mpro, pro1, pro2, pro3, pro4, pro5;
    int mpron = 0, pro1n = 0, pro2n = 0, pro3n = 0, pro4n = 0, pro5n = 0;
    int procz1 = 0, procz2 = 0, procz3 = 0, procz4 = 0, chongzhunum = 0;
    int biangengpos = 0, prozf1 = 0, prozf2 = 0, prozf3 = 0, prozf4 = 0;
    int isqizhi = 0;
    /// The special effect, "slot_name_description"; empty for none.
    std::string tx;
    std::string xiyoudu;

    bool isSelect = false;

    int GetXiyouduNum() const;
    /// The grade whose colours its rank wears ("N" to "SSR"); "" for an unknown rank.
    std::string_view ColourGrade() const;
    std::string GetPosStr() const;
    bool IsCanJinglian(std::string_view daojutype) const { return daojutype == type || daojutype == "魂"; }

    bool IsSp() const { return !tx.empty(); }
    /// The effect's name with its level mark, its description and its level; "" and 0 for what it lacks.
    std::string EffectName() const;
    std::string EffectDescription() const;
    int EffectLevel() const;

    /// Sub-attribute 1 to 5; any other number gives the main attribute.
    SoulAttribute Attribute(int number) const;
    /// The texts of the value, growth and boost of "1", "2"…; anything else ("m") gives the main attribute's value.
    std::string GetPro(std::string_view num) const;
    std::string GetProcz(std::string_view num) const;
    std::string GetProCS(std::string_view num) const;
    /// Its value of an attribute name (or "重铸"), for sorting.
    int GetProByProType(std::string_view pro) const;
    /// What it would add to a stat ("str", "crt"…) of that general.
    int GetPropointByType(std::string_view stat, const Wujiang& general) const;
    /// The same with the shares of the wearer's base stats counted in millionths.
    int GetProByType(std::string_view stat, const Wujiang& wearer) const;

    int GetLevelupNeedGold() const;
    int GetLevelupExp() const { return GetLevelupExp(level); }
    int GetLevelupExp(int fromLevel) const;
    /// The experience that it gives as strengthening material.
    int GetQianghuExp() const;
    int WillLvupNum(int ex) const;

    /// What recycling it yields.
    int GetHSMoney() const;
    int GetHSCanhun() const;
    int GetHSJinhun() const;
    int GetHSYuanhun() const;
    int GetHSJiehun() const;
};

}  // namespace kw::core
