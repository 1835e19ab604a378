/*
 * Fills and empties a place in a line-up. Putting a general in shows the slot and emits `filled`;
 * a tap hides it, clears the general's selection on his record and on the card he came from, and
 * emits `removed`.
 */
#include "core/widgets/chuzhan_show.h"

#include "core/records/wujiang.h"

namespace kw::core {

ChuzhanShow::ChuzhanShow(std::string name, ui::Extent size)
    : Widget(std::move(name), size), zhujiangtag(Add<ui::Label>("zhujiangtag", "主", ui::kSmall)) {
    Hidden().OnTap([this] { OnClick(); });
    wjicon.Rename("tx");
    zhujiangtag.Bold().Centred().Ink(ui::theme::kParchmentText).Background(ui::theme::kGoldLight);
    zhujiangtag.Size(16).At(ui::Anchor::TopRight, -5, 5).Hidden();
}

void ChuzhanShow::UpdateShow(std::shared_ptr<Wujiang> general, GeneralCard* card) {
    // Without a card the slot keeps the one it had, so a redraw doesn't lose the link.
    if (card) mwjpf = card;
    // This goes first, because it shows jx again for an awakened general and marks a selected one,
    // which the lines below undo.
    GeneralCard::UpdateShow(general);
    SetSelected(false);
    // The corner belongs to the leader's tag.
    jx.Hide();
    gjlv.Hide();
    if (general) filled.Emit(general);
}

void ChuzhanShow::OnClick() {
    Hide();
    // The copy keeps the general alive and the same for the listeners, even if one of them refills
    // this slot.
    const auto general = wj;
    if (!general) return;
    general->isSelect = false;
    // The card may have scrolled away and show someone else by now.
    if (mwjpf && mwjpf->wj == general) mwjpf->SetSelected(false);
    removed.Emit(general);
}

SlotFrame::SlotFrame(std::string name, ui::Extent size) : Widget(std::move(name)) {
    Size(size.width, size.height).Skin("skin/well");
    Add<ui::Sprite>("", "icon/plus").Size(20).SetOpacity(0.3f);
}

}  // namespace kw::core
