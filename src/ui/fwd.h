#pragma once

/// The toolkit's names, for the header of a panel that only holds references.
namespace kw::ui {

class Badge;
class Button;
class Column;
class FrameAnimation;
class Grid;
class InputField;
class Label;
class MessagePopup;
class Node;
class Page;
class Painter;
class Panel;
class Parchment;
class Plate;
class Popup;
class Pressable;
class ProgressBar;
class RoundButton;
class Row;
class Scene;
class ScrollView;
class Slider;
class Sprite;
class Stack;
class Stars;
class Table;
class Tabs;
class Toggle;

template <class Model>
class Canvas;
template <class RowView>
class Group;
template <class RowView>
class List;

}  // namespace kw::ui
