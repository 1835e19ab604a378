#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/records/exp_table.h"

namespace kw {
class Fields;
}

namespace kw::core {

struct Jianghun;

/// The catalogue id of the player's own general.
inline constexpr int kProtagonistId = 45;

/// A general (wujiang): owned, in the gallery, on a name card, or only a figure in a scene.
struct Wujiang {
    static constexpr int kSoulSlots = 6;

    Wujiang() = default;
    /// From a record text of '_' fields. `KWManager::ReadWujiang` also finds its souls and completes its skills.
    explicit Wujiang(std::string_view info);

    /// A figure for a scene, mirrored when `isfan`.
    static Wujiang Figure(std::string_view name, bool isfan = false);
    /// A recruit's reward that is no general, such as "金魂x50".
    static Wujiang RewardCard(std::string_view name);
    /// Another player's general: its record and the six souls that it wears, joined by ':'.
    static Wujiang FromNameCard(std::string_view info);
    /// Fills in sample skills.
    void Init();

    std::string id, name;
    int level = 0, star = 0, exp = 0, isJuexing = 0;
    int str = 0, def = 0, hp = 0, spd = 0, crt = 0, crtd = 0, hit = 0, resist = 0;
    /// "name=level=entry of level 1=entry of level 2…"
    std::string skill1, skill2, skill3, skillsp;
    std::array<std::string, kSoulSlots> jianghunids;
    /// Null for an empty slot.
    std::array<std::shared_ptr<Jianghun>, kSoulSlots> jianghunlist;
    /// What the worn souls add.
    int jhstr = 0, jhdef = 0, jhhp = 0, jhspd = 0, jhcrt = 0, jhcrtd = 0, jhhit = 0, jhresist = 0;
    std::string jianghun, juexinginfo, ur;
    int islocked = 0, wujiangid = 0;
    std::string pro, zhenying;
    int zhandouli = 0;

    // Shorter records end somewhere from here on.
    int ischangyong = 0, gaojuelv = 0;
    std::string wuqiid, fangjuid;
    std::string pjstr, pjdef, pjhp, pjspd;
    int pvpstr = 0, pvpdef = 0, pvphp = 0, pvpspd = 0, pvpcrt = 0, pvpcrtd = 0, pvphit = 0, pvpresist = 0;
    std::string pvpjianghun;
    bool isnew = false;
    int njuexinglv = 0;
    std::string zhujiangji, fujiangji;
    int haoganlv = 0, haoganexp = 0, yxz1num = 0, yxz2num = 0, yxz3num = 0;
    std::string jiban, icon;
    int yxz1numnew = 0, yxz2numnew = 0, yxz3numnew = 0;

    bool isSelect = false;
    bool isfan = false;

    int GetTureLv() const { return level + 5 * star - 10; }
    /// The highest level that its stars allow.
    int LevelCap() const { return 5 * star + 10; }
    /// The level written in `skillsp`, or the fallback when there is none.
    int SpecialSkillStage(int fallback) const;
    bool IsEquipedJianghun() const;
    bool IsJihuoZhujiangji() const { return njuexinglv > 4 && !zhujiangji.empty(); }
    bool IsJihuoFujiangji() const { return njuexinglv > 6 && !fujiangji.empty(); }

    /// Whether a skill can rise no further for now. One without a level cannot.
    bool IsSkillMan(std::string_view skill) const;
    bool IsAllskillMan() const { return IsAllskillNoSPMan() && IsSkillMan(skillsp); }
    bool IsAllskillNoSPMan() const { return IsSkillMan(skill1) && IsSkillMan(skill2) && IsSkillMan(skill3); }

    /// The sort weight in lists that favour a profession. The flag only tells it from the material weight.
    int GetJiaquan(bool isjiaquan, std::string_view jiaquanpro) const;
    /// The sort weight as material for training the general of that name.
    int GetJiaquan(std::string_view trainedName) const;
    /// The score for a dispatch that asks for that profession.
    int GetWcd(std::string_view askedPro) const;
    /// The experience that it gives as training material.
    int GetPeiyangExp() const;
    /// The level that it reaches with that much experience; the table is `KWManager::CurrentExpTable`.
    int WillLvupNum(int ex, ExpTable table) const;

    /// The stock figure that stands in for it.
    std::string GetIcon() const { return GetIcons(pro, name); }
    /// Its own figure if it has one, else the stock figure.
    std::string GetWJSprite() const;
    std::string GetWJQuanshen() const { return GetWJSprite(); }
    std::string GetWJIcon() const { return GetWJSprite() + "icon"; }

    /// Whether that name has a figure of its own.
    static bool IsSp(std::string_view name);
    static bool IsSps(std::string_view name) { return IsSp(name); }
    /// The same, counting the Yellow Turbans too.
    static bool IssSp(std::string_view name);
    static std::string Getquanshen(std::string_view name, std::string_view pro);
    static std::string GetIcons(std::string_view pro, std::string_view name);
    static std::string GetWJIcons(std::string_view name, std::string_view pro, bool iszhuann);

private:
    void ReadRequired(const Fields& fields);
    void ReadOptional(const Fields& fields);
};

}  // namespace kw::core
