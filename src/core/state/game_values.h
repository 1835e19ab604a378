#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw::core {

/// The settings of a run of consecutive (lianxu) battles.
struct LianxuZhandou {
    int count = 10;
    std::string zhandoutype = {};
    int index = 0;
    std::string luxian = {};
};

/// The values that screens hand to each other; above all, what the next battle is.
struct GameValues {
    /// The kind of battle: "zhanyi", "zhuxian", "zhanqi", "gongdazhudi"…
    std::string zhandoutype;
    /// What the line-up is for: "zhandou" (battle), "shoubei" (defence) or "paiqian" (dispatch).
    std::string zhunbeiType;
    std::string targetid;
    int chuzhanmaxnum = 5;
    /// The record ids of a preset line-up, and the catalogue ids that a story fight allows (none: any).
    std::vector<std::string> yusheaids, xiandingchuzhan;

    /// The record ids of those who have already fought in the alliance's assault that is under way.
    std::vector<std::string> cannotuser;
    /// The chosen difficulty of the storyline and of the campaign, and the code of the chosen event battle.
    std::string nandu = "普通", zynandul = "简单", clicktype;
    LianxuZhandou lxzd;
    /// The story part and chapter in view, and those that the player had reached on entering the game.
    int piannow = 1, zhangjienow = 1;
    int pianIndex = 1, zhangjieIndex = 2;
    /// The chapter in view, counted through the parts as the line-up does. `Userziyuan` counts differently.
    int GetZhangjieIndex() const;

    /// The battle to play: its start, its opening actions, the actions of a PvP battle or replay, and its grade.
    std::string zhandoustr, zhandoustartaction, zhandouactions, zhandoupingjia;
    bool iszidong = false;           ///< Automatic battle is on.
    float zonghitspd = 0.5f;         ///< The playback's speed.
    bool ishuifang = false;          ///< The battle is a replay.
    bool iszhudizidong = false;      ///< The garrison attack is automatic.
    bool yuanzhengisquanli = false;  ///< The expedition attack is all-out.
    bool isshangluo = false;         ///< The expedition line-up serves the conquest.
    bool isdelayzd = false;          ///< A battle waits for the war-chess queue.
    bool isshowzdshibai = false;     ///< The defeat tutorial has been offered.

    /// The character and the fight of the story scene being played.
    int currentnpcid = -1, kwzxzhandouid = -1;
    /// Where war chess was entered from: "zhuxian" (main line) or "yxz" (hero stories).
    std::string zhanqitype;
    int currentzhanqizhuxianid = 0;

    /// The daily sign-in's rewards and day.
    std::string qiandaojianglistr;
    int qiandaoindex = 0;
    /// The soul bag's last filter, and the profession shown on the talent tree.
    std::string jianghunzhenglitype;
    std::string currenttianfupro = "剑";
};

}  // namespace kw::core
