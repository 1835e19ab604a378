/*
 * Assembles the fixed frames that screens and pop-ups are filled into: each constructor adds its
 * boxes once and keeps references to them, and callers put their content in through the accessors.
 * The footers and the tab bar are built hidden and appear when first asked for. MessagePopup
 * builds on Popup: it puts one scrolling label in the body, and Open sets the text, picks its
 * alignment and then shows the pop-up.
 */
#include "ui/widgets/page.h"

#include "base/text.h"
#include "ui/widgets/scroll_view.h"

namespace kw::ui {
namespace {

constexpr float kTitleWidth = 230, kRibbonHeight = 40, kTallestWindow = 760;
/// A longer message reads better from the left.
constexpr int kLongestCentred = 48;

Label& AddTitle(Stack& bar, std::string_view title) {
    Row& row = bar.Add<Row>().Width(kTitleWidth).Justify(Align::Centre).Gap(10);
    row.Add<Sprite>("ornament", "icon/diamond").Size(9);
    Label& label = row.Add<Label>("title", title, kTitle).Accent().Outlined().OneLine();
    row.Add<Sprite>("ornament", "icon/diamond").Size(9);
    return label;
}

Label& AddRibbon(Column& window, std::string_view title) {
    // Raised by half its 40, so 20 stand above the window's top edge and 20 hang into it.
    Stack& ribbon = window.Add<Stack>("ribbon").At(Anchor::Top, 0, -kRibbonHeight / 2).Skin("skin/ribbon");
    ribbon.Height(kRibbonHeight).MinWidth(196).Padding(32, 0);
    return ribbon.Add<Label>("title", title, kHeading).Outlined().OneLine();
}

Label& AddMessage(Column& body, std::string name) {
    ScrollView& view = body.Add<Parchment>().Grow().MinHeight(120).Add<ScrollView>("messageView");
    return view.Content().Justify(Align::Centre).Add<Label>(std::move(name)).Centred();
}

}  // namespace

// The members' order in the header is the order in which these run, and so the order of the boxes
// down the page. bar_ has to come before the three that are added to it.
Page::Page(std::string name, std::string_view title, std::string backName, Action onBack)
    : Widget(std::move(name)),
      bar_(Add<Stack>("titleBar").Height(theme::kTitleBarHeight).Padding({.bottom = 6}).Skin("skin/title-bar")),
      title_(AddTitle(bar_, title)),
      back_(bar_.Add<RoundButton>(std::move(backName), "icon/back", std::move(onBack)).At(Anchor::Left, 8, -1)),
      corner_(bar_.Add<Row>("corner").At(Anchor::Right, -8, -1).Gap(theme::kTight)),
      top_(Add<Column>("top").Gap(0)),
      body_(Add<Column>("body").Grow().Padding(theme::kMargin, theme::kGap)),
      footer_(Add<Row>("footer").Even().Padding({2, theme::kMargin, 10, theme::kMargin}).Hidden()),
      tabs_(Add<Tabs>("tabs").Height(theme::kTabBarHeight).Padding({7, theme::kMargin, 9, theme::kMargin}).Hidden()) {
    Fill().AsColumn(0).Skin("skin/page").Opaque().OwnPanel().RaisedWhenShown().Hidden();
    tabs_.Skin("skin/tab-bar");
}

Row& Page::Footer() {
    footer_.Show();
    return footer_;
}

Tabs& Page::TabBar() {
    tabs_.Show();
    return tabs_;
}

Popup::Popup(std::string name, std::string_view title)
    : Widget(std::move(name)),
      window_(Add<Column>("window").Width(theme::kPopupWidth).MaxHeight(kTallestWindow).Skin("skin/popup")),
      body_(window_.Add<Column>("body").Grow()),
      footer_(window_.Add<Row>("footer").Even().Gap(16).Padding(theme::kGap, 0).Hidden()),
      title_(AddRibbon(window_, title)) {
    Fill().Background(theme::kVeil).Blocking().OwnPanel().RaisedWhenShown().Hidden();
    // The top 34 clear the ribbon's lower 20 and leave 14 above the body; Wide keeps the same 34.
    window_.Padding({34, 18, 20, 18}).Gap(14);
}

Popup::Popup(std::string name, std::string_view title, std::string closeName, Action onClose)
    : Popup(std::move(name), title) {
    close_ = &window_.Add<RoundButton>(std::move(closeName), "icon/close", std::move(onClose));
    close_->At(Anchor::TopRight, 8, -18);
}

Popup& Popup::Wide() {
    window_.Width(theme::kContentWidth).Padding({34, 14, 20, 14});
    return *this;
}

Popup& Popup::WindowHeight(float height) {
    window_.Height(height);
    return *this;
}

Row& Popup::Footer() {
    footer_.Show();
    return footer_;
}

MessagePopup::MessagePopup(std::string name, std::string_view title, std::string closeName, std::string messageName)
    : Widget(std::move(name), title, std::move(closeName), [this] { Hide(); }),
      message_(AddMessage(Body(), std::move(messageName))) {}

MessagePopup& MessagePopup::Asking(std::string cancelName, std::string confirmName, Action onConfirm) {
    // Each call adds two more buttons, so one call is enough for the life of the pop-up.
    Footer().Add<Button>(std::move(cancelName), "取消", [this] { Hide(); });
    const auto confirm = [this, onConfirm = std::move(onConfirm)] {
        // Hides first, so that the action can open this same pop-up again and have it stay.
        Hide();
        onConfirm();
    };
    Footer().Add<Button>(std::move(confirmName), "确定", confirm).Main();
    return *this;
}

void MessagePopup::Open(std::string_view message) {
    message_.SetText(message);
    // Set on each opening, as the label would otherwise keep the alignment of the last message.
    // Lengths count UTF-16 units: 48 stay centred, 49 go left.
    Utf16Length(message_.PlainText()) > kLongestCentred ? message_.LeftAligned() : message_.Centred();
    Show();
}

}  // namespace kw::ui
