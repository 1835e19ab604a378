#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/fwd.h"

namespace kw::core {
struct Game;
struct Jianghun;
}  // namespace kw::core

namespace kw::generals {

class JianghunEquipPref;
class JianghunInfoManager;
class MyWujiangsManager;
class SoulBag;
class SoulPage;

/// The page on which free souls are marked, shared by strengthening and recycling.
class SoulWorkshop {
public:
    /// What one of the two puts on the page. A soul's details cover the stage, so what the marks change goes beneath.
    struct Half {
        std::string_view title;
        ui::Stack& stage;
        ui::Plate& summary;
        ui::Button& action;
        /// Whether another soul may be marked; always, unless it is set.
        std::function<bool()> takesMore = {};
        /// A soul was marked or unmarked; all marks were cleared.
        std::function<void(const std::shared_ptr<core::Jianghun>&)> onToggle = {};
        std::function<void()> onAllCancel = {};
    };

    SoulWorkshop(core::Game& game, MyWujiangsManager& screen, SoulPage& page, JianghunInfoManager& info);

    /// The half's emblem stands before the sun, at `sunX`.
    Half AddHalf(std::string name, std::string_view title, std::string actionName, std::string_view caption,
                 float sunX);
    /// Shows the page with that half, which must outlive it, and lists the bag.
    void Open(const Half& half);
    void QianghuaBack();
    /// Writes the number of souls and the gold.
    void UpdateHoldings();

    ui::Page& jianghunqianghua;

private:
    void ClearMarks();
    void Filter(std::string_view word);
    void Toggle(JianghunEquipPref& card);
    void MarkFodder();

    core::Game& game_;
    MyWujiangsManager& screen_;
    SoulPage& page_;
    JianghunInfoManager& info_;
    const Half* half_ = nullptr;
    ui::Label& jianghunnum;
    ui::Label& yuhungold;

public:
    SoulBag& bag;
};

}  // namespace kw::generals
