#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fwd.h"

namespace kw::core {
class PriceTag;
struct Game;
struct LineUpOptions;
struct Wujiang;
}  // namespace kw::core

namespace kw::generals {
class GeneralList;
class MyWujiangPref;
struct CardActions;
}  // namespace kw::generals

namespace kw::battle {

class AttributePanel;
class ClearRecords;
class SlotBoard;
struct LaunchKind;

/// The line-up (chuzhan zhunbei): where the generals are chosen for every kind of battle, and for the garrison.
class ChuzhanzhunbeiManager {
public:
    explicit ChuzhanzhunbeiManager(core::Game& game);
    ~ChuzhanzhunbeiManager();

    /// Launches the battle.
    void Chuzheng();
    /// Stores the garrison's line-up.
    void Shoubei();
    void Cancel();
    /// The card of the general with that record id, or that catalogue id, scrolled into view; null when not listed.
    generals::MyWujiangPref* GetPrefByWujiangId(std::string_view recordId);
    generals::MyWujiangPref* GetPrefByWujiangId(int wujiangid);

    // What the tutorials point at.
    SlotBoard& Slots() { return slots_; }
    ui::Button& LaunchButton() { return chuzhanbtn; }

private:
    using General = std::shared_ptr<core::Wujiang>;

    void AddSortButtons();
    void AddAdvice();
    void FollowSlots();
    generals::CardActions CardActions();
    const LaunchKind& Kind() const;

    void Open(const core::LineUpOptions& options);
    void Updateshow();
    std::vector<std::string> OpeningIds();
    void UpdateShowByPro(std::string_view pro);
    void Toggle(const General& general);
    void ShowShuxing(const core::Wujiang& general);
    void HideShuxing();
    void SetLastWjids();
    void OpenZhanqiTeamprodesc();
    void CloseZhanqiTeamprodesc();

    core::Game& game_;
    ui::Page& page_;
    ui::Stack& stage_;
    ui::Label& prompt_;
    AttributePanel& shuxing;
    ui::Node& proInter;
    ui::Pressable& zhanqiteamprodesc;
    ui::Row& advice_;
    ui::Label& tuijianpro;
    SlotBoard& slots_;
    ui::Tabs& order_;
    generals::GeneralList& grid;
    core::PriceTag& needjl;
    ui::Button& chuzhanbtn;
    ui::Button& shoubeibtn;
    ui::RoundButton& squadHelp_;
    ui::MessagePopup& zhujiangjidescInter;
    const std::unique_ptr<ClearRecords> records_;
    std::vector<std::string> lastwjids;
};

}  // namespace kw::battle
