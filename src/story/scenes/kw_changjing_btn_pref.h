#pragma once

#include "ui/fwd.h"
#include "ui/widgets/list.h"

namespace kw::core {
struct KWChangjing;
struct KWNPC;
}  // namespace kw::core

namespace kw::story {

/// A button of the story hub: a place to walk to, or someone to talk with.
class KWChangjingBtnPref : public ui::Widget<KWChangjingBtnPref, ui::ListRow> {
public:
    KWChangjingBtnPref();

    void UpdateShow(std::shared_ptr<core::KWChangjing> cj);
    void UpdateShow(std::shared_ptr<core::KWNPC> np);

    /// One of the two is set.
    std::shared_ptr<core::KWChangjing> changjing;
    std::shared_ptr<core::KWNPC> npc;
    ui::Sprite& icon;
    ui::Label& btnname;
    ui::Badge& tanhao;
};

}  // namespace kw::story
