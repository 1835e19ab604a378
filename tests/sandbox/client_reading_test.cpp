// The sample data as the client's own records read it.

#include "base/lookup.h"
#include "core/channel/reply.h"
#include "core/records/equip.h"
#include "core/records/zhandou_skill.h"
#include "core/records/zhandou_wujiang.h"
#include "core/state/entry.h"
#include "core/state/kw_manager.h"
#include "net/action_param.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "sandbox/handlers.h"
#include "sandbox/server.h"

namespace kw::sandbox {
namespace {

// Runs the sandbox server's replies through the client's own state by direct calls. Enter
// registers a player, loads the skill catalogue and then applies the "init" reply; after that a
// test reads generals, items and mails from state. Fill expands the sandbox's templates against a
// default account, which gives raw text to compare with what state holds. The state is built from
// clock and assets, so those two must stay declared above it.
class SandboxReading : public testing::Test {
protected:
    /// Logs in and applies "init"; gives the size of its text.
    std::size_t Enter(const Player& player) {
        // Add comes first, because the login text must carry the guest id that it returns. The
        // catalogue arrives in pstr2 of the start reply, not in the init reply that follows.
        state.LoadSkillCatalogue(server.Answer({kStartAction, "login," + server.Add(player).guestId}).Get("pstr2"));
        const Command init{kEnterAction, "init,"};
        const Reply reply = server.Answer(init);
        net::ActionResult result;
        // ReadStateBlocks takes an ActionResult, so the reply is copied over under the names that
        // the sandbox itself lists for this action.
        for (const std::string_view field : Reply::FieldNames(kEnterAction)) result.Set(field, reply.Get(field));
        state.GetMyWujiangs(core::ReadStateBlocks(result));
        core::ApplyEntry(state, {reply.Get("pstr"), reply.Get("pstr3"), reply.Get("pstr4"), reply.Get("pstr5"),
                                 reply.Get("pstr6"), reply.Get("pstr7"), reply.Get("pstr8"), reply.Get("pstr9")});
        return reply.Text(init).size();
    }

    std::string Fill(std::string_view text) {
        // This is the same default player as in Enter(Player()), so ids in the filled text agree
        // with those in state; after entering another player the two cannot be compared.
        Account account = Player().Build();
        Reply unused;
        return Call{{}, account, unused}.Fill(text);
    }

    Server server;
    platform::SystemClock clock;
    platform::Assets assets;
    core::KWManager state{clock, assets};
};

TEST_F(SandboxReading, TheOperatorHasAFullRoster) {
    Enter(Player());
    EXPECT_EQ(state.userziyuan->lv, 60);
    EXPECT_EQ(state.GetDaojuNumByName("管理员"), 1);
    EXPECT_EQ(state.GetWujiangByWjId("45")->name, "云中子龙");
    const auto zhaoYun = state.GetWujiangByName("赵云");
    EXPECT_THAT(zhaoYun->jianghunlist, testing::Each(testing::NotNull()));
    EXPECT_THAT(zhaoYun->skill3, testing::StartsWith("枪出如龙=4="));
    EXPECT_THAT(state.GetMorenTeam("探索"), testing::HasSubstr(zhaoYun->id));
    EXPECT_EQ(FindRecord(ReadRecords<core::Equip>(Fill("${equipment}"), '|'), &core::Equip::id, zhaoYun->wuqiid)->name,
              "青釭剑");
    EXPECT_EQ(core::Wujiang::FromNameCard(Fill("${card:赵云}")).skill3, zhaoYun->skill3);
}

TEST_F(SandboxReading, EveryLevelOfEverySkillIsABattleSkill) {
    Enter(Player());
    state.InitWujiangTujian(Fill("${codex}"));
    ASSERT_GE(state.wujiangtujians.size(), 40);
    for (const auto& general : state.wujiangtujians) {
        for (const std::string& skill : {general->skill1, general->skill2, general->skill3, general->skillsp}) {
            // In "枪出如龙=4=..." element 0 is the name, element 1 is "4" and the level texts start at
            // 2, where the loop begins. An empty skill slot has no such elements and is passed
            // over.
            const Fields elements(skill, '=');
            for (int level = 2; level < elements.Count(); ++level) {
                // A level text holds no name, so the bare "+" supplies the empty name field that a
                // battle skill starts with.
                EXPECT_NE(core::ZhandouSkill("+" + elements.Text(level), false).desc, "") << general->name;
            }
        }
    }
}

TEST_F(SandboxReading, AGuestHasOnlyTheProtagonist) {
    Enter(Player::Guest().Name("新丁"));
    EXPECT_EQ(state.userziyuan->lv, 1);
    EXPECT_EQ(state.wujiangs.size(), 1);
    EXPECT_EQ(state.GetDaojuNumByName("管理员"), 0);
    EXPECT_TRUE(state.mails.empty());
}

TEST_F(SandboxReading, TheBuilderChangesWhatArrives) {
    // A count of 0 takes away the 管理员 item that the default player owns, and the usermail block
    // holds a single mail.
    Enter(Player().Level(19).Generals(9).Souls(3).Item("虎符", 3).Item("管理员", 0).Block("usermail", "0|7+题+文+0+5"));
    EXPECT_EQ(state.userziyuan->lv, 19);
    EXPECT_EQ(state.wujiangs.size(), 9);
    EXPECT_EQ(state.jianghuns.size(), 3);
    EXPECT_EQ(state.GetDaojuNumByName("虎符"), 3);
    EXPECT_FALSE(state.HasTheDaoju("管理员"));
    EXPECT_EQ(state.mails.size(), 1);
}

TEST_F(SandboxReading, TheLargestAccountHasTheSizeThatTheBenchmarksCountOn) {
    // The tolerance admits 540,000 to 660,000 bytes. Enter must run before the two counts below,
    // because it fills state.
    EXPECT_NEAR(Enter(Player::Largest()), 600'000, 60'000);
    EXPECT_EQ(state.wujiangs.size(), 400);
    EXPECT_EQ(state.jianghuns.size(), 2000);
}

TEST_F(SandboxReading, EveryShippedEnemyFindsItsSkills) {
    constexpr int kFirstSkill = 10;
    const core::EnemyTables tables{[&](std::string_view key) { return state.GetEnemyinfoByName(key); },
                                   [&](std::string_view name) { return state.GetSkillinfoByName(name); }};
    // Without this check a missing table would give the loop nothing to do, and the test would
    // pass.
    ASSERT_NE(assets.Text("kwenemyinfo"), "");
    for (const std::string& line : SplitNonEmpty(assets.Text("kwenemyinfo"), '\n')) {
        const Fields fields(line, ',');
        // The start text names the enemy by field 0 of its row; the skills are then found through
        // the two lookups and must match fields 10 to 13 of the same row.
        const core::ZhandouWujiang enemy(fmt::format("敌将,{},60", fields.View(0)), tables);
        EXPECT_EQ(enemy.skill1.skillname, fields.View(kFirstSkill));
        EXPECT_EQ(enemy.skill2.skillname, fields.View(kFirstSkill + 1));
        EXPECT_EQ(enemy.skill3.skillname, fields.View(kFirstSkill + 2));
        EXPECT_EQ(enemy.skillsp.skillname, fields.View(kFirstSkill + 3));
    }
}

}  // namespace
}  // namespace kw::sandbox
