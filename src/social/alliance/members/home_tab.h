/*
 * Declares the home tab's controller, which works on the record held by LianmengManager and stores
 * just the id of the member about to be expelled. The manager's signal and the buttons capture
 * `this`, so it must not move or go away while they can still call it.
 */
#pragma once

#include <string>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct LianmengMember;
}  // namespace kw::core

namespace kw::social {

class AllianceEmblem;
class LianmengManager;
class LianmengMemberPref;
class LianmengRequestPref;

/// The alliance's first tab: its standing, its members and the requests to join it.
class AllianceHomeTab {
public:
    AllianceHomeTab(core::Game& game, LianmengManager& manager);

private:
    void OnClickLianmengzhuye();
    void UpdateLianmengMain();
    void OpenRequestInfo();
    void OnClickZhuchuSure(const core::LianmengMember& member);
    void SureZhuchuMember();
    void OpenQuitSure();

    core::Game& game_;
    LianmengManager& manager_;
    // Empty until an expulsion is first asked for, and overwritten by the next; SureZhuchuMember
    // reads it.
    std::string willzhuchumemberid;

    // Declared ahead of the widgets placed inside it, an order that the constructor's initialisers
    // depend on.
    ui::Column& lianmengzhuye;
    ui::Plate& standing_;
    ui::Row& heading_;
    AllianceEmblem& emblem_;
    ui::Label& lmduanwei;
    ui::Table& figures_;
    ui::Label &lmpoint, &memberCount_, &gongxun, &gold;
    ui::Column& body_;
    ui::Parchment& own_;
    ui::Label &personzonggongxian, &personshangzhougongxian, &persongongxun;
    ui::List<LianmengMemberPref>& members_;
    ui::Row& buttons_;
    ui::Button& quit_;
    ui::Badge& requestCount_;

    ui::Popup& requestinter;
    ui::List<LianmengRequestPref>& requests_;
    ui::MessagePopup &quitsure, &zhuchusureInter;
};

}  // namespace kw::social
