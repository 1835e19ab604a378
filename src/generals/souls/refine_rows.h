#pragma once

#include <array>
#include <functional>
#include <optional>

#include "generals/souls/refine_rules.h"
#include "ui/widgets/list.h"

namespace kw::core {
class ItemIcon;
}

namespace kw::generals {

/// A sub-attribute with what growth and boosts have added to it.
class RefinedAttribute : public ui::Widget<RefinedAttribute, ui::ListRow> {
public:
    /// `prefix` begins the names of its labels.
    RefinedAttribute(std::string name, const std::string& prefix);

    /// Sub-attribute 1 to 4 of the soul; 0 empties the row.
    void UpdateShow(const core::Jianghun* soul, int number);
    void SetChoosable(bool choosable, bool chosen);

    int pronum = 0;
    /// The attribute's name; empty for an empty row.
    const std::string& Attribute() const { return name_.Text(); }

private:
    ui::Row& head_;
    ui::Label& name_;
    ui::Label& value_;
    ui::Row& additions_;
    ui::Label& growth_;
    ui::Label& boost_;
};

/// The four sub-attributes of a soul, packed from the top under a caption.
class RefinedSheet : public ui::Widget<RefinedSheet> {
public:
    /// With `onChoose`, the rows are buttons.
    RefinedSheet(std::string_view caption, const std::string& prefix, std::function<void(int row)> onChoose = {});

    /// Null empties it.
    void UpdateShow(const core::Jianghun* soul);

    std::array<RefinedAttribute*, 4> rows{};
};

/// A jade's row: its name, the values that it can give and how many are held.
class JinglianPref : public ui::ListRow {
public:
    explicit JinglianPref(RefineMode mode);

    void UpdateShow(const Jade& jade);

    std::optional<Jade> daoju;

private:
    RefineMode mode_;
    core::ItemIcon& icon_;
    ui::Label& yuname;
    ui::Label& needgold;
    ui::Label& yunum;
};

}  // namespace kw::generals
