#pragma once

#include "ui/widgets/boxes.h"
#include "ui/widgets/button.h"
#include "ui/widgets/toggle.h"

namespace kw::ui {

/// A whole screen: title bar, Top, Body, Footer and TabBar, from top to bottom.
/// It starts hidden, and covers its siblings when it is shown.
class Page : public Widget<Page> {
public:
    /// The back button is named after the operation that it calls.
    Page(std::string name, std::string_view title, std::string backName, Action onBack);

    /// A column from edge to edge under the title bar, for a stage or a map.
    Column& Top() { return top_; }
    /// A column within the margins that takes the remaining height. It does not scroll: add a List or a ScrollView.
    Column& Body() { return body_; }
    /// A row of equally wide buttons under the body.
    Row& Footer();
    Tabs& TabBar();
    /// The right end of the title bar, for a help button or a counter.
    Row& Corner() { return corner_; }

    Label& Title() { return title_; }
    void SetTitle(std::string_view title) { title_.SetText(title); }
    RoundButton& BackButton() { return back_; }

private:
    Stack& bar_;
    Label& title_;
    RoundButton& back_;
    Row& corner_;
    Column& top_;
    Column& body_;
    Row& footer_;
    Tabs& tabs_;
};

/// A window over a veil, with a title ribbon. It is as high as its content, up to nearly the screen.
/// It starts hidden, and covers its siblings when it is shown.
class Popup : public Widget<Popup> {
public:
    /// With a close button, named after the operation that it calls.
    Popup(std::string name, std::string_view title, std::string closeName, Action onClose);
    /// With no close button.
    Popup(std::string name, std::string_view title);

    /// Nearly as wide as the screen.
    Popup& Wide();
    /// A fixed height, for a window whose list should not change its size.
    Popup& WindowHeight(float height);

    Column& Body() { return body_; }
    /// A row of equally wide buttons: cancel at the left, confirm at the right.
    Row& Footer();

    Label& Title() { return title_; }
    void SetTitle(std::string_view title) { title_.SetText(title); }
    /// Null when it has none.
    RoundButton* CloseButton() { return close_; }

private:
    Column& window_;
    Column& body_;
    Row& footer_;
    Label& title_;
    RoundButton* close_ = nullptr;
};

/// A pop-up that says something on parchment, scrolling if it is long: rules, or a question with buttons in its Footer.
class MessagePopup : public Widget<MessagePopup, Popup> {
public:
    /// The close button hides it and does nothing else.
    MessagePopup(std::string name, std::string_view title, std::string closeName, std::string messageName = "message");

    /// Adds "取消", which hides the pop-up, and "确定", which hides it and then calls the action.
    MessagePopup& Asking(std::string cancelName, std::string confirmName, Action onConfirm);

    /// Shows the pop-up with that text: centred when short, from the left when long.
    void Open(std::string_view message);
    Label& Message() { return message_; }

private:
    Label& message_;
};

}  // namespace kw::ui
