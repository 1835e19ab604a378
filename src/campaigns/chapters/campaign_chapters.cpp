/*
 * Lists the unlocked chapters as banners and hands the one picked to the stage page. The chapter
 * tables live in the shared game state: Zhanyi opens the list at once if they are filled, and
 * otherwise sends a request whose reply fills them and then opens it. The list and the stage page
 * sit in one panel and take turns, as ShowList and OpenChapter each hide one and show the other.
 * Leave closes the panel and brings the main screen back.
 */
#include "campaigns/chapters/campaign_chapters.h"

#include <fmt/format.h>

#include "base/lookup.h"
#include "campaigns/chapters/campaign_rules.h"
#include "campaigns/departure/departure_menu.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/navigator.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "core/widgets/resource_bar.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {

/// A chapter's banner, with what its first clear gives standing in the scene.
class ZhanyizhangjiePref : public ui::Widget<ZhanyizhangjiePref, ui::Pressable> {
public:
    explicit ZhanyizhangjiePref(const core::KWManager& state)
        : Widget("ZhanyizhangjiePref"),
          state_(state),
          scene_(Add<ui::Stack>("scene").Height(150).Clipped()),
          prize_(scene_.Add<ui::Sprite>("prize").At(ui::Anchor::BottomRight, -16, -4)),
          caption_(Add<ui::Row>().Height(40).Padding(ui::theme::kGap, 0)),
          indexl(caption_.Add<ui::Label>("indexl").Muted()),
          zyname(caption_.Add<ui::Label>("zyname", ui::kStrong).Accent().Grow().OneLine()),
          progress_(caption_.Add<ui::ProgressBar>("progress").Width(110)) {
        AsColumn(0).Padding(3).Skin("skin/plate");
    }

    void UpdateShow(int chapter, std::string_view name) {
        // Three difficulties of seven stages make 21, the full length of the bar.
        constexpr int kAllStages = 3 * kStagesPerChapter;
        // Chapters count from 1 and the reward table from 0.
        const std::string general = FirstClear(ElementOr(state_.campaigns.zhanyishoutongjianglis, chapter - 1)).sprite;
        index = chapter;
        indexl.SetText(fmt::format("第{}章", chapter));
        zyname.SetText(name);
        scene_.SetSkin(ui::picture::Stage(SkyOfChapter(chapter)));
        // A reward that is not a general has an empty sprite name, so the hall picture takes its
        // place in a wider, lower frame.
        prize_.SetPicture(general.empty() ? "icon/hall" : general);
        general.empty() ? prize_.Size(160, 92) : prize_.Size(176, 150);
        // Capped so that the bar cannot run past its end: 9 cleared stages show as 9 of 21, a
        // count of 25 as 21 of 21.
        progress_.SetProgress(std::min(state_.GetDaojuNumByName(fmt::format("战役{}", chapter)), kAllStages),
                              kAllStages);
    }

    const std::string& ChapterName() const { return zyname.Text(); }

    int index = 0;

private:
    const core::KWManager& state_;
    ui::Stack& scene_;
    ui::Sprite& prize_;
    ui::Row& caption_;
    ui::Label &indexl, &zyname;
    ui::ProgressBar& progress_;
};

CampaignChapters::CampaignChapters(core::Game& game)
    : game_(game),
      zhanyi(game.screens.kwmain.Add<ui::Panel>("zhanyi").RaisedWhenShown().Hidden()),
      zhanyimain(AddModePage(game, zhanyi, "zhanyimain", "战役")),
      zhanyigrid(zhanyimain.Body().Add<ui::List<ZhanyizhangjiePref>>("zhanyigrid").WhenEmpty("暂无战役")),
      stages_(game, zhanyi) {
    zhanyimain.Body().Add<core::ResourceBar>(game.state).SetOrder(0);
    zhanyigrid.OnPick([this](ZhanyizhangjiePref& row) { OpenChapter(row); });
    // The back step of the list leaves the mode, while that of a chapter only returns to the list.
    game.navigator.backRoad.Add(core::BackStep::CampaignChapters, zhanyimain, [this] { Leave(); });
    game.navigator.backRoad.Add(core::BackStep::CampaignStages, stages_.zhanyiinter, [this] { ShowList(); });

    game.channel.OnReply("getzhanyiinfo", [this](const core::Reply& reply) {
        // An empty reply fills nothing and opens nothing; while the tables are still empty, the
        // next call of Zhanyi asks again.
        if (reply.pstr.empty()) return;
        game_.state.campaigns.InitZhanyiGuanqia(reply.pstr, reply.pstr2, reply.pstr3);
        Open();
    });
}

void CampaignChapters::Zhanyi() {
    if (!game_.state.campaigns.zhanyis.empty()) return Open();
    game_.channel.SetAction2000("getzhanyiinfo");
}

void CampaignChapters::Open() {
    game_.screens.main.Hide();
    zhanyi.Show();
    ShowList();
}

void CampaignChapters::ShowList() {
    stages_.zhanyiinter.Hide();
    zhanyimain.Show();
    // Rebuilt at each return from a chapter, so the bars take in the stages cleared meanwhile.
    UpdateZhanyizhangjie();
}

void CampaignChapters::UpdateZhanyizhangjie() {
    const std::vector<std::string>& names = game_.state.campaigns.zhanyis;
    // The smaller of the two counts keeps names[chapter - 1] in range: an unlocked count of 5 with
    // 3 known names gives the rows 3, 2, 1. A count of 0 leaves the list empty.
    const int newest = std::min(game_.state.GetDaojuNumByName("战役"), static_cast<int>(names.size()));
    zhanyigrid.Clear();
    for (int chapter = newest; chapter >= 1; --chapter) {
        zhanyigrid.Append(game_.state).UpdateShow(chapter, names[chapter - 1]);
    }
}

void CampaignChapters::OpenChapter(const ZhanyizhangjiePref& row) {
    // The reward pop-up finds its table row through piannow, so it has to be set before that
    // pop-up can be opened.
    game_.state.piannow = row.index;
    zhanyimain.Hide();
    stages_.zhanyiinter.Show();
    stages_.UpdateZhanyiGuanqia(row.index, row.ChapterName());
}

void CampaignChapters::Leave() {
    zhanyi.Hide();
    game_.screens.main.Show();
    game_.navigator.Shoucheng();
}

}  // namespace kw::campaigns
