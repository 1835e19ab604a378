#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
struct Game;
}

namespace kw::campaigns {

/// A chapter's reward for its first clear: a general or an item beside its name.
class FirstClearView : public ui::Widget<FirstClearView> {
public:
    FirstClearView(std::string name, std::string spriteName, std::string labelName);

    void UpdateShow(std::string_view reward);

private:
    ui::Sprite &general_, &item_;
    ui::Column& texts_;
    ui::Label& name_;
};

/// The pop-up that tells what the open chapter of the campaign gives.
class CampaignRewardInfo {
public:
    CampaignRewardInfo(core::Game& game, ui::Node& page);

    void OnClickZhanyijiangliinfo();

private:
    void CloseZhanyijiangliinfo();

    core::Game& game_;
    ui::Popup& zhanyijiangliInfo;
    ui::Row& soul_;
    ui::Sprite& soulPicture_;
    ui::Label& zyjljianghuntype;
    ui::Parchment& bonuses_;
    ui::Label &zyjianghun2jiantao, &zyjianghun4jiantao;
    FirstClearView& firstClear_;
};

}  // namespace kw::campaigns
