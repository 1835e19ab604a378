/*
 * Parses story records from nested delimited text and checks what they derive from it: the next
 * star reward, the badge on a task chain, a character's dialogue number, and the speakers and
 * targets of a dialogue. One test also merges a partial record into a whole one and queries the
 * result.
 */
#include <gmock/gmock.h>

#include "core/records/kw_dia_and_choose.h"
#include "core/records/kw_zhujiemian.h"
#include "core/records/yindao_task_chain.h"
#include "core/records/zhuxian_pian.h"

namespace kw::core {
namespace {

TEST(StorylineVolume, AimsAtTheNextStarReward) {
    ZhuxianPian volume("103_群雄_精锐_0_3,3,0,0_3,铜,0=6,银,0=9,金,0_1,0,0,0");
    // Reaching a threshold moves on to the next, so 3 stars aim at 6. Past the last one the goal
    // stays at 9 until 12, the full count of four entries with three stars.
    for (const auto& [stars, need, reward] :
         {std::tuple{2, "3", "铜"}, {3, "6", "银"}, {10, "9", "金"}, {12, "12", "金"}}) {
        volume.starnum = stars;
        EXPECT_EQ(volume.GetNextJiangliNeedStar(), need);
        EXPECT_EQ(volume.GetNextJiangli(), reward);
    }

    const ZhuxianPian unrewarded("1_黄巾_普通_2_2,0__0,0");
    EXPECT_EQ(unrewarded.GetNextJiangli(), "");
    EXPECT_EQ(unrewarded.GetNextJiangliNeedStar(), "6");
}

TEST(GuideChain, ShowsABadgeWhenNewOrClaimable) {
    // At status 1 index 0 has a badge and index 2, with similar fields, has none until status 2.
    // Index 9 lies past the three tasks and gives none.
    for (const auto& [index, status, badge] : {std::tuple{0, 1, true},
                                               {1, 1, true},
                                               {2, 1, false},
                                               {2, 2, true},
                                               {0, 0, false},
                                               {1, 3, false},
                                               {9, 1, false}}) {
        const YindaoTaskChain chain(
            fmt::format("初级.{}.{}.元宝x5.1,甲,,1,金x1,0,1,,武将,0.2,乙,,2,金x1,1,1,,主线,1.3,丙,,1,金x1,0,1,,探索,0",
                        index, status));
        EXPECT_EQ(chain.istanhao(), badge) << index << ' ' << status;
    }
    EXPECT_THROW(YindaoTaskChain("初级.0.1.元宝x5"), MalformedText);
}

TEST(StoryState, APartialRecordKeepsTheListsOfTheWholeOne) {
    KWZhujiemian held("1|2|3|4,寻人,3_8||dialogues|scenes|tasks", true);
    const std::string partial = "1|2|5|6,赠酒,5_8_2_酒|8,老丈,1,1,0,i,5,0_10_1=1_11_0=1_12_1,89,酒,0.";
    // Five parts make a partial record, where the whole form has eight, so the scenes held before
    // must survive the update.
    EXPECT_FALSE(KWZhujiemian::IsWholeForm(partial));
    held.UpdateZjm(KWZhujiemian(partial));
    EXPECT_EQ(held.cjinfo, "scenes");
    EXPECT_EQ(held.currenttask.GetTiaojian5giyu(), "酒");
    EXPECT_EQ(held.currenttask.GetTiaojian3NPCId(), 0);

    ASSERT_EQ(held.npcs.size(), 1);
    KWNPC& npc = *held.GeTNPCByid(8);
    // Status 1 fits both 1_11_0 and 1_12_1, and the first gives 11. Status 7 below fits no entry,
    // which yields 0 and no badge.
    EXPECT_EQ(npc.GetDiaNum(), 11);
    EXPECT_TRUE(npc.HasTanhao());
    EXPECT_EQ(npc.FavourLevel(), "尊敬");
    npc.status = 7;
    EXPECT_EQ(npc.GetDiaNum(), 0);
    EXPECT_FALSE(npc.HasTanhao());

    EXPECT_THROW(KWZhujiemian("1|2|3|4,寻人,3_8||dialogues|scenes", true), MalformedText);
}

TEST(StoryDialogue, FindsEachLinesSpeakerAndEachChoicesTarget) {
    // A line without a colon belongs to 老丈 from the head, an empty name before the colon means no
    // speaker, and text after a second colon is dropped. A choice with a blank or absent target
    // reads as -1.
    const KWDiaAndChoose dialogue("3,老丈,来了#:风起#我:是:啊=走+z+4=留+n+=看+n");
    std::vector<std::string> read;
    for (const std::string& text : dialogue.dias) {
        const auto line = dialogue.ReadLine(text);
        read.push_back(line.speaker + '>' + line.text);
    }
    for (const std::string& text : dialogue.chooses) {
        const auto choice = KWDiaAndChoose::ReadChoice(text);
        read.push_back(choice.label + std::to_string(choice.nextDialogue));
    }
    EXPECT_THAT(read, testing::ElementsAre("老丈>来了", ">风起", "我>是", "走4", "留-1", "看-1"));
    EXPECT_THAT(KWDiaAndChoose("3,老丈,来了").chooses, testing::IsEmpty());
}

}  // namespace
}  // namespace kw::core
