#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::core {
class ChuzhanShow;
class ProfessionBadge;
class SlotFrame;
struct Wujiang;
}  // namespace kw::core

namespace kw::battle {

/// The line-up's slots: in lines of five, or in war chess as squads of three, each a column under its leader.
class SlotBoard : public ui::Widget<SlotBoard> {
public:
    static constexpr int kSquads = 5, kSquadSize = 3, kSlots = kSquads * kSquadSize;
    using General = std::shared_ptr<core::Wujiang>;

    /// A dragged card floats in `overlay`.
    explicit SlotBoard(ui::Node& overlay);

    /// Shows that many free slots.
    void Reset(int usable, bool inSquads);
    /// Frees every slot.
    void Clear();
    /// Puts the general into the first free slot, if there is one.
    void ChuzhanSelect(const General& general);
    void ChuzhanCancel(const core::Wujiang& general);
    /// The record id in each slot; "" for a free one.
    std::vector<std::string> Ids() const;

    /// Swaps the dragged general with the one under that point of the screen.
    void CheckDragChuzhanshow(ui::Point drop);

    std::vector<core::ChuzhanShow*> chuzhanlist;
    /// A general was shown in a slot, taken out, or dropped on a slot.
    Signal<const General&> filled, removed, dropped;

private:
    void AddSlot();
    void OnDrag(core::ChuzhanShow& slot, const ui::Drag& drag);
    void UpdateZhanqiDuiwuPro();

    ui::Row& zhanqilb;
    ui::Stack& places_;
    core::ChuzhanShow& dragshow;
    std::vector<core::SlotFrame*> chuzhanframelist;
    std::vector<ui::Node*> zhanqiduiwulblist;
    std::vector<core::ProfessionBadge*> zhanqiduiwuprobglist;
    core::ChuzhanShow* currentdragchuzhanshow = nullptr;
    int usable_ = 0;
};

}  // namespace kw::battle
