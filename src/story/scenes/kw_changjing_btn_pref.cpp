/*
 * Fills a hub row with the picture, name and badge of a place or a character. Each overload sets
 * its own pointer and leaves the other as it was, so a row must keep to one kind.
 */
#include "story/scenes/kw_changjing_btn_pref.h"

#include "core/records/kw_changjing.h"
#include "story/scenes/scenery.h"
#include "story/scenes/story_rules.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::story {

KWChangjingBtnPref::KWChangjingBtnPref()
    : Widget("KWChangjingBtnPref"),
      icon(Add<ui::Sprite>("icon").Size(54)),
      btnname(Add<ui::Label>("btnname", ui::kStrong).Accent().OneLine().Grow()),
      tanhao(icon.Add<ui::Badge>("tanhao")) {}

void KWChangjingBtnPref::UpdateShow(std::shared_ptr<core::KWChangjing> cj) {
    // The argument is empty after the move, so the rest reads the member. It must not be null.
    changjing = std::move(cj);
    icon.SetPicture(PlacePicture(changjing->type));
    btnname.SetText(changjing->name);
    tanhao.SetShown(HasTanhao(*changjing));
}

void KWChangjingBtnPref::UpdateShow(std::shared_ptr<core::KWNPC> np) {
    npc = std::move(np);
    icon.SetPicture(ui::picture::Portrait(npc->name));
    btnname.SetText(npc->name);
    tanhao.SetShown(npc->HasTanhao());
}

}  // namespace kw::story
