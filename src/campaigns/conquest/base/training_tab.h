#pragma once

#include "campaigns/conquest/base/base_page.h"
#include "campaigns/conquest/base/level_views.h"

namespace kw::campaigns {

/// The base's tab for the player's own tactics and technology, with his five profession levels.
class TrainingTab {
public:
    TrainingTab(TaofaManager& manager, ConquestBase& base);

private:
    void OnClickXunlian();
    void UpdateXunlian();
    /// Null closes the details.
    void UpdateShowShangluoXunlianDesc(std::shared_ptr<ShangluoItem> item);
    void XunlianLvup();

    TaofaManager& manager_;
    ConquestBase& base_;
    const Holdings held_;
    std::shared_ptr<ShangluoItem> choosexunlian;

    ui::Column& xunlian;
    const std::vector<ui::Label*> professionLevels_;
    ui::List<ShangluoXunlianPref>& rows_;
    LevelDetails& xunliandesc;
    ui::Label& xunliandangqianxiaoguo;
    ui::Label& xunlianxiaoguo;
    ui::Label& xunliantiaojian;
};

}  // namespace kw::campaigns
