#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/records/jianghun.h"
#include "core/records/map_daoju.h"
#include "core/records/server_clock.h"
#include "core/records/userziyuan.h"
#include "core/records/wujiang.h"
#include "core/state/campaign_tables.h"
#include "core/state/effect_catalogue.h"
#include "core/state/game_values.h"
#include "core/state/line_table.h"
#include "core/state/state_blocks.h"
#include "core/state/text_map.h"

namespace kw::platform {
class Assets;
}

namespace kw::core {

class UserFriends;
struct Achieve;
struct Equip;
struct Huodonginfo;
struct Jianghunye;
struct KachiInfo;
struct KWChangjing;
struct KWDiaAndChoose;
struct KWTask;
struct KWZhujiemian;
struct KWZidongCelue;
struct MailInfo;
struct MapInfo;
struct Pvpteam;
struct Task;
struct Team;
struct Userzhudi;
struct Userzhudirank;
struct WujiangInfoSkill;
struct YindaoTask;
struct YindaoTaskChain;
struct ZhanqiGuanqiajilu;
struct ZhujueTianfuTreeNode;
struct ZhuxianPian;

/// The client's copy of the player's state. It is also the `ServerClock` that dated records are read with.
/// A lookup gives the first match, else null, 0 or "". A bad text throws MalformedText and leaves its list as it was.
class KWManager : public ServerClock, public GameValues {
public:
    KWManager(const platform::Clock& clock, const platform::Assets& assets);
    KWManager(const KWManager&) = delete;
    KWManager& operator=(const KWManager&) = delete;

    /// The opening narration.
    static constexpr std::string_view kaichangbg =
        "在遥远的三国时期曾有这样一段被隐藏的历史。\n"
        "魔神依附于董卓的躯体以魔力控制爪牙建立祭坛，欲在现世重生。\n"
        "汉末三仙洞悉了魔神的阴谋，但碍于无法直接干涉现世，于是借助神器时空轮之力共同施展秘法召唤后世有缘人救世。\n"
        "    \n    \n    \n"
        "你，就是被选中之人";

    /// The player's id.
    std::string id;

    // Never null.
    std::shared_ptr<Userziyuan> userziyuan;
    std::shared_ptr<Userzhudi> userzhudi;
    std::shared_ptr<Userzhudirank> uzdrk;
    std::shared_ptr<UserFriends> userfriends;

    // Null until a reply brings one.
    std::shared_ptr<KWZhujiemian> userzhujiemian;
    std::shared_ptr<MapInfo> currentMap;
    std::shared_ptr<Team> currenTeam;
    std::shared_ptr<Pvpteam> currentPvpteam;

    // The lists of the state blocks. Screens may reorder them in place.
    Records<Wujiang> wujiangs;
    Records<Jianghun> jianghuns;
    Records<MapDaoju> daojus;
    Records<Task> tasks;
    Records<Achieve> achieves;
    Records<MailInfo> mails;
    Records<Jianghunye> jianghunyes;
    Records<ZhuxianPian> zhuxianpians;
    Records<YindaoTaskChain> yindaotaskchains;
    Records<YindaoTask> overyindaotasks;         ///< Finished guide tasks that wait to be announced.
    std::vector<std::string> morenchuzhanteams;  ///< Default line-ups: "battle kind,id id id".

    // What logging in and entering the game bring.
    Records<WujiangInfoSkill> wujiangskillinfo;
    TextMap<std::string> guanqialvchanchuinfo;  ///< Stage drops by "battle kind,part,chapter".
    TextMap<std::string> newzhuxianinfo;        ///< Main-story stages by "difficulty,part,chapter".
    Records<KachiInfo> kachiinfo;
    Records<Huodonginfo> huodonginfo;
    Records<ZhujueTianfuTreeNode> tianfutreenodes;
    Records<MapDaoju> tianfulvexps;    ///< Each profession's level and experience, as names and counts.
    Records<ZhanqiGuanqiajilu> jilus;  ///< The counters of the war-chess main line.
    std::string zhanqizhuxianinfo;     ///< Its chapter list.

    // What the features fetch.
    Records<Equip> equips;
    Records<Wujiang> zhaomulist;      ///< The last recruit's results.
    Records<Wujiang> wujiangtujians;  ///< The gallery.
    Records<Wujiang> baguawjs;        ///< Those whom the bagua formation admits.
    Records<Wujiang> lmzwjs;          ///< Those whom the alliance war admits.
    Records<KWZidongCelue> zidongcelues;
    TextMap<std::string> zidongcelue;               ///< The automatic strategy by general's record id.
    std::vector<std::string> yuanzhenghps;          ///< Expedition troops: "record id:…".
    std::map<int, std::string> wjshuxingquanzhong;  ///< Stat weights by catalogue id.
    CampaignTables campaigns;
    EffectCatalogue effects;
    /// The story's dialogues, scenes and tasks by id.
    std::map<int, std::shared_ptr<KWDiaAndChoose>> zjmdias;
    std::map<int, std::shared_ptr<KWChangjing>> zjmcjs;
    std::map<int, std::shared_ptr<KWTask>> zjmkwtasks;
    /// The shop packs and events whose badges have been seen.
    std::vector<std::string> shoptanhaos, huodongtanhaos;

    // Blocks.

    /// Applies the blocks in a fixed order. A bad one ends it: those before it stay applied.
    void GetMyWujiangs(const StateBlocks& blocks);
    void UpdateInfo(std::string_view wjs, std::string_view ziyuan, std::string_view jhs, std::string_view dj);
    void UpdateJianghunYe(std::string_view jhys);

    // Deltas. A changed record moves to the end of its list. The '|' lists are applied up to their first bad record.

    void WujiangAdd(std::shared_ptr<Wujiang> general);
    void WujiangRemove(std::string_view wjid);
    void WujiangChange(std::shared_ptr<Wujiang> general);
    void WujiangAdds(std::string_view wjsinfo);
    void WujiangRemoves(std::string_view wjids);
    void WujiangChanges(std::string_view wjcginfos);
    void JianghunAdd(std::shared_ptr<Jianghun> soul);
    void JianghunRemove(std::string_view jhid);
    void JianghunChange(std::shared_ptr<Jianghun> soul);
    void JianghunAdds(std::string_view jhsinfo);
    void JianghunRemoves(std::string_view jhids);
    void JianghunChanges(std::string_view jhcginfos);

    // Other lists.

    /// A general, or a '|' list of them, wearing the store's souls and with skills completed from the catalogue.
    std::shared_ptr<Wujiang> ReadWujiang(std::string_view info) const;
    Records<Wujiang> ReadWujiangs(std::string_view info) const;
    void UpdateBaguaWjs(std::string_view info) { baguawjs = ReadWujiangs(info); }
    void UpdateLmzWjs(std::string_view info) { lmzwjs = ReadWujiangs(info); }
    void InitWujiangTujian(std::string_view info) { wujiangtujians = ReadWujiangs(info); }
    /// From a list of generals or, with `isjh`, a '_' list of rewards.
    void UpdateZhaomulist(std::string_view info, bool isjh);
    /// Replaces the skill catalogue, unless the text is empty.
    void LoadSkillCatalogue(std::string_view rows);
    /// Replaces the rows with this row's catalogue id; it adds none.
    void UpdateWujiangSkillInfo(std::string_view row);
    /// From "node|node…&counter.counter…".
    void UpdateTianfuTree(std::string_view info);
    void UpdateJilus(std::string_view info);
    void UpdateZidongCelues(std::string_view info);
    void UpdateZidongCelue(std::string_view wjid, std::string_view celue);
    /// A general without a strategy is given "谋略".
    std::string GetZidongcelue(std::string_view wjid);

    // Generals.

    std::shared_ptr<Wujiang> GetWujiangById(std::string_view recordId) const;
    std::shared_ptr<Wujiang> GetWujiangByWjId(std::string_view catalogueId) const;
    std::shared_ptr<Wujiang> GetWujiangByName(std::string_view name) const;
    std::shared_ptr<Wujiang> Protagonist() const;
    bool IsHasThisWujiang(std::string_view name) const { return GetWujiangByName(name) != nullptr; }
    bool HasThisWujiang(std::string_view catalogueId) const { return GetWujiangByWjId(catalogueId) != nullptr; }
    std::shared_ptr<Wujiang> GetLMZWjById(std::string_view recordId) const;
    std::shared_ptr<Wujiang> GetBaguaWjById(std::string_view recordId) const;
    bool IsInLmzWjs(std::string_view recordId) const { return GetLMZWjById(recordId) != nullptr; }
    bool IsInBaguaWjs(std::string_view recordId) const { return GetBaguaWjById(recordId) != nullptr; }
    /// The profession of that general of the gallery; "剑" when it has none.
    std::string GetProByName(std::string_view name) const;
    std::shared_ptr<WujiangInfoSkill> GetWujiangskillInfoByWujiangid(int wujiangid) const;
    /// Whether a general without a faction has brought the special skill to its last stage.
    bool CanEnterjiyi() const;
    /// The four generals who score best for a dispatch, best first.
    Records<Wujiang> GetMax4Weipai(std::string_view pro) const;
    /// The record ids of the default line-up for a kind of battle, joined by ','.
    std::string GetMorenTeam(std::string_view battleKind) const;
    std::string GetYuanzhenghpBuyId(std::string_view recordId) const;
    ExpTable CurrentExpTable() const;
    int GetExpByLevel(int level, std::string_view name) const;
    /// The grade, "S" to "D", of a general's "str", "hp", "def", "spd" or "crt".
    std::string GetSLevel(const Wujiang& general, std::string_view stat, int value, int level, int star) const;

    // Things held.

    std::shared_ptr<Jianghun> GetJianghunById(std::string_view soulId) const;
    std::shared_ptr<Equip> GetEquipById(std::string_view equipId) const;
    std::shared_ptr<MapDaoju> GetDaojuBuyName(std::string_view name) const;
    int GetDaojuNumByName(std::string_view name) const;
    bool HasTheDaoju(std::string_view name) const { return GetDaojuBuyName(name) != nullptr; }
    /// The items whose name, up to its first '*', is "玉" or "璧".
    Records<MapDaoju> GetYus() const { return ItemsOfKind("玉"); }
    Records<MapDaoju> GetBis() const { return ItemsOfKind("璧"); }
    std::shared_ptr<Suipian> GetSuipianByName(std::string_view name) const;
    std::shared_ptr<Suipian> GetSuipianById(std::string_view catalogueId) const;
    int GetSkillpointById(std::string_view catalogueId) const;

    // Progress.

    std::shared_ptr<Task> GetTask(std::string_view name) const;
    std::shared_ptr<Achieve> GetAchieve(int achieveId) const;
    std::shared_ptr<YindaoTaskChain> GetTaskChain(std::string_view name) const;
    std::shared_ptr<ZhuxianPian> GetZhuxianPian(int pianindex, std::string_view nandu) const;
    /// The drops of the stage in view, and its main-story text at that difficulty.
    std::string GetCurrentGuanqiaInfo() const;
    std::string GetCurrentZhuxianInfo(std::string_view nandu) const;
    std::shared_ptr<ZhujueTianfuTreeNode> GetTianfutree(std::string_view name) const;
    int GetTianfuTreeLv(std::string_view name) const;
    /// The last counter of that name.
    int GetJiluNum(std::string_view name) const;

    // Lines of the shipped tables.

    std::string GetSkillinfoByName(std::string_view name) const { return skillinfo.Find(name); }
    std::string GetEnemyinfoByName(std::string_view name) const { return enemywujianginfo.Find(name); }

private:
    void ApplyStoryHub(std::string_view block);
    void ApplyMap(std::string_view block);
    void ApplyFriends(std::string_view block);
    void ApplyGuideTasks(std::string_view block);
    Records<MapDaoju> ItemsOfKind(std::string_view kind) const;

    LineTable skillinfo, enemywujianginfo;
};

}  // namespace kw::core
