/*
 * Holds the fixed table of volumes and their chapters, and looks up the stars of a chapter in the
 * player's record. A volume or chapter is known elsewhere by its place in these arrays plus one,
 * so inserting or reordering entries changes what the numbers in the game state refer to.
 */
#include "campaigns/storyline/volumes.h"

#include "base/lookup.h"
#include "core/records/zhuxian_pian.h"
#include "core/state/kw_manager.h"

namespace kw::campaigns {
namespace {

constexpr Chapter kTurbans[] = {{"涿郡起兵", "程远志"}, {"青州解围", "管亥"}, {"长社火攻", "波才"},
                                {"宛城之战", "赵弘"},   {"阳城破法", "张宝"}, {"曲阳追击", "张梁"},
                                {"广宗决战", "张角"}};
constexpr Chapter kDongZhuo[] = {
    {"汜水关", "华雄"}, {"虎牢关", "吕布"}, {"荥阳追击", "徐荣"}, {"火烧洛阳", "李儒"}, {"长安除贼", "董卓"}};
constexpr Chapter kXuzhou[] = {{"北海之围", "管亥"}, {"徐州救援", "曹仁"}, {"濮阳之战", "张辽"},
                               {"辕门射戟", "纪灵"}, {"小沛突围", "高顺"}, {"白门楼", "吕布"}};
constexpr Chapter kJizhou[] = {{"白马之围", "颜良"}, {"延津之战", "文丑"}, {"官渡决战", "袁绍"}};
constexpr Chapter kJingzhou[] = {{"博望坡", "夏侯惇"}, {"长坂坡", "张郃"}, {"赤壁之战", "曹操"}};

// The button and panel names do not follow the titles, as "Jingzhou" belongs to 冀州篇 and "Jingnan"
// to 荆州篇, so find a volume by its place and not by those names.
constexpr Volume kVolumes[] = {{"黄巾篇", "Huangjin", "huangjinInter", "dawn", kTurbans},
                               {"董卓篇", "Dongzhuo", "dongzhuoInter", "dusk", kDongZhuo},
                               {"徐州篇", "Qunxiong", "qunxiongInter", "day", kXuzhou},
                               {"冀州篇", "Jingzhou", "jingzhouInter", "night", kJizhou},
                               {"荆州篇", "Jingnan", "jingnanInter", "dusk", kJingzhou}};

}  // namespace

std::span<const Volume> Volumes() { return kVolumes; }

// Without a record of the volume at this difficulty the chapter has 0 stars.
int GetSTarnumByZhangjie(const core::KWManager& state, int chapterIndex) {
    const auto volume = state.GetZhuxianPian(state.piannow, state.nandu);
    return volume ? ElementOr(volume->stars, chapterIndex) : 0;
}

}  // namespace kw::campaigns
