/*
 * Holds the table of team dungeons and the rules that the team pages share. The table gives each
 * dungeon its days and its source of progress, and DungeonArgument turns the current choice into
 * the text for commands. TakeTeam and LeadsTeam are how the pages replace and question the current
 * team.
 */
#include "social/teams/team_rules.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/reply.h"
#include "core/records/team.h"
#include "core/state/kw_manager.h"

namespace kw::social {
namespace {

using core::Userziyuan;

constexpr int kShrineFloors = 10;

constexpr DungeonKind kKinds[] = {
    {"青龙祠", "juexing", 1, "0135", "青龙", &Userziyuan::qinglongIndex},
    {"白虎祠", "juexing", 2, "0246", "白虎", &Userziyuan::baihuIndex},
    {"朱雀祠", "juexing", 3, "0246", "朱雀", &Userziyuan::zhuqueIndex},
    {"玄武祠", "juexing", 4, "0135", "玄武", &Userziyuan::xuanwuIndex},
    {"娲皇宫", "jianghun", 2, "25", "女娲"},
    {"蚩尤城", "jianghun", 3, "36", "蚩尤"},
    {"火神殿", "jianghun", 1, "14", "祝融"},
    {"盘古庙", "jianghun", 4, "0", "盘古"},
    {"协力战", "xieli", 0, "0123456", "吕布"},
};

struct KindCode {
    std::string_view zhandoutype, code;
};

constexpr KindCode kCodes[] = {{"jianghun", "jh"}, {"juexing", "jx"}, {"xieli", "xl"}};

}  // namespace

int DungeonKind::OpenFloors(const core::KWManager& state) const {
    // Progress counts from 0 and the next floor is open: 3 gives four floors, and -1 gives none. A
    // shrine at 10 is cut to 9 and gives ten; a hall stops at twelve.
    const int cleared = progress ? *state.userziyuan.*progress : state.GetDaojuNumByName(keeper);
    return std::clamp(cleared, -1, (progress ? kShrineFloors : kMostFloors) - 1) + 1;
}

std::vector<const DungeonKind*> KindsOfDay(int dayOfWeek) {
    std::vector<const DungeonKind*> kinds;
    for (const DungeonKind& kind : kKinds) {
        if (Contains(kind.days, std::to_string(dayOfWeek))) kinds.push_back(&kind);
    }
    return kinds;
}

std::string DungeonArgument(const core::GameValues& values) {
    const KindCode* kind = FindRow(kCodes, &KindCode::zhandoutype, values.zhandoutype);
    return fmt::format("{}{}|{}", kind ? kind->code : "", values.piannow, values.zhangjienow);
}

bool TakeTeam(core::KWManager& state, const core::Reply& reply) {
    if (reply.pstr.empty()) return false;
    // A new object is made each time, so a holder of the old team keeps it unchanged.
    state.currenTeam = std::make_shared<core::Team>(reply.pstr, reply.actionstatus == kCoopStatus, state);
    return true;
}

bool LeadsTeam(const core::KWManager& state) { return state.currenTeam && state.currenTeam->teamleaderUid == state.id; }

}  // namespace kw::social
