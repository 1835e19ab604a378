/*
 * Sets two armies against each other before an attack, with their figures on one shared field and
 * their numbers in two columns below. Each PreviewSide puts its figures into the field that it is
 * handed but keeps its labels in itself. UpdateFightInfo fills both sides with the roles swapped,
 * then shows the popup.
 */
#include "maps/warchess/board/fight_preview.h"

#include "base/lookup.h"
#include "core/records/wujiang.h"
#include "core/widgets/figure_frames.h"
#include "core/widgets/portrait.h"
#include "maps/warchess/board/advantage_tag.h"
#include "maps/warchess/rules/zhanqi_army.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

constexpr ui::Extent kField{353, 160}, kFigure = ui::picture::kFigureSize * 0.62f;
/// Where the left side's men stand, from the middle of the field's lower edge; the leader is in front.
constexpr ui::Point kRanks[kMenInLine] = {{-48, -4}, {-96, -30}, {-138, -2}};

}  // namespace

/// One army's figures on the field, and its numbers.
class PreviewSide : public ui::Widget<PreviewSide, ui::Plate> {
public:
    // The side's name is the prefix of its widgets' names, which keeps the two sides apart. The
    // figures belong to the field, so it must exist before either side is built.
    PreviewSide(const std::string& side, ui::Node& field, bool right)
        : Widget(side),
          heading_(Add<ui::Row>().Justify(ui::Align::Centre)),
          probg(heading_.Add<core::ProfessionBadge>(side + "probg", side + "pro")),
          advantage_(heading_.Add<AdvantageTag>(side)),
          zhenrong(Add<ui::Label>(side + "zhenrong", ui::kCaption).Accent().Centred().Excerpt()),
          table_(Add<ui::Table>("facts", 1)),
          shiqi(table_.AddLine(side + "shiqi", "士气")),
          zhanli(table_.AddLine(side + "zhanli", "战力")),
          dixing(table_.AddLine(side + "dixing", "地形")),
          dixingnum(Add<ui::Label>(side + "dixingnum", ui::kCaption).Ink(ui::theme::kGood).RightAligned()) {
        Gap(ui::theme::kTight).Padding(10);
        // The leader, index 0, is added last so that his figure lies over the other two.
        for (const int index : {1, 2, 0}) {
            const ui::Point place = kRanks[index];
            mans[index] = &field.Add<ui::Sprite>(side + "mans").Size(kFigure.width, kFigure.height);
            // The right side is a mirror image: the leader stands at x = -48 on the left and at 48
            // on the right.
            mans[index]->At(ui::Anchor::Bottom, right ? -place.x : place.x, place.y).SetMirrored(right);
        }
    }

    // The ground is passed apart from the army because an attacker may strike from a cell other
    // than the one it is recorded on. The foe is needed for the advantage tag, which compares the
    // two professions.
    void UpdateShow(const ZhanqiArmy& army, const ZhanqiNode& ground, const ZhanqiArmy& foe) {
        const ZhanqiTeam& team = army.FirstTeam();
        probg.UpdateShow(army.pro);
        advantage_.UpdateShow(army.pro, foe.pro);
        zhenrong.SetText(team.LineUpText());
        shiqi.SetText(team.MoraleText());
        zhanli.SetText(team.zhanli);
        dixing.SetText(ground.nodetypename);
        dixingnum.SetText(fmt::format("免伤+{}%", ground.GetDxingxishu()));
        for (int index = 0; ui::Sprite * figure : mans) {
            // A place without a man gets an empty picture, so no figure remains from an earlier
            // preview.
            const ZhanqiMan* man = ElementAt(team.mans, index++);
            figure->SetPicture(man ? FigureOf(*man) : "");
        }
    }

private:
    static std::string FigureOf(const ZhanqiMan& man) {
        return core::FigurePicture(core::Wujiang::Getquanshen(man.GetIconOrName(), man.pro), man.pro);
    }

    // Members are initialised in this order, so heading_ must stay before its badge and tag, and
    // table_ before its three lines.
    ui::Row& heading_;
    core::ProfessionBadge& probg;
    AdvantageTag& advantage_;
    ui::Label& zhenrong;
    ui::Table& table_;
    ui::Label& shiqi;
    ui::Label& zhanli;
    ui::Label& dixing;
    ui::Label& dixingnum;
    std::array<ui::Sprite*, kMenInLine> mans;
};

// The attack button runs the caller's action, while cancelling is handled by this class. Both
// sides take field_ and are added to sides_, so those two have to be initialised first.
FightPreview::FightPreview(ui::Action onAttack)
    : Widget("fightinfoInter", "两军对阵"),
      cancel(Footer().Add<ui::Button>("CancelAttack", "取消", [this] { CancelAttack(); })),
      attack(Footer().Add<ui::Button>("SelfAttack", "攻击", std::move(onAttack)).Main()),
      field_(Body().Add<ui::Sprite>("field", ui::picture::Stage("dusk")).Size(kField.width, kField.height).Clipped()),
      sides_(Body().Add<ui::Row>().Even()),
      team1(sides_.Add<PreviewSide>("team1", field_, false)),
      team2(sides_.Add<PreviewSide>("team2", field_, true)) {
    Wide();
    field_.Add<ui::Sprite>("swords", "icon/swords").Size(36).At(ui::Anchor::Top, 0, 14);
}

void FightPreview::UpdateFightInfo(const ZhanqiArmy& attacker, const ZhanqiNode& from, const ZhanqiArmy& enemy) {
    team1.UpdateShow(attacker, from, enemy);
    // The defender fights from its own cell, so enemy.node must not be null.
    team2.UpdateShow(enemy, *enemy.node, attacker);
    Show();
}

}  // namespace kw::maps
