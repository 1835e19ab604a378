#pragma once

#include "social/alliance/members/member_rules.h"
#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
class Portrait;
struct Game;
struct LianmengMember;
}  // namespace kw::core

namespace kw::social {

/// A member, with the buttons that the viewer's office gives him.
class LianmengMemberPref : public ui::ListRow {
public:
    using Expel = std::function<void(const core::LianmengMember&)>;

    LianmengMemberPref(core::Game& game, std::string viewerOffice, Expel expel);
    void UpdateShow(std::shared_ptr<core::LianmengMember> member);

private:
    void OnClickBtn1();

    core::Game& game_;
    const std::string viewerOffice_;
    MemberPowers powers_;
    std::shared_ptr<core::LianmengMember> lianmengmember;
    core::Portrait& face_;
    ui::Column& texts_;
    ui::Label& membername;
    ui::Row& standing_;
    ui::Label &zhiwu, &lv;
    ui::Row& merits_;
    ui::Label &zhougongxian, &zonggongxian;
    ui::Button &btn1, &btn2;
};

/// A request to join, to grant or to refuse.
class LianmengRequestPref : public ui::ListRow {
public:
    explicit LianmengRequestPref(core::Game& game);
    void UpdateShow(const JoinRequest& request);

private:
    std::string id;
    core::Portrait& face_;
    ui::Label& lvandname;
};

}  // namespace kw::social
