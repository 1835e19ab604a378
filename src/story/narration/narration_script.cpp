/*
 * Keeps the beginner's story in a constant table and picks from it by step and chapter. The result
 * holds views of string literals, which stay valid for the whole run, so callers may store them
 * without copying.
 */
#include "story/narration/narration_script.h"

#include <array>

namespace kw::story {
namespace {

constexpr int kAnyChapter = -1;

// Unused slots of the array stay empty and are filtered out later. The arrival passage fills all
// twelve, so a longer one needs a larger array.
struct Passage {
    BeginnerStep step;
    int chapter;
    std::array<std::string_view, 12> lines;
    /// Told last, to a player who has begun the main line.
    std::string_view unlocked = {};
};

// Step 6 is the only one split by chapter. With a chapter other than 2, 4, 6 or 8 it matches no
// row and yields no lines.
constexpr Passage kPassages[] = {
    {kArrival,
     kAnyChapter,
     {"你来到了校场。", "回忆起一个月前发生的事，还有点不敢相信。",
      "那天你像平常一样在床上睁开双眼，竟发现自己身在三国时代。", "把你召唤至此的三个老头告诉你。",
      "「三国的时空因不明原因错乱，」", "「唯有汉室重新统一天下才可找到缘由让时空归位。」",
      "「我们无法直接干涉天下之争，」", "「你是我们选中熟知三国历史的未来之人。」", "「请你务必辅助刘备统一天下。」",
      "你一个月内得到刘备的认可，成为了刘备军指挥", "黄巾军大将程远志兵临城下，", "此战是你作为指挥官的第一战。"}},
    {kFirstRecruit, kAnyChapter, {"出战前先招募一些可用的良将吧。"}},
    {kFirstCampaign,
     kAnyChapter,
     {"「就让俺张飞助你一臂之力吧。」", "「愿意为您冲锋陷阵。」", "招募到了良将，是时候发挥你的指挥才能了。",
      "点击战役，打一场漂亮的战斗吧。"}},
    {kFirstSouls, kAnyChapter, {"装备了将魂可以提高将领的属性，请在武将-将魂界面装备将魂吧。"}},
    {kReady, kAnyChapter, {"现在你已经熟悉如何指挥了，就此踏上一统天下的道路吧。"}},
    {kMainLine,
     2,
     {"虽然黄巾军大将程远志已被斩于马下。", "但要解救大汉被动防守是不够的。",
      "人公将军张梁在青州作乱，接下来就前往青州平乱吧。", "现在可以在出征功能里攻略主线关卡了。",
      "主线关卡里可以挖取宝藏，每个关卡都有暗藏的宝物。", "主线章节「英雄首立功」解锁了"}},
    {kMainLine,
     4,
     {"青州的叛乱在你英明领导下平定了，但黄巾之乱还在继续", "地公将军张宝在曲阳一带传教，下一步就往曲阳进军吧",
      "主线章节「青州破张梁」解锁了"}},
    {kMainLine,
     6,
     {"平定了曲阳的叛乱，离剿灭黄巾的目标更近一步了", "张角大军围困了冀州，火速赶往冀州救援吧",
      "主线章节「曲阳战张宝」解锁了"}},
    {kMainLine,
     8,
     {"冀州黄巾已灭，剩下的黄巾势力已经集中到了广宗", "但张角的道法难以匹敌，先按南华的指点去神兽祠获取神兽的力量吧。",
      "主线章节「冀州解围」解锁了"}},
    {kBeastShrine,
     kAnyChapter,
     {"你得到了神兽的帮助，觉醒系统开启了。依次点击武将-详细-觉醒可以打开武将的觉醒界面进行觉醒。",
      "觉醒可以解锁新谋略，提升属性值。", "要对抗张角，现在的力量恐怕还是不够。", "再去上古之地寻求上古诸神的力量吧。",
      "现在可以在出征功能里攻略神兽祠了。"},
     "主线章节「神兽祠」解锁了"},
    {kAncientLand,
     kAnyChapter,
     {"获得了上古诸神的帮助，击败张角已有十足把握。", "前往广宗与黄巾军决战吧。",
      "现在可以在出征功能里攻略上古之地了。"},
     "主线章节「上古之地」解锁了"},
    {kTurbansDefeated,
     kAnyChapter,
     {"经历了千辛万苦，终于平定了黄巾之乱。", "混乱的大汉迎来了和平",
      "然而这和平并未持续多久，随着董卓的叛变，天下再次动荡起来。", "现在可以在出征里攻打驻地和组队了。"},
     "主线章节「广宗决战」解锁了"},
};

}  // namespace

std::vector<std::string_view> NarrationLines(int step, int chapter) {
    std::vector<std::string_view> lines;
    for (const Passage& passage : kPassages) {
        if (passage.step != step || (passage.chapter != kAnyChapter && passage.chapter != chapter)) continue;
        // This replaces what an earlier match left, so the last match would win. As the table
        // stands, no step and chapter match two rows.
        lines.assign(passage.lines.begin(), passage.lines.end());
        // Step 7 gives five lines with chapter 0 and six with chapter 8. A passage without this
        // text adds an empty view, which the erase below removes along with the unused slots.
        if (chapter > 0) lines.push_back(passage.unlocked);
    }
    std::erase(lines, "");
    return lines;
}

}  // namespace kw::story
