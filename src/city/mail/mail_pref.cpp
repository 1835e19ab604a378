/*
 * Lays out one row of the mail list and fills it from a mail record. The row keeps that record in
 * mailinfo, from which the panel opens the mail when the row is picked.
 */
#include "city/mail/mail_pref.h"

#include "base/text.h"
#include "city/mail/mail_rules.h"
#include "core/records/mail_info.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::city {

MailPref::MailPref()
    : ListRow("MailPref"),
      icon_(Add<ui::Sprite>("icon").Size(48)),
      texts_(Add<ui::Column>().Grow().Gap(2)),
      mailname(texts_.Add<ui::Label>("mailname", ui::kStrong).Accent().Excerpt()),
      excerpt_(texts_.Add<ui::Label>("excerpt", ui::kCaption).Muted().Excerpt()),
      shengyutime(Add<ui::Label>("shengyutime", ui::kCaption).Muted()) {}

void MailPref::UpdateShow(std::shared_ptr<core::MailInfo> mail) {
    mailinfo = std::move(mail);
    // The chest only says that attachment texts exist, not that they can be read.
    icon_.SetPicture(mailinfo->items.empty() ? ui::picture::Skill("信") : "icon/chest");
    mailname.SetText(mailinfo->name);
    excerpt_.SetText(Before(mailinfo->desc, '\n'));
    shengyutime.SetText(TimeLeftText(mailinfo->shengyutime));
}

}  // namespace kw::city
