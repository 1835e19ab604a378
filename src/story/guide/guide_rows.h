#pragma once

#include "ui/fwd.h"
#include "ui/widgets/button.h"
#include "ui/widgets/list.h"

namespace kw::core {
struct EffectCatalogue;
struct YindaoTask;
struct YindaoTaskChain;
}  // namespace kw::core

namespace kw::story {

class BonusView;

/// The button of a chain of guide tasks.
class YindaoTypeClick : public ui::Widget<YindaoTypeClick, ui::Button> {
public:
    YindaoTypeClick();

    void UpdateShow(std::shared_ptr<core::YindaoTaskChain> c);

    std::shared_ptr<core::YindaoTaskChain> chain;

private:
    ui::Badge& tanhao;
};

/// A guide task's row: what to do, its reward, and a button that leads there or claims it.
class YindaoTaskPref : public ui::Widget<YindaoTaskPref, ui::ListRow> {
public:
    YindaoTaskPref(const core::EffectCatalogue& effects, ui::Action jump, ui::Action claim);

    void UpdateShow(const std::shared_ptr<core::YindaoTask>& t);

private:
    ui::Column& texts_;
    ui::Row& heading_;
    ui::Label& tname;
    ui::Label& tnum;
    ui::Label& desc;
    BonusView& bonus_;
    ui::Button& button_;
    bool running_ = false;
};

}  // namespace kw::story
