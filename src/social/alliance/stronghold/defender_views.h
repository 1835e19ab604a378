#pragma once

#include "ui/fwd.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/list.h"

namespace kw::core {
class KWManager;
class Portrait;
struct LianmengMember;
}  // namespace kw::core

namespace kw::social {

class LineUpFaces;

/// A vanguard of a city, with his first line-up.
class XianfengListPref : public ui::ListRow {
public:
    using Attack = std::function<void(const core::LianmengMember&)>;

    /// Without an attack he is one of our own.
    explicit XianfengListPref(const core::KWManager& state, Attack attack = {});
    void UpdateShow(std::shared_ptr<core::LianmengMember> member);

private:
    void Gongda();

    const Attack attack_;
    std::shared_ptr<core::LianmengMember> lianmengmember;
    LineUpFaces& faces_;
    ui::Column& texts_;
    ui::Label &lvandname, &zhenrong, &star;
    ui::Button& gongda;
};

/// A city's commander and his two line-ups.
class CommanderPlate : public ui::Widget<CommanderPlate, ui::Plate> {
public:
    /// The names of its labels start with the prefix.
    explicit CommanderPlate(const std::string& prefix);
    /// Null leaves the place blank.
    void ShowCommander(const core::LianmengMember* commander, std::string_view levelPrefix);

    ui::Row& heading;
    core::Portrait& face;

private:
    ui::Column& texts_;
    ui::Label &lvandname, &star;
    ui::Table& lineUps_;

public:
    ui::Label &zhenrong1, &zhenrong2;
};

}  // namespace kw::social
