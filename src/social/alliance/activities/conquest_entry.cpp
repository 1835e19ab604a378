/*
 * Connects the conquest page to the alliance: its back, merit and treasure buttons, its polling
 * and its replies. A successful "entershangluo" reply goes to OpenTaofa, which enters the page
 * only while the season runs. The merit ranking opens on a reply of its own, and FillMeritRow
 * fills its rows.
 */
#include "social/alliance/activities/conquest_entry.h"

#include "base/fields.h"
#include "base/lookup.h"
#include "base/text.h"
#include "campaigns/conquest/conquest_page.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "ui/widgets.h"

namespace kw::social {

ConquestEntry::ConquestEntry(core::Game& game, LianmengManager& manager, campaigns::ConquestPage& page)
    : manager_(manager),
      page_(page),
      merits_(page.taofa, {.title = "战功榜",
                           .panel = "shangluozhangong",
                           .close = "CloseShangluoZhangong",
                           .grid = "shangluozhangonggrid",
                           .rowClass = "ShangluoZhangongPref",
                           .fill = [this](auto& row, const auto& fields) { FillMeritRow(row, fields); },
                           .keyField = 3}),
      treasure_(game, page.taofa, kConquestTreasure) {
    page.taofa.BackButton().OnTap([this] { manager_.Leave(page_.taofa); });
    page.meritButton.OnTap(Sends(game, "openshangluozhangong"));
    page.treasureButton.OnTap([this] { treasure_.Ask(); });
    // Passed as a function, so that the page's argument can be read anew for a poll.
    manager.PollWhileShown(page.taofa, "updateshangluo", [&page] { return page.pollArgument(); });

    game.channel.OnReply("entershangluo", [this](const core::Reply& reply) {
        if (reply.actionstatus == kAllianceSuccess) OpenTaofa(reply.pstr, reply.pstr2);
    });
    OnReplyText(game, "openshangluozhangong", ReplyWhen::SuccessfulWithText,
                [this](const std::string& text) { merits_.Open(text); });
}

void ConquestEntry::OpenTaofa(std::string_view text, std::string_view resources) {
    // The reply starts with the minutes gone: 20100 leaves 60, shown as "0天1小时", and 20160 leaves
    // 0, which leads out of the page.
    const int minutesLeft = kConquestSeason - ParseInt(Before(text, '|'));
    // Emitted before the check, so listeners get the reply even when the season is over.
    page_.entered.Emit(text, resources);
    if (minutesLeft <= 0) return manager_.Leave(page_.taofa);
    page_.shangluoshengyushijian.SetText(SeasonHoursText(minutesLeft));
    manager_.Enter(page_.taofa);
}

void ConquestEntry::FillMeritRow(ContributionRow& row, const RankedFields& fields) {
    row.AddDetail("juewei", "", ElementOr(fields, 2));
    if (const auto* strength = ElementAt(fields, 4)) row.AddDetail("shili", "势力", *strength);
    row.AddScore("jinri", "今日战功", ElementOr(fields, 3));
    // Fields 5 and 6 hold the coordinates. A row without field 6 gets no button, which also keeps
    // both indexes below in range.
    if (!ElementAt(fields, 6)) return;
    // The coordinates are copied into the handler, because it runs on a later tap, when fields may
    // be gone.
    const auto watch = [this, zuobiao = fmt::format("{},{}", fields[5], fields[6])] {
        merits_.panel.Hide();
        page_.watched.Emit(zuobiao);
    };
    row.Add<ui::Button>("guanzhan", "前往", watch).Compact();
}

}  // namespace kw::social
