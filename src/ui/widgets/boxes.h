#pragma once

#include "ui/widget.h"

namespace kw::ui {

/// Children on top of each other.
class Stack : public Widget<Stack> {
public:
    explicit Stack(std::string name = "");
};

class Row : public Widget<Row> {
public:
    explicit Row(std::string name = "");
};

class Column : public Widget<Column> {
public:
    explicit Column(std::string name = "");
};

class Grid : public Widget<Grid> {
public:
    Grid(std::string name, int columns);
};

/// Takes up the room that its row or column has left.
class Spacer : public Widget<Spacer> {
public:
    Spacer();
};

/// A thin gold line across a column.
class Divider : public Widget<Divider> {
public:
    Divider();
};

/// A padded column on a lacquer plate.
class Plate : public Widget<Plate> {
public:
    explicit Plate(std::string name = "");
    /// With frets in its corners.
    Plate& Fretted();
};

/// A padded column on parchment; its labels take dark ink by themselves.
class Parchment : public Widget<Parchment> {
public:
    explicit Parchment(std::string name = "");
};

/// The whole of its parent, see-through: a screen root, a drawing layer or a screen with a frame of its own.
class Panel : public Widget<Panel> {
public:
    explicit Panel(std::string name);
};

}  // namespace kw::ui
