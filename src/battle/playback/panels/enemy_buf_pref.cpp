/*
 * Lays a buff's icon and its description side by side in one row, and fills both from the same
 * buff at each update.
 */
#include "battle/playback/panels/enemy_buf_pref.h"

#include "battle/playback/field/buff_icon.h"

namespace kw::battle {

EnemyBufPref::EnemyBufPref()
    : Widget("EnemyBufPref"), buficon(Add<BuffIcon>("buficon")), desc(Add<ui::Label>("desc", ui::kCaption).Grow()) {
    AsRow(ui::theme::kWide).MinHeight(30);
    buficon.num.Rename("huihe");
}

void EnemyBufPref::UpdateShow(const core::Buff& buff) {
    buficon.UpdateShow(buff);
    desc.SetText(buff.GetDesc());
}

}  // namespace kw::battle
