#pragma once

#include <memory>

#include "core/widgets/item_cell.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"
#include "ui/widgets/page.h"

namespace kw::core {
struct Achieve;
}

namespace kw::maps {

struct ZhanqiYXZZhang;

/// A reward of a hero story: its picture, its count and its name.
class ZhanqiYXZBonusPref : public ui::Widget<ZhanqiYXZBonusPref> {
public:
    ZhanqiYXZBonusPref();

    /// A count of 0 is left out.
    void UpdateShow(std::string_view name, int count);
    /// From "金币x500", whose count is shown as it is written.
    void UpdateShow(std::string_view reward);
    /// Names the labels of its name and its count.
    ZhanqiYXZBonusPref& WithLabels(std::string name, std::string count);

    /// The grade of a drill book, or of a soul whose name starts with its stars.
    static std::string_view GetRareByName(std::string_view name);

private:
    core::ItemIcon& icon_;
    ui::Label& nlb;
};

/// An achievement (chengjiu) of a chapter, with its reward.
class ZhanqiChengjiuPref : public ui::Widget<ZhanqiChengjiuPref, ui::ListRow> {
public:
    ZhanqiChengjiuPref();

    void UpdateShow(const std::shared_ptr<core::Achieve>& achieve);

private:
    ZhanqiYXZBonusPref& bonus_;
    ui::Column& words_;
    ui::Label& achivename;
    ui::Label& achievedesc;
    ui::Label& dachengtag;
};

/// The achievements of a chapter. Any press closes it.
class AchievementList : public ui::Widget<AchievementList, ui::Popup> {
public:
    explicit AchievementList(ui::Scene& scene);

    void Open(const ZhanqiYXZZhang& chapter);

private:
    ui::List<ZhanqiChengjiuPref>& zhanqizhangcjgrid;
};

/// One tier of a volume's rewards for stars.
class ZhanqiYXZPianBunospref : public ui::Widget<ZhanqiYXZPianBunospref, ui::ListRow> {
public:
    explicit ZhanqiYXZPianBunospref(ui::Action onClaim);

    /// The rewards are "name x count" texts, joined by '#'.
    void UpdateShow(std::string_view rewards, int starsNeeded, bool reached, bool claimed);

private:
    ui::Label& starsnum;
    ui::Group<ZhanqiYXZBonusPref>& jls;
    ui::Button& lingqubtn;
    ui::Button& lingqu;
};

}  // namespace kw::maps
