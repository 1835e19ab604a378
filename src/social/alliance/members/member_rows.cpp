/*
 * Provides the list rows for an alliance's members and for requests to join it. Each UpdateShow
 * stores what the row's buttons will need, and the buttons read it when tapped, so a row can be
 * filled again without being rebuilt. A member row also derives its powers from the two offices,
 * and those decide which buttons are seen and which command is sent.
 */
#include "social/alliance/members/member_rows.h"

#include "base/text.h"
#include "core/records/lianmeng_member.h"
#include "core/shell/popup_guard.h"
#include "core/widgets/grades.h"
#include "core/widgets/portrait.h"
#include "social/alliance/commands.h"
#include "ui/widgets.h"

namespace kw::social {
namespace {

// Returns the number's label only; the caption beside it does not change later.
ui::Label& AddMerit(ui::Row& row, std::string name, std::string_view caption) {
    row.Add<ui::Label>("caption", caption, ui::kSmall).Muted();
    return row.Add<ui::Label>(std::move(name), ui::kSmall).OneLine().MinWidth(32);
}

std::string_view OfficeGrade(std::string_view office) {
    if (office == core::kLeaderOffice) return "SSR";
    return office == core::kDeputyOffice ? "SR" : "";
}

}  // namespace

// The viewer's office is fixed here, so a change of it needs new rows. Promotion and demotion send
// their command from this row, while expulsion is left to the callback given by the owner.
LianmengMemberPref::LianmengMemberPref(core::Game& game, std::string viewerOffice, Expel expel)
    : ListRow("LianmengMemberPref"),
      game_(game),
      viewerOffice_(std::move(viewerOffice)),
      face_(Add<core::Portrait>("face", 56)),
      texts_(Add<ui::Column>().Grow().Gap(0)),
      membername(texts_.Add<ui::Label>("membername").Bold().OneLine()),
      standing_(texts_.Add<ui::Row>()),
      zhiwu(standing_.Add<ui::Label>("zhiwu", ui::kCaption).OneLine()),
      lv(standing_.Add<ui::Label>("lv", ui::kCaption).Muted()),
      merits_(texts_.Add<ui::Row>().Gap(ui::theme::kTight)),
      zhougongxian(AddMerit(merits_, "zhougongxian", "本周")),
      zonggongxian(AddMerit(merits_, "zonggongxian", "累计")),
      btn1(Add<ui::Button>("btn1", "升职", game.guard.Guarded([this] { OnClickBtn1(); })).Compact()),
      btn2(Add<ui::Button>("btn2", "逐出", [this, expel] { expel(*lianmengmember); }).Compact()) {
    btn1.Caption().Rename("btn1l");
    btn2.Caption().Rename("btn2l");
}

void LianmengMemberPref::UpdateShow(std::shared_ptr<core::LianmengMember> member) {
    lianmengmember = member;
    face_.UpdateShow(member->name);
    membername.SetText(member->name);
    core::ShowGraded(zhiwu, member->zhiwu, OfficeGrade(member->zhiwu));
    lv.SetText(fmt::format("lv.{}", member->lv));
    zhougongxian.SetText(member->zhougongxian);
    zonggongxian.SetText(member->zonggongxian);

    // One button serves both directions, since promote and demote are never both set. A leader
    // looking at a deputy gets demote, so it reads "降职"; looking at an ordinary member he gets
    // promote. With neither power it is hidden.
    powers_ = MemberPowers::Of(viewerOffice_, member->zhiwu);
    btn1.SetShown(powers_.promote || powers_.demote);
    btn1.SetCaption(powers_.demote ? "降职" : "升职");
    btn2.SetShown(powers_.expel);
}

void LianmengMemberPref::OnClickBtn1() {
    // Tests the same flag as the caption does, so the command matches what the button says.
    game_.channel.SetAction2000(powers_.demote ? "jiangzhilianmeng" : "shengzhilianmeng", lianmengmember->id);
}

LianmengRequestPref::LianmengRequestPref(core::Game& game)
    : ListRow("LianmengRequestPref"),
      face_(Add<core::Portrait>("face", 52)),
      lvandname(Add<ui::Label>("lvandname").OneLine().Grow()) {
    // Makes a tap handler for one answer. `word` is copied as a pointer, which is sound for string
    // literals, and `id` is read at the tap.
    const auto answer = [this, &game](const char* word) {
        return [this, &game, word] { game.channel.SetAction2000(word, id); };
    };
    Add<ui::Button>("No", "拒绝", answer("noagreelianmengrequest")).Compact();
    Add<ui::Button>("Yes", "同意", answer("agreelianmengrequest")).Compact().Reward();
}

void LianmengRequestPref::UpdateShow(const JoinRequest& request) {
    id = request.id;
    face_.UpdateShow(request.name);
    lvandname.SetText(fmt::format("lv.{} {}", request.level, request.name));
}

}  // namespace kw::social
