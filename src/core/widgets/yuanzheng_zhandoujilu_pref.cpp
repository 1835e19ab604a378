/*
 * Turns one comma-separated attack record into a list row: level and name, then a seal for a kill,
 * then the damage.
 */
#include "core/widgets/yuanzheng_zhandoujilu_pref.h"

#include "base/fields.h"
#include "base/text.h"
#include "ui/widgets/sprite.h"

namespace kw::core {
namespace {

ui::Label& AddDamage(ui::Node& row) {
    row.Add<ui::Sprite>("icon", "icon/swords").Size(20);
    return row.Add<ui::Label>("dmg").Accent().Bold().OneLine().RightAligned().MinWidth(56);
}

}  // namespace

// Fields are taken by position from index 0, so this argument order must match the order in the
// text.
AttackLogLine::AttackLogLine(std::string_view text) { Fields(text, ',').ReadFrom(0, level, name, damage, killed); }

YuanzhengZhandoujiluPref::YuanzhengZhandoujiluPref()
    : ListRow("YuanzhengZhandoujiluPref"),
      lvandname(Add<ui::Label>("lvandname").OneLine().Grow()),
      zhansha(Add<ui::Label>("zhansha", "斩杀", ui::kCaption).Bold().Centred().Size(44, 26).Skin("skin/seal")),
      dmg(AddDamage(*this)) {
    MinHeight(56);
}

// Sets the seal for either outcome, so a refilled row does not keep its previous line's seal.
void YuanzhengZhandoujiluPref::UpdateShow(const std::shared_ptr<AttackLogLine>& line) {
    lvandname.SetText(fmt::format("Lv.{} {}", line->level, line->name));
    zhansha.SetShown(line->killed);
    dmg.SetText(line->damage);
}

}  // namespace kw::core
