/*
 * Shows what a chapter gives, as a small view of the first-clear reward and as a pop-up that adds
 * the soul and its set bonuses. The view is used both in the pop-up and in the heading of the
 * stage page. The pop-up keeps no chapter of its own: at each opening it takes the current one
 * from the game state and fills its fields from the campaign tables.
 */
#include "campaigns/chapters/reward_info.h"

#include "base/lookup.h"
#include "base/text.h"
#include "campaigns/chapters/campaign_rules.h"
#include "core/records/soul_tables.h"
#include "core/shell/game.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// Adds a muted caption and then the value label beneath it, and returns only the value, since the
// caption never changes afterwards.
ui::Label& AddCaptioned(ui::Node& column, std::string_view caption, std::string name, ui::Font font) {
    column.Add<ui::Label>("caption", caption, ui::kCaption).Muted();
    return column.Add<ui::Label>(std::move(name), font);
}

}  // namespace

FirstClearView::FirstClearView(std::string name, std::string spriteName, std::string labelName)
    : Widget(std::move(name)),
      general_(Add<ui::Sprite>(std::move(spriteName)).Size(80, 68)),
      item_(Add<ui::Sprite>("item").Size(52)),
      texts_(Add<ui::Column>().Gap(0).Grow()),
      name_(AddCaptioned(texts_, "首通奖励", std::move(labelName), ui::kStrong).Accent().OneLine()) {
    AsRow();
}

// Exactly one of the two pictures is shown, depending on whether the reward yields a sprite name.
// "于禁x武将" shows the general's picture and the name 于禁; "宝石x200" shows an item picture and keeps
// its full text, amount included.
void FirstClearView::UpdateShow(std::string_view reward) {
    const FirstClear shown(reward);
    name_.SetText(shown.text);
    general_.SetPicture(shown.sprite);
    general_.SetShown(!shown.sprite.empty());
    item_.SetPicture(ui::picture::Item(Before(reward, 'x')));
    item_.SetShown(shown.sprite.empty());
}

// The rows are added to the body in the order of these initialisers, so the declaration order of
// the members also sets the layout: soul, bonuses, first clear.
CampaignRewardInfo::CampaignRewardInfo(core::Game& game, ui::Node& page)
    : game_(game),
      zhanyijiangliInfo(page.Add<ui::Popup>("zhanyijiangliInfo", "战役奖励", "CloseZhanyijiangliinfo",
                                            [this] { CloseZhanyijiangliinfo(); })),
      soul_(zhanyijiangliInfo.Body().Add<ui::Row>().Gap(ui::theme::kWide)),
      soulPicture_(soul_.Add<ui::Sprite>("soul").Size(64)),
      zyjljianghuntype(
          AddCaptioned(soul_.Add<ui::Column>().Gap(0), "掉落将魂", "zyjljianghuntype", ui::kStrong).Accent()),
      bonuses_(zhanyijiangliInfo.Body().Add<ui::Parchment>()),
      zyjianghun2jiantao(AddCaptioned(bonuses_, "套装件数", "zyjianghun2jiantao", ui::kBody)),
      zyjianghun4jiantao(AddCaptioned(bonuses_, "套装效果", "zyjianghun4jiantao", ui::kBody)),
      firstClear_(zhanyijiangliInfo.Body().Add<FirstClearView>("firstClear", "zyshoutongjianglisprite",
                                                               "zyshoutongjianglil")) {}

void CampaignRewardInfo::OnClickZhanyijiangliinfo() {
    const core::CampaignTables& tables = game_.state.campaigns;
    // piannow is the chapter number counted from 1, written when a chapter is opened; the tables
    // count from 0.
    const int index = game_.state.piannow - 1;
    const std::string type = ElementOr(tables.zhanyijianghuns, index);
    zhanyijiangliInfo.Show();
    soulPicture_.SetPicture(ui::picture::Soul(type, ui::theme::kGold));
    zyjljianghuntype.SetText(type);
    // Both bonus texts are looked up by the soul type alone, so they follow from the same table
    // entry as the picture and the name.
    zyjianghun2jiantao.SetText(core::Get2jiantao(type));
    zyjianghun4jiantao.SetText(core::Get4jiantao(type));
    firstClear_.UpdateShow(ElementOr(tables.zhanyishoutongjianglis, index));
}

void CampaignRewardInfo::CloseZhanyijiangliinfo() { zhanyijiangliInfo.Hide(); }

}  // namespace kw::campaigns
