/*
 * Lets the player pick what to assault and starts the assault. A reply to "getlianmenginfo" stores
 * a new alliance record in the manager and opens the page, where judianlevel decides between the
 * four bosses and the list of cities. The city list needs a further request, and its reply fills
 * the grid. Choosing a boss or a city sends its own command, and a successful reply to either
 * closes the page and asks for the battlefield with "gongdajudian". The manager's alliance record
 * is the state shared by these steps.
 */
#include "social/alliance/stronghold/war_target_panel.h"

#include "base/text.h"
#include "social/alliance/commands.h"
#include "social/alliance/lianmeng_manager.h"
#include "social/alliance/scenery.h"
#include "social/alliance/stronghold/stronghold_rules.h"
#include "ui/art/pictures.h"

namespace kw::social {

/// A city that may be attacked.
class ChooseLianmengPref : public ui::ListRow {
public:
    // The row keeps the manager and not the alliance record, because replies replace that record;
    // UpdateShow thus works out the time limit from the one in force at that moment.
    ChooseLianmengPref(core::Game& game, const LianmengManager& manager)
        : ListRow("ChooseLianmengPref"),
          manager_(manager),
          city_(Add<ui::Column>().Gap(0)),
          picture_(city_.Add<ui::Sprite>("city", "icon/fort").Size(85, 60)),
          chengchilevel(city_.Add<ui::Label>("chengchilevel", ui::kCaption).Accent().Centred()),
          texts_(Add<ui::Column>().Grow().Gap(2)),
          liangmengname(texts_.Add<ui::Label>("liangmengname", ui::kStrong).Accent().OneLine()),
          figures_(texts_.Add<ui::Table>("figures", 1, ui::kSmall).Gap(0)),
          shiqi(figures_.AddLine("shiqi", "士气")),
          shangjin(figures_.AddLine("shangjin", "防守时限")),
          xuanzhanzijin(figures_.AddLine("xuanzhanzijin", "宣战资金")) {
        // The id is read at the tap and not when the button is made, since the row has no target
        // until UpdateShow has run.
        const auto declare = [this, &game] { game.channel.SetAction2000("lianmengxuanzhan", lianmeng->id); };
        Gap(ui::theme::kWide).Add<ui::Button>("Gongda", "攻打", declare).Compact();
    }

    // Uses just the values that ReadWarTargets fills in. The funds follow from the city level:
    // level 3 costs 600.
    void UpdateShow(std::shared_ptr<core::Lianmeng> target) {
        lianmeng = target;
        chengchilevel.SetText(fmt::format("Lv.{}", target->chengchilevel));
        liangmengname.SetText(target->name);
        shiqi.SetText(target->shiqi);
        shangjin.SetText(fmt::format("{}秒", AssaultSeconds(*target, *manager_.lianmeng)));
        xuanzhanzijin.SetText(WarFunds(*target));
    }

private:
    const LianmengManager& manager_;
    std::shared_ptr<core::Lianmeng> lianmeng;
    ui::Column& city_;
    ui::Sprite& picture_;
    ui::Label& chengchilevel;
    ui::Column& texts_;
    ui::Label& liangmengname;
    ui::Table& figures_;
    ui::Label &shiqi, &shangjin, &xuanzhanzijin;
};

namespace {

struct BossTier {
    const char *button, *title, *sky;
    Extra figure;
};

// The order carries meaning: an entry's place, counted from 1, is the tier that is sent and the
// number of stars shown.
constexpr BossTier kBossTiers[] = {{"YijieBoss", "一阶首领", "day", {"华雄", "剑"}},
                                   {"ErjieBoss", "二阶首领", "dawn", {"张角", "策"}},
                                   {"SanjieBoss", "三阶首领", "dusk", {"董卓", "枪"}},
                                   {"SijieBoss", "四阶首领", "night", {"吕布", "骑"}}};

void AddBossTiers(core::Game& game, ui::Column& part) {
    // Tiers count from 1, so the first card sends "1" and shows one star of four, and the last
    // sends "4". The total of stars follows the length of the table.
    for (int tier = 1; const BossTier& boss : kBossTiers) {
        ui::Stack& card = AddScenery(part, ui::picture::Stage(boss.sky)).Grow();
        card.Add<ui::Sprite>("frame", "skin/rim").Fill().Tinted(ui::theme::kGoldDark);
        AddExtra(card, boss.figure, {105, 182}, 1.05f);
        ui::Plate& plate = card.Add<ui::Plate>().Fretted().Width(160).At(ui::Anchor::Right, -ui::theme::kMargin);
        plate.Add<ui::Label>("title", boss.title, ui::kHeading).Accent().Centred();
        plate.Add<ui::Stars>("tier").Aligned(ui::Align::Centre).SetStars(tier, std::ssize(kBossTiers));
        plate.Add<ui::Button>(boss.button, "讨伐", Sends(game, "lianmengboss", std::to_string(tier)));
        ++tier;
    }
}

}  // namespace

// Both columns sit in the same page body, and OpenChooseEnemy shows one of them at a time. The
// replies are hooked up last, when the widgets that the callbacks use exist.
WarTargetPanel::WarTargetPanel(core::Game& game, LianmengManager& manager)
    : game_(game),
      manager_(manager),
      lianmengchooseenemy(manager.AddPage("lianmengchooseenemy", "宣战", "CloseChooseEnemy")),
      xuanzhanboss(lianmengchooseenemy.Body().Add<ui::Column>("xuanzhanboss").Grow()),
      xuanzhanchengchi(lianmengchooseenemy.Body().Add<ui::Column>("xuanzhanchengchi").Grow()),
      enemylianmengGrid(
          xuanzhanchengchi.Add<ui::List<ChooseLianmengPref>>("enemylianmengGrid").WhenEmpty("暂无可以攻打的城池")) {
    AddBossTiers(game, xuanzhanboss);
    xuanzhanchengchi.Add<ui::Button>("Shuaxinenemy", "刷新敌情", Sends(game, "shuaxinjudianenemy"));
    HandleReplies();
}

void WarTargetPanel::HandleReplies() {
    // These replies send the next command at once, so they open the gate first.
    game_.channel.OnReply({"getlianmenginfo", "lianmengboss", "lianmengxuanzhan"},
                          [this](const core::Reply&) { game_.channel.ReleaseGate(); });
    // Stands ahead of the handler that opens the page, because OpenChooseEnemy reads judianlevel
    // from the record stored here.
    OnReplyText(game_, {"getlianmenginfo", "shuaxinjudianenemy"}, ReplyWhen::Successful,
                [this](const std::string& info) { manager_.lianmeng = std::make_shared<core::Lianmeng>(info); });
    OnReplyText(game_, "getlianmenginfo", ReplyWhen::Successful, [this](const std::string&) { OpenChooseEnemy(); });
    OnReplyText(game_, "getlianmengxuanzhanlist", ReplyWhen::HasText,
                [this](const std::string& text) { UpdateChooseEnemy(text); });
    // Bosses and cities share this ending: the page is left first, then the state of the assault
    // is requested.
    OnReplyText(game_, {"lianmengboss", "lianmengxuanzhan"}, ReplyWhen::Successful, [this](const std::string&) {
        manager_.Leave(lianmengchooseenemy);
        game_.channel.SetAction2000("gongdajudian");
    });
}

void WarTargetPanel::UpdateChooseEnemy(std::string_view text) {
    enemylianmengGrid.Show(ReadWarTargets(text), game_, manager_);
}

// Expects the new alliance record to be in place. At judianlevel 0 the bosses are shown and
// nothing more is sent; from 1 upwards the cities are shown and their list is requested, so the
// grid keeps its former rows until the answer comes.
void WarTargetPanel::OpenChooseEnemy() {
    manager_.Enter(lianmengchooseenemy);
    const bool hasStronghold = manager_.lianmeng->judianlevel > 0;
    xuanzhanboss.SetShown(!hasStronghold);
    xuanzhanchengchi.SetShown(hasStronghold);
    if (hasStronghold) game_.channel.SetAction2000("getlianmengxuanzhanlist");
}

}  // namespace kw::social
