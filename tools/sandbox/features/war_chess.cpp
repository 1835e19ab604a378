/*
 * Opens line-ups, sweeps chapters and hands out star rewards, while two commands go straight to
 * Referee. Attempts and claimed rewards are counters of the account, keyed by chapter or volume.
 * They are changed before VolumesText is called, so that the reply already shows the new state.
 */
#include "base/fields.h"
#include "base/text.h"
#include "sandbox/war_chess/referee.h"
#include "sandbox/war_chess/volumes.h"

namespace kw::sandbox::war_chess {
namespace {

constexpr std::size_t kSquadSize = 3, kFullLineUp = 9;

/// The ids of the generals who start in the line-up of that chapter. Those of an early chapter join the account.
std::vector<std::string> Preset(Account& account, std::string_view chapter) {
    std::vector<std::string> ids;
    const std::string* company = Data::Files().Find("war_chess company", chapter);
    if (company) {
        for (const std::string_view name : Fields(*company, ' ')) {
            const Record* general = account.FindGeneral(name);
            ids.push_back((general ? *general : account.AddGeneral(name)).Get("id"));
        }
    } else {
        for (const Record& general : account.generals) ids.push_back(general.Get("id"));
    }
    // Cuts a longer list and fills a shorter one with empty ids, so the size tells the number of
    // slots. OpenLineUp reads it before it drops the empty ids: four generals without a company
    // give "9|" and four ids.
    ids.resize(company ? kSquadSize : kFullLineUp);
    return ids;
}

void OpenLineUp(Call& call, const std::string& target) {
    std::vector<std::string> ids = Preset(call.account, target);
    const std::size_t slots = ids.size();
    std::erase(ids, "");
    call.reply.Pstr(fmt::format("{}|{}", slots, Join(ids, ",")));
    call.reply.Pstr(2, Board(target + "," + Join(ids, ","), call.account).Text()).Pstr(3, "推荐职业：枪 弓");
    call.SendBlocks("userwujiang");
}

std::string ChapterOf(const Call& call) { return call.command.Argument(0) + "_" + call.command.Argument(1); }

void Sweep(Call& call) {
    // With no attempts left the reply is status 10 and nothing is spent.
    const int attempts = AttemptsLeft(call.account, ChapterOf(call));
    if (attempts == 0) {
        call.reply.Status(10);
        return;
    }
    SetCounter(call.account, ChapterOf(call), "次数", attempts - 1);
    call.account.resources.Add("junliang", -10);
    call.SendBlocks("userziyuan");
    call.reply.Pstr(call.Text("war_chess_spoils")).Pstr(2, VolumesText(call)).Pstr(3, "10");
}

void ClaimTier(Call& call) {
    const int volume = call.command.Number(0), tier = call.command.Number(1);
    // The price of a tier grows with the volume: with 10 chapters, tier 2 needs 20 stars. Claiming
    // again just sets the same counter to 1 again.
    const bool earned = StarTotal(call.account, volume) >= tier * ChapterCount(volume);
    if (earned) SetCounter(call.account, std::to_string(volume), fmt::format("奖励{}", tier), 1);
    call.reply.Pstr(VolumesText(call)).Pstr(2, earned ? "领取成功" : "星数不足");
}

}  // namespace

void Register(Handlers& handlers) {
    handlers.On("zhanqichuzhan", [](Call& call) { OpenLineUp(call, call.command.Argument(0)); });
    handlers.On("zhanqiyxzchuzhan", [](Call& call) { OpenLineUp(call, ChapterOf(call)); });
    handlers.On("enterzhanqimap", Referee::Enter);
    handlers.On("zhanqireceivefromplayer", Referee::Obey);
    handlers.On("openyingxiongzhuan", [](Call& call) { call.reply.Pstr(VolumesText(call)); });
    handlers.On("yxzsaodang", Sweep);
    handlers.On("getzhanqiyxzpianbunos", ClaimTier);
}

}  // namespace kw::sandbox::war_chess
