/*
 * Shows a player the alliances he can ask to join and lets him found one. A successful "lianmeng"
 * reply drives it: its text becomes the list of rows and the list page is entered. From there a
 * row's button sends a join request by alliance id, or the founding page is entered, which sends
 * the typed name. Both only send on the channel; no page changes until a reply is handled.
 */
#include "social/alliance/members/join_panel.h"

#include "core/records/lianmeng.h"
#include "core/state/player_text.h"
#include "core/widgets/grades.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/members/member_rules.h"
#include "social/alliance/scenery.h"
#include "ui/art/pictures.h"

namespace kw::social {

/// An alliance that the player may ask to join.
class LianmengPref : public ui::ListRow {
public:
    // Each reference is initialised from one declared before it (texts_, then title_, then the
    // labels in it), so the order of the fields below must be kept.
    explicit LianmengPref(core::Game& game)
        : ListRow("LianmengPref"),
          emblem_(Add<AllianceEmblem>()),
          texts_(Add<ui::Column>().Grow().Gap(2)),
          title_(texts_.Add<ui::Row>()),
          lianmengname(title_.Add<ui::Label>("lianmengname", ui::kStrong).Accent().OneLine().Grow()),
          duanwei(title_.Add<ui::Label>("duanwei", ui::kCaption).OneLine()),
          figures_(texts_.Add<ui::Table>("figures", 2, ui::kSmall)),
          lianmengid(figures_.AddLine("lianmengid", "编号")),
          lianmengrenshu(figures_.AddLine("lianmengrenshu", "人数")),
          point(figures_.AddLine("point", "积分")),
          lianmengpower(figures_.AddLine("lianmengpower", "战力")) {
        // The id is read when the button is tapped, not when the row is built, so the button
        // follows whichever record UpdateShow stored last.
        const auto ask = [this, &game] { game.channel.SetAction2000("lianmengrequest", lianmeng->id); };
        Add<ui::Button>("OnClickjiaru", "申请", ask).Compact();
    }

    // Keeps the record because the button needs its id later. The move leaves `record` empty, so
    // the lines after it must read the member instead.
    void UpdateShow(std::shared_ptr<core::Lianmeng> record) {
        lianmeng = std::move(record);
        emblem_.UpdateShow(lianmeng->name, lianmeng->chengchilevel);
        lianmengname.SetText(lianmeng->name);
        core::ShowGraded(duanwei, lianmeng->duanwei, lianmeng->TierGrade());
        lianmengid.SetText(lianmeng->id);
        lianmengrenshu.SetText(MemberCountText(*lianmeng));
        point.SetText(lianmeng->point);
        lianmengpower.SetText(lianmeng->power);
    }

private:
    std::shared_ptr<core::Lianmeng> lianmeng;
    AllianceEmblem& emblem_;
    ui::Column& texts_;
    ui::Row& title_;
    ui::Label &lianmengname, &duanwei;
    ui::Table& figures_;
    ui::Label &lianmengid, &lianmengrenshu, &point, &lianmengpower;
};

namespace {

// The second figure is turned left so that the two generals face each other across the fort.
void AddMeetingScene(ui::Page& page) {
    ui::Stack& scene = AddScenery(page.Top(), ui::picture::Stage("dawn")).Height(170);
    AddProp(scene, "icon/fort", {202, 158}, {170, 120});
    AddExtra(scene, {"曹操", "剑"}, {62, 164}, 0.8f);
    AddExtra(scene, {"孙权", "剑"}, {345, 164}, 0.8f, true);
}

// Builds the scene with the form at its foot and returns the input field, which the panel keeps to
// read the name later. EdgeToEdge hides the page's Body, so the form has to live in the scene.
ui::InputField& AddFoundingForm(ui::Page& page) {
    ui::Stack& scene = AddScenery(EdgeToEdge(page), ui::picture::Battlefield("dawn")).Grow();
    AddProp(scene, "icon/hall", {202, 300}, {224, 128});
    AddExtra(scene, {"关羽", "骑"}, {76, 470}, 1.05f);
    AddExtra(scene, {"张飞", "枪"}, {330, 470}, 1.05f, true);
    AddExtra(scene, {"刘备", "剑"}, {202, 500}, 1.2f);
    ui::Plate& form = scene.Add<ui::Plate>().Fretted().Width(ui::theme::kContentWidth).At(ui::Anchor::Bottom, 0, -20);
    form.Add<ui::Parchment>().Add<ui::Label>("note", "竖起旗号，招募四方豪杰，共图大业。").Centred();
    form.Add<ui::Label>("caption", "联盟名称").Accent();
    return form.Add<ui::InputField>("newlianmengname", "请输入联盟名称");
}

}  // namespace

AllianceJoinPanel::AllianceJoinPanel(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      nolianmeng(manager.root.Add<ui::Page>("nolianmeng", "加入联盟", "CloseLianmeng",
                                            [&manager] { manager.CloseLianmeng(); })),
      alliances_(nolianmeng.Body().Add<ui::List<LianmengPref>>("lianmengGrid").WhenEmpty("还没有联盟，来创建第一个吧")),
      buildlianmeng(
          manager.root.Add<ui::Page>("buildlianmeng", "创建联盟", "CloseNewLianmeng", [this] { CloseNewLianmeng(); })),
      newlianmengname(AddFoundingForm(buildlianmeng)) {
    AddMeetingScene(nolianmeng);
    nolianmeng.Footer().Add<ui::Button>("OpenNewLianmeng", "创建联盟", [this] { OpenNewLianmeng(); }).Main();
    buildlianmeng.Footer().Add<ui::Button>("NewLianmeng", "创建", [this] { NewLianmeng(); }).Main();
    // The handler captures this panel, which must therefore live as long as the channel can still
    // deliver replies.
    OnReplyText(game, "lianmeng", ReplyWhen::Successful, [this](const std::string& info) { OpenNoLianmeng(info); });
}

// The records in `info` are separated by '|'. game_ is passed along because a row's constructor
// needs it for its button.
void AllianceJoinPanel::OpenNoLianmeng(std::string_view info) {
    alliances_.Show(ReadRecords<core::Lianmeng>(info, '|'), game_);
    manager_.ShowRoot();
    manager_.Enter(nolianmeng);
}

void AllianceJoinPanel::OpenNewLianmeng() { manager_.Enter(buildlianmeng); }

// Goes back to the list as the last reply filled it; nothing is requested again.
void AllianceJoinPanel::CloseNewLianmeng() { manager_.Enter(nolianmeng); }

void AllianceJoinPanel::NewLianmeng() {
    // The typed name goes through MsgStrReplace first, so the text sent can differ from the text
    // in the field.
    game_.channel.SetAction2000("newlianmeng", core::MsgStrReplace(newlianmengname.Text()));
}

}  // namespace kw::social
