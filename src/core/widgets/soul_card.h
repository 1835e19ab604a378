#pragma once

#include "core/widgets/cell.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace kw::core {

struct Jianghun;

/// The face of a soul's card. What a tap does is up to its owner, or to the class that is built on it.
class SoulCard : public ui::Widget<SoulCard, Cell> {
public:
    static constexpr ui::Extent kSize{73, 88};

    explicit SoulCard(std::string name = "SoulCard");

    /// Keeps the soul and marks the card while it is selected. Null hides the card.
    void UpdateShow(std::shared_ptr<Jianghun> soul);
    /// The outline of a general's free slot, 1 to 6.
    void ShowFreeSlot(int slot);

    /// Null for a free slot.
    std::shared_ptr<Jianghun> jianghun;

    ui::Sprite& bgguang;
    ui::Label& pos;
    ui::Label& qianghua;
    ui::Label& jhtype;
    ui::Stars& starlist;
    /// The soul is marked to be discarded.
    ui::Label& qizhi;

private:
    void ShowFace(const Jianghun& soul);

    ui::Label& freeSlot_;
};

/// Adds the small parchment disc that bears a soul's slot.
ui::Label& AddSlotMark(ui::Node& parent);

}  // namespace kw::core
