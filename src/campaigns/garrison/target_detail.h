#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Zhanbao;
}  // namespace kw::core

namespace kw::campaigns {

/// An opponent's defenders with the two ways to attack them, or the result of an automatic attack.
class TargetDetail {
public:
    TargetDetail(core::Game& game, ui::Node& page);

    /// From "level,name,defender defender…,result,rewards" and the report of the attack, if there was one.
    void Updatezhudixiangxi(std::string_view detail, std::string_view report);
    void CloseZhudixiangxi();

private:
    void UpdateShowZhudixiangxiWjFrame();
    void OnClickPutonggongdazhudi();
    void OnClickzidonggongdazhudi();
    void Attack(bool automatic);
    void HuifangZhudi();

    core::Game& game_;
    ui::Popup& zhudixiangxiInter;
    ui::Label& targetlvandname;
    ui::Row& defenders_;
    ui::Label& targetzhenrong;
    ui::Plate& result_;
    ui::Label &zhudixiangxivicordef, &zhudixiangxijiangli;
    ui::Button &zhudizidongjingongbtn, &zhudiputongjingongbtn, &replayButton_;
    std::vector<ui::Sprite*> zhudixiangxilist;
    std::vector<std::string> zhudixiangxilistwjname;
    int zhudixiangxiindex = 1;
    std::shared_ptr<core::Zhanbao> zidongzhudizhanbao;
};

}  // namespace kw::campaigns
