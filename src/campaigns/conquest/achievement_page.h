#pragma once

#include "campaigns/conquest/taofa_manager.h"

namespace kw::campaigns {

class ShangluoAchievePref;

/// The player's title in the conquest, its privileges, and the achievements that lead to the next.
class ConquestAchievements {
public:
    explicit ConquestAchievements(TaofaManager& manager);

private:
    void OpenAchieve(std::string_view info1, std::string_view info2);

    ui::Page& achieve;
    ui::Stack& stage_;
    ui::Label& currentjuewei;
    ui::Table& sheet_;
    ui::Label& nextjuewei;
    ui::Label& taskjindu;
    ui::Label& achievequanli1;
    ui::Label& achievequanli2;
    ui::Label& achievequanli3;
    ui::List<ShangluoAchievePref>& achievegrid;
};

}  // namespace kw::campaigns
