#pragma once

#include "campaigns/conquest/base/base_page.h"
#include "campaigns/conquest/base/level_views.h"

namespace kw::campaigns {

/// The base's tab for the alliance's technology and the donations to it. A reply opens it.
class TechnologyTab {
public:
    TechnologyTab(TaofaManager& manager, ConquestBase& base);

private:
    /// The field bears the name of the word that sends it.
    void AddDonation(const char* word, const char* buttonName, const char* caption);
    void Openkeji(std::string_view info);
    void UpdateLianmengKeji(std::string_view info);
    void UpdateKeji();
    std::shared_ptr<ShangluoItem> GetLianmengItem(std::string_view name) const;
    /// Null closes the details.
    void UpdateShowShangluoKejiDesc(std::shared_ptr<ShangluoItem> item);
    void KejiLvup();

    TaofaManager& manager_;
    ConquestBase& base_;
    const Holdings held_;
    Records<ShangluoItem> lianmengitems;
    std::shared_ptr<ShangluoItem> choosekeji;

    ui::Column& keji;
    ui::Plate& donations_;
    ui::List<ShangluoXunlianPref>& rows_;
    LevelDetails& kejidesc;
    ui::Label& kejixiaoguo;
};

}  // namespace kw::campaigns
