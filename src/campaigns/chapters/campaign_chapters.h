#pragma once

#include "campaigns/chapters/campaign_stages.h"

namespace kw::campaigns {

class ZhanyizhangjiePref;

/// The campaign (zhanyi): its chapters, the newest first.
class CampaignChapters {
public:
    explicit CampaignChapters(core::Game& game);

    /// Opens the list in place of the hub; the first time, it asks for the chapters.
    void Zhanyi();

private:
    void Open();
    void ShowList();
    void UpdateZhanyizhangjie();
    void OpenChapter(const ZhanyizhangjiePref& row);
    void Leave();

    core::Game& game_;
    ui::Panel& zhanyi;
    ui::Page& zhanyimain;
    ui::List<ZhanyizhangjiePref>& zhanyigrid;
    CampaignStages stages_;
};

}  // namespace kw::campaigns
