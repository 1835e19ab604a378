#pragma once

#include "ui/fwd.h"
#include "ui/widgets/pressable.h"

namespace kw::social {

struct KWLianmengZhanJudian;

/// A stronghold on the war map, under its holder's colours, with the share of its defenders who are left.
class LianmengZhanJudianPref : public ui::Widget<LianmengZhanJudianPref, ui::Pressable> {
public:
    LianmengZhanJudianPref();
    /// Null hides it.
    void UpdateShow(std::shared_ptr<const KWLianmengZhanJudian> stronghold);

    std::shared_ptr<const KWLianmengZhanJudian> jd;

private:
    ui::Sprite& fort_;
    ui::Label& holder_;
    ui::Label& judianname;
    ui::ProgressBar& hpbar;
    ui::Label& sytime;
};

}  // namespace kw::social
