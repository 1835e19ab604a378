#pragma once

#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
class ZhandouResultItem;
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::maps {

class AchievementList;
class ZhanqiYXZBonusPref;
struct HeroStories;
struct ZhanqiYXZZhang;

/// A hero-story chapter: its story, rewards and achievements, the way into it, and its sweep (saodang).
class ChapterDetail {
public:
    ChapterDetail(core::Game& game, HeroStories& stories, ui::Node& page);

    /// Opens that chapter of the current volume.
    void OpenZhanqiYXZZhangDesc(int chapterId);
    /// Shows the current chapter as it now stands; closes when there is none.
    void UpdateZhanqiYXZDesc();
    void CloseZhanqiYxzZhangdesc();

private:
    void BuildButtons();
    void ShowRewards(const ZhanqiYXZZhang& chapter);
    void OpenZhanqiYXZZhangChengjiu();
    void EnterZhanqiYXZChuzhan();
    void OnClickYXZSaodang();
    void Swept(const core::Reply& reply);
    void OpenSaodangInter(std::string_view rewards, std::string_view experience);
    /// The current volume's and chapter's ids.
    std::string Place(char separator) const;

    core::Game& game_;
    HeroStories& stories_;

    ui::Popup& zhanqiyxzzhangdesc;
    ui::Sprite& scenery_;
    ui::Stars& yxzstars;
    ui::Parchment& story_;
    ui::Label& yxzjuqingdesc;
    ui::Label& yxzvictiaojian;
    ui::Table& facts_;
    ui::Label& yxznandulv;
    ui::Label& yxzshengyunum;
    ui::Label& zhanqiyxzzhangdescbaoxiangnum;
    ui::Label& zhanqiyxzzhangdescchengjiunum;
    ui::Label& yxzjianglitype;
    ui::List<ZhanqiYXZBonusPref>& yxzjlgrid;
    ui::Label& yxzneedlc;
    AchievementList& achievements_;

    ui::Popup& saodanginter;
    ui::Row& experience_;
    ui::Label& duiwulv;
    ui::ProgressBar& duiwuexpbar;
    ui::Label& duiwuexpadd;
    ui::List<core::ZhandouResultItem>& saodanggrid;
};

}  // namespace kw::maps
