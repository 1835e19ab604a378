/*
 * Builds the list rows from which the player picks a main-line chapter, a hero-story volume or a
 * chapter of a volume. Each constructor adds its child widgets once and keeps references to them;
 * UpdateShow then writes one record into those children. The hero-story rows also hold a shared
 * pointer to their record, so that a tap handler can read it back from the row. Locked rows get a
 * darker landscape and a grey name.
 */
#include "maps/warchess/chapters/chapter_rows.h"

#include "maps/warchess/board/captioned.h"
#include "maps/warchess/chapters/chapter_rules.h"
#include "maps/warchess/chapters/hero_story.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::maps {
namespace {

constexpr Colour kLockedShade{0.45f, 0.45f, 0.45f};

/// A small framed landscape at the head of a row.
ui::Sprite& AddScenery(ui::Node& row, float width, float height) {
    ui::Sprite& scenery = row.Add<ui::Sprite>("scenery").Size(width, height);
    // The rim is two units larger each way and centred, so one unit of it shows on every side: 102
    // by 56 around a picture of 100 by 54.
    scenery.Add<ui::Sprite>("rim", "skin/rim")
        .Size(width + 2, height + 2)
        .At(ui::Anchor::Centre)
        .Tinted(ui::theme::kGoldDark);
    return scenery;
}

void ShowScenery(ui::Sprite& scenery, std::string_view name, bool open) {
    scenery.SetPicture(ui::picture::Stage(name));
    scenery.SetTint(open ? ui::theme::kWhite : kLockedShade);
}

ui::Label& AddNumber(ui::Sprite& scenery, std::string name) {
    return scenery.Add<ui::Label>(std::move(name), ui::kStrong).Outlined().OneLine();
}

ui::Label& AddStarTotal(ui::Node& column) {
    ui::Row& row = column.Add<ui::Row>().Gap(ui::theme::kTight);
    row.Add<ui::Sprite>("star", "icon/star").Size(16);
    return row.Add<ui::Label>("starTotal", ui::kCaption);
}

}  // namespace

// Members are initialised in the order of their declaration, so scenery_ must stay declared before
// zhangjienum, which is added to it.
ZhanqiZhuxianPref::ZhanqiZhuxianPref()
    : Widget("ZhanqiZhuxianPref"),
      scenery_(AddScenery(*this, 100, 54)),
      zhangjienum(AddNumber(scenery_, "zhangjienum")),
      zhangjiename(Add<ui::Label>("zhangjiename", ui::kStrong).Grow().OneLine()),
      progress_(Add<ui::Label>("progress", ui::kCaption).Muted()),
      mark_(Add<ui::Sprite>("mark").Size(22)) {}

void ZhanqiZhuxianPref::UpdateShow(int num, const MainLineChapter& chapter, int cleared) {
    id = num;
    // With 4 cleared, chapters 1 to 4 are done, 5 is reached and 6 onwards is locked. The floor of
    // 0 keeps chapter 1 reachable even for a negative count.
    const bool done = num <= cleared, reached = num - 1 <= std::max(cleared, 0);
    ShowScenery(scenery_, chapter.name, reached);
    zhangjienum.SetText(fmt::format("第{}章", num));
    zhangjiename.SetText(chapter.name);
    zhangjiename.SetColour(reached ? ui::theme::kText : ui::theme::kGrey);
    progress_.SetText(done ? "已通关" : chapter.level ? fmt::format("{}级", *chapter.level) : "");
    mark_.SetPicture(done ? "icon/check" : reached ? "icon/swords" : "icon/lock");
    SetSelected(reached && !done);
    // Drops the tap handler; UpdateShow never sets one again.
    if (!reached) OnTap({});
}

ZhanqiYXZPianPref::ZhanqiYXZPianPref()
    : Widget("ZhanqiYXZPianPref"),
      scenery_(AddScenery(*this, 170, 92)),
      locker(scenery_.Add<ui::Sprite>("locker", "icon/lock").Size(34)),
      words_(Add<ui::Column>().Grow().Gap(2).Padding(ui::theme::kGap, 0)),
      piannum(words_.Add<ui::Label>("piannum", ui::kCaption).Muted()),
      pianname(words_.Add<ui::Label>("pianname", ui::kHeading).OneLine()),
      starTotal_(AddStarTotal(words_)) {}

void ZhanqiYXZPianPref::UpdateShow(std::shared_ptr<ZhanqiYXZPian> volume) {
    pian = std::move(volume);
    ShowScenery(scenery_, pian->name, pian->IsOpen());
    locker.SetShown(!pian->IsOpen());
    piannum.SetText(fmt::format("第{}章", pian->id));
    pianname.SetText(pian->name);
    pianname.SetColour(pian->IsOpen() ? ui::theme::kGoldLight : ui::theme::kGrey);
    // The highest tier asks for three stars a chapter, which is also the maximum: "7/15" for five
    // chapters.
    starTotal_.SetText(fmt::format("{}/{}", pian->StarTotal(), pian->StarsForTier(kStarsPerChapter)));
}

ZhanqiYXZZhangPref::ZhanqiYXZZhangPref()
    : Widget("ZhanqiYXZZhangPref"),
      scenery_(AddScenery(*this, 100, 54)),
      id(AddNumber(scenery_, "id")),
      zhangename(Add<ui::Label>("zhangename", ui::kStrong).Grow().OneLine()),
      chengjiuandstar(Add<ui::Column>("chengjiuandstar").Gap(ui::theme::kTight).Items(ui::Align::Centre)),
      stars(chengjiuandstar.Add<ui::Stars>("stars", 22)),
      cjnum(AddCaptioned(chengjiuandstar, "成就", "cjnum")),
      locker(Add<ui::Sprite>("locker", "icon/lock").Size(24)) {}

void ZhanqiYXZZhangPref::UpdateShow(std::shared_ptr<ZhanqiYXZZhang> chapter, int pid) {
    // Both fields must be set before the first IsLocked() below, which reads them.
    zhang = std::move(chapter);
    pianid = pid;
    ShowScenery(scenery_, zhang->name, !IsLocked());
    // A hard volume shows its normal number: chapter 2 of volume 203 reads "3-2".
    id.SetText(fmt::format("{}-{}", pid % kHardVolumeBase, zhang->id));
    zhangename.SetText(zhang->name);
    zhangename.SetColour(IsLocked() ? ui::theme::kGrey : ui::theme::kText);
    const auto achieved = std::ranges::count(zhang->achieves, "1", &core::Achieve::status);
    cjnum.SetText(fmt::format("{}/{}", achieved, zhang->achieves.size()));
    stars.SetStars(std::min(zhang->Stars(), kStarsPerChapter), kStarsPerChapter);
    chengjiuandstar.SetShown(!IsLocked());
    locker.SetShown(IsLocked());
}

// A missing counter reads as 0 and so locks the chapter. Ids above 200 are never locked here,
// whatever their counter says.
bool ZhanqiYXZZhangPref::IsLocked() const { return zhang->GetJiluNum("开启") == 0 && pianid <= kHardVolumeBase; }

}  // namespace kw::maps
