#pragma once

#include "core/widgets/general_card.h"

namespace kw::core {

/// A slot of a line-up. It is hidden while it is free; a tap takes its general out. Its owner may give it OnDrag.
class ChuzhanShow : public ui::Widget<ChuzhanShow, GeneralCard> {
public:
    explicit ChuzhanShow(std::string name = "ChuzhanShow", ui::Extent size = kSmallSize);

    /// Shows the slot with that general, and remembers the card that he came from.
    void UpdateShow(std::shared_ptr<Wujiang> general, GeneralCard* card = nullptr);
    /// Unselects the general and hides the slot, which still remembers him.
    void OnClick();

    /// A general was put in, or was tapped out. A list that reuses its cards should redraw them on the second.
    Signal<const std::shared_ptr<Wujiang>&> filled, removed;

    ui::Ref<GeneralCard> mwjpf;
    /// Marks the leader of a squad.
    ui::Label& zhujiangtag;
    /// A stored garrison leaves this place empty.
    bool iskong = false;
};

/// The outline that a free slot leaves. Add the slot inside it.
class SlotFrame : public ui::Widget<SlotFrame> {
public:
    explicit SlotFrame(std::string name = "SlotFrame", ui::Extent size = GeneralCard::kSmallSize);
};

}  // namespace kw::core
