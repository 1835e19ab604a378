/*
 * Shows the player's conquest title, the privileges that go with it and a list of achievements.
 * The control added to the conquest manager only sends a request; the page is filled and shown
 * when the reply arrives. That reply carries two texts: a comma-separated head for the title
 * sheet, and achievement records divided by '|'.
 */
#include "campaigns/conquest/achievement_page.h"

#include <fmt/format.h>

#include "core/records/achieve.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::campaigns {
namespace {

// The head is read up to index 7, so it needs eight fields; this number has to grow with any
// further field that is read.
constexpr int kHeadFields = 8;

// Returns the label inside the ribbon, because only the title text changes later.
ui::Label& AddTitleRibbon(ui::Stack& stage) {
    ui::Stack& ribbon = stage.Add<ui::Stack>().Skin("skin/ribbon").Size(220, 46).Padding(32, 0);
    return ribbon.Add<ui::Label>("currentjuewei", ui::kTitle).Accent().Outlined().OneLine();
}

}  // namespace

/// The row of one conquest achievement.
class ShangluoAchievePref : public ui::ListRow {
public:
    ShangluoAchievePref()
        : ListRow("ShangluoAchievePref"),
          texts_(Add<ui::Column>().Grow()),
          desc(texts_.Add<ui::Label>("desc").Bold()),
          jindubar(texts_.Add<ui::ProgressBar>("jindubar", ui::ProgressBar::Hue::Gold)),
          isover(Add<ui::Label>("isover").Centred().Width(64)) {
        jindubar.Caption().Rename("num");
    }

    // The state at the right comes from IsClaimable, not from comparing the two numbers of the
    // bar, and the same test picks the word and the colour so that they agree.
    void UpdateShow(const std::shared_ptr<core::Achieve>& a) {
        desc.SetText(a->name);
        jindubar.SetProgress(a->tasknum, a->tasknummax);
        isover.SetText(a->IsClaimable() ? "完成" : "未完成");
        isover.SetColour(a->IsClaimable() ? ui::theme::kGood : ui::theme::kMuted);
    }

private:
    ui::Column& texts_;
    ui::Label& desc;
    ui::ProgressBar& jindubar;
    ui::Label& isover;
};

// currentjuewei is placed on stage_, and the five lines on sheet_, so both of these have to be
// initialised before the labels that use them.
ConquestAchievements::ConquestAchievements(TaofaManager& manager)
    : achieve(manager.AddPage("achieve", "爵位成就", "CloseAchieve")),
      stage_(achieve.Top().Add<ui::Stack>().Height(130).Skin(ui::picture::Background("dawn"))),
      currentjuewei(AddTitleRibbon(stage_)),
      sheet_(achieve.Body().Add<ui::Parchment>().Add<ui::Table>("privileges", 1)),
      nextjuewei(sheet_.AddLine("nextjuewei", "下一爵位")),
      taskjindu(sheet_.AddLine("taskjindu", "晋升进度")),
      achievequanli1(sheet_.AddLine("achievequanli1", "权力一")),
      achievequanli2(sheet_.AddLine("achievequanli2", "权力二")),
      achievequanli3(sheet_.AddLine("achievequanli3", "权力三")),
      achievegrid(achieve.Body().Add<ui::List<ShangluoAchievePref>>("achievegrid").WhenEmpty("暂无成就")) {
    manager.AddControl("OnClickTask", "成就", manager.Sends("getshangluoachieve"));
    manager.OnText("getshangluoachieve", [this](const core::Reply& reply) { OpenAchieve(reply.pstr, reply.pstr2); });
}

void ConquestAchievements::OpenAchieve(std::string_view info1, std::string_view info2) {
    const Fields head(info1, ',');
    // The fields are, in order: title, next title, progress, its goal, two privilege texts, then
    // the two numbers of the third privilege. The count is checked before anything on the page is
    // changed.
    head.Require(kHeadFields);
    achievegrid.Show(ReadRecords<core::Achieve>(info2, '|'));
    currentjuewei.SetText(head.View(0));
    nextjuewei.SetText(head.View(1));
    taskjindu.SetText(fmt::format("{}/{}", head.View(2), head.View(3)));
    achievequanli1.SetText(head.View(4));
    achievequanli2.SetText(head.View(5));
    // These two fields arrive in the opposite order to the progress pair: a head ending in "10,3"
    // is shown as "3/10".
    achievequanli3.SetText(fmt::format("{}/{}", head.View(7), head.View(6)));
    // Shown last, so the page appears with the new values already in place.
    achieve.Show();
}

}  // namespace kw::campaigns
