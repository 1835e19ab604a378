#pragma once

#include <memory>
#include <string_view>

#include "maps/warchess/chapters/chapter_detail.h"
#include "ui/fwd.h"

namespace kw::maps {

class ZhanqiYXZPianBunospref;
class ZhanqiYXZPianPref;
class ZhanqiYXZZhangPref;
struct ZhanqiYXZPian;

/// The hero stories: the list of volumes, a volume's chapters at either difficulty, and its rewards for stars.
class HeroStoryPanel {
public:
    HeroStoryPanel(core::Game& game, HeroStories& stories);

    /// Asks for the volumes, whose arrival opens the page in place of the hub.
    void OpenZhanqiYXZ();
    /// Once the page is open: taps its way to that chapter, both counted from 1. Above 200 the volume is hard.
    void JumpTo(int volume, int chapter);
    /// Back from a board: shows the chapter that was played, as it now stands.
    void UpdateYXZAction();

    ui::Page& zhanqiyxzInter;
    ui::Column& zhanqiyxzpianInter;
    ui::List<ZhanqiYXZPianPref>& zhanqiyxzpianrid;

private:
    void BuildStoryTabs();
    void BuildVolumeHeader();
    void OnClickLaterStory(std::string_view condition);
    void YXZBack();

    void OpenYXZAction(std::string_view info);
    void ShowVolumes();
    void OnClickVolume(const ZhanqiYXZPianPref& row);
    void OpenYXZPian(std::shared_ptr<ZhanqiYXZPian> volume);
    void OpenYxzPian();
    void OnClickYXZNormal();
    void OnClickYXZHard();
    void OnClickChapter(const ZhanqiYXZZhangPref& row);

    void OnClickJiangliYulan();
    void ClaimTier(int tier);
    void TierClaimed(std::string_view volumes, std::string_view tip);

    core::Game& game_;
    HeroStories& stories_;
    ui::Column& zhanqiyxzzhangInter;
    ui::Sprite& scenery_;
    ui::Sprite& yxzhardbg;
    ui::Plate& heading_;
    ui::Label& zhanginterpiannum;
    ui::Label& zhanginterpianname;
    ui::Row& tally_;
    ui::Label& zhanginterstarnum;
    ui::Label& normalorhard;
    ui::Row& controls_;
    ui::Tabs& difficulty_;
    ui::Button& rewards_;
    ui::Badge& pianjianglitanhao;
    ui::List<ZhanqiYXZZhangPref>& zhanqiyxzzhangrid;
    ui::Popup& zhanqiyxzpianjlyulanInter;
    ui::Group<ZhanqiYXZPianBunospref>& yxzpianbunos;
    ChapterDetail detail_;
};

}  // namespace kw::maps
