#pragma once

#include "base/fields.h"

namespace kw::social {

/// An item of the expedition's shop: "id_name_three descriptions_level_rarity_type_price_damage".
struct YuanzhengEquip {
    static constexpr int kTopLevel = 3;

    explicit YuanzhengEquip(std::string_view text);

    /// Empty for a level that it does not describe.
    std::string GetDescByLv(int level) const;
    /// "lv.2", or "lv.max".
    std::string LevelText() const;

    std::string equipid, equipname, desc;
    int lv = 0;
    std::string ur, type;
    int needgold = 0, dmg = 0;
};

/// The player's stores on the expedition, and its shop: 19 fields separated by '|'.
struct Yuanzheng {
    explicit Yuanzheng(std::string_view text);

    int shoplv = 0, shopexp = 0, gold = 0, junliang = 0;
    int qianglv = 0, qilv = 0, jianlv = 0, celv = 0, gonglv = 0;
    int equipingmaxnum = 0, cangkumaxnum = 0, shoplvneedexp = 0;
    bool islock = false;
    int refreshneedgold = 0, zhengbingbili = 0, junliangmax = 0;
    /// On sale, equipped and in storage.
    Records<YuanzhengEquip> shopequips, equipings, cangkuequips;
};

/// A stage of the expedition: "index_part_section_status_boss mark_enemy=enemy…".
struct YuanzhengNode {
    explicit YuanzhengNode(std::string_view text);

    /// Takes what may change of a stage: its status and its enemies.
    void UpdateShow(const YuanzhengNode& other);

    int index = 0;
    std::string pian, zhang, status;
    int ispiandiboss = 0;
    std::vector<std::string> enemys;
};

/// A general who holds a stage: "name,troops,most troops,level".
struct ExpeditionEnemy {
    explicit ExpeditionEnemy(std::string_view text);

    std::string name, troops, mostTroops, level;
    float share = 0;
};

}  // namespace kw::social
