#pragma once

#include <memory>
#include <vector>

#include "social/alliance/war/deployment_panel.h"

namespace kw::social {

class LianmengzhanJudianInfochoosePref;
struct KWLianmengZhanJudian;
struct KWLianmengzhanJudianZhenrong;

/// What is known of one stronghold of the war: its line-ups, one of which may be attacked.
class IntelligencePanel {
public:
    IntelligencePanel(core::Game& game, ui::Node& page);

    void OpenJudianQingbao(std::shared_ptr<const KWLianmengZhanJudian> stronghold);
    /// Draws the open stronghold again, and keeps the choice.
    void Refresh();

private:
    void AddButtons();
    void UpdateJudianQingbao();
    void ChooseZhenrongQingbao(int index);
    void ShowZhenggongda();
    void UpdateShowZhudixiangxiWjFrame();
    /// Null for an empty row.
    const KWLianmengzhanJudianZhenrong* Chosen() const;
    void Jingong();
    void JingongAction();
    void OnClickBufang();
    void LmzBufang();
    void OpenJdEinfo(std::string_view text);
    void SendForStronghold(std::string_view word);

    core::Game& game_;
    std::shared_ptr<const KWLianmengZhanJudian> currentjudian;
    int currentchooseindex = 0;
    std::vector<std::string> zhudixiangxilistwjname;
    int zhudixiangxiindex = 1;

    ui::Popup& judianinfoInter;
    ui::Stack& field_;
    std::vector<ui::Sprite*> zhudixiangxilist;
    ui::Label &xianfengzr, &zhengzaigongdainfo;
    std::vector<LianmengzhanJudianInfochoosePref*> judianzrchooselist;
    ui::Button &jingongbtn, &bufangbtn;
    ui::Popup& judianeinfointer;
    ui::Column& judianeinfos;
    ui::MessagePopup& lmzbufangInter;
    DeploymentPanel deployment_;
};

}  // namespace kw::social
