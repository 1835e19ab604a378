#pragma once

#include "ui/fwd.h"

namespace kw::core {
class Portrait;
struct Game;
struct ZhandouWujiang;
}  // namespace kw::core

namespace kw::battle {

class EnemyBufPref;
class EnemySkillPref;
class Field;
class Hud;
class QingbaoPref;
class ZhandouWujiangManager;

/// The intelligence button, and the panel with a snapshot of any unit of the field.
class EnemyInfoDescManager {
public:
    EnemyInfoDescManager(core::Game& game, Field& field, Hud& hud, ui::Node& screen);

    /// Shows or hides the look-up buttons of the figures.
    void EnemyInfo();
    /// Takes those buttons away and closes the panel.
    void Back();

    ui::Popup& enemeyinfoDesc;

private:
    void ShowLookUps(bool shown);
    void EnemyInfoByZWM(ZhandouWujiangManager& figure);
    void InitAllWujiang();
    void UpdateShow(core::ZhandouWujiang& unit);
    void ShowStats(const core::ZhandouWujiang& unit);
    void Next();

    core::Game& game_;
    Field& field_;
    ui::Group<QingbaoPref>& qingbaogrid;
    ui::Group<QingbaoPref>& qingbaogrid2;
    ui::Row& head_;
    core::Portrait& portrait_;
    ui::Column& titles_;
    ui::Label& wujiangName;
    ui::Label& hp;
    ui::Table& stats_;
    ui::Group<EnemySkillPref>& skillGrid;
    ui::Label& desc;
    ui::List<EnemyBufPref>& bufGrid;
    int enemypos = 0;
    bool isqingbaoopen = false;
};

}  // namespace kw::battle
