#pragma once

#include "generals/souls/refine_rules.h"
#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Reply;
}  // namespace kw::core

namespace kw::generals {

class JinglianPref;
class MyWujiangsManager;
class RefinedSheet;
class SoulHeading;
class SoulPage;

/// The pop-up that spends jades on the sub-attributes of the selected soul.
class RefinePanel {
public:
    RefinePanel(core::Game& game, MyWujiangsManager& screen, SoulPage& page);

    /// Opens it, if the soul is fully strengthened.
    void Jinglian();

private:
    static constexpr int kNoRow = -1;

    void SetMode(RefineMode mode);
    void InitOldJinglian(const core::Jianghun& soul);
    void InitNewJinglian(const core::Jianghun& soul);
    void Xuanzhong(int row);
    void FrameRow(int row);
    void CancelXuanzhong();
    void UpdateCanuseYu();
    /// With none chosen, and no cost.
    void ListJades(const Jades& jades);
    /// With none chosen; the cost stays.
    void ShowJades(const Jades& jades);
    void ChooseJade(JinglianPref* row);
    void OnClickJinglian();
    void SendRefine();
    std::string GetXuanzhongpro() const;
    void JinglianSure();
    void JinglianCancel();
    void OnGrowthPreview(const core::Reply& reply);
    void OnGrown(const core::Reply& reply);
    void OnBoostedOrChanged(const core::Reply& reply);

    core::Game& game_;
    MyWujiangsManager& screen_;
    SoulPage& page_;
    RefineMode jingliantype = RefineMode::Boost;
    int framedRow_ = kNoRow;
    /// The sub-attribute of the soul on show that has been changed; 0 for none.
    int biangengpos = 0;
    JinglianPref* currentjlpref = nullptr;

    ui::Popup& jinglianInter;
    SoulHeading& heading_;
    ui::Tabs& modes_;
    ui::Row& sheets_;
    RefinedSheet& old_;
    RefinedSheet& new_;
    ui::List<JinglianPref>& jinglianGrid;
    ui::Label& jinglianneedGold;
    ui::Button& jingliansurebtn;
    ui::MessagePopup& biangengqueren;
};

}  // namespace kw::generals
