#pragma once

#include "ui/fwd.h"
#include "ui/widget.h"

namespace kw::core {
class KWManager;
class Portrait;
class ResourceBar;
}  // namespace kw::core

namespace kw::city {

/// The top of the hub: who the player is, and what they own.
class PlayerHeader : public ui::Widget<PlayerHeader> {
public:
    static constexpr float kHeight = 104;

    explicit PlayerHeader(const core::KWManager& state);

    void UpdateShow();
    /// The right end of the first line, for buttons.
    ui::Row& Corner() { return corner_; }

private:
    ui::Label& AddStock(std::string name, std::string_view caption);
    ui::Label& AddBeside(ui::Label& stock, std::string name);
    void ShowLevel();

    const core::KWManager& state_;
    ui::Row& line_;
    core::Portrait& portrait_;
    ui::Column& identity_;
    ui::Row& titles_;
    ui::Label& username;
    ui::Label& lv;
    ui::Label& idl;
    ui::ProgressBar& expbar;
    ui::Label& lvexp;
    ui::Row& corner_;
    ui::Row& stocks_;
    ui::Label& ckjiangyin;
    ui::Label& ckbingfu;
    ui::Label& ckdianjiang;
    ui::Label& ckminxin;
    ui::Label& ckzhudi;
    ui::Label& zhudijuan;

public:
    core::ResourceBar& resources;
};

}  // namespace kw::city
