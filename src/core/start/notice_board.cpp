/*
 * Keeps the server's notices and shows them in a popup in place of the login panel. SetNotices
 * only stores the texts; OnClickGonggao puts them into the popup, one row for each line of the
 * body, so new notices appear the next time it is opened.
 */
#include "core/start/notice_board.h"

#include "base/fields.h"
#include "base/text.h"
#include "ui/widgets.h"

namespace kw::core {
namespace {

constexpr int kLineLength = 18;
constexpr float kLineHeight = 16;

// Estimates the height from the text, with colour tags left out of the count since they are not
// drawn. The division rounds up: 40 characters give (40 + 17) / 18 = 3 lines, or 48. An empty
// notice still takes one line, 16. Only these exact spellings of the tags are recognised.
float NoticeHeight(std::string_view notice) {
    std::string plain(notice);
    for (const std::string_view tag : {"[FFA500]", "[ff0000]", "[-]"}) plain = ReplaceAll(plain, tag, "");
    const int lines = (Utf16Length(plain) + kLineLength - 1) / kLineLength;
    return kLineHeight * static_cast<float>(std::max(lines, 1));
}

}  // namespace

/// One line of the notices.
class GonggaoPref : public ui::Widget<GonggaoPref> {
public:
    GonggaoPref()
        : Widget("GonggaoPref"),
          frame(Add<ui::Column>("frame")),
          gonggaol(frame.Add<ui::Label>("gonggaol", ui::kCaption).LinePitch(kLineHeight)) {
        AsColumn();
    }

    void UpdateShow(std::string_view notice) { gonggaol.MinHeight(NoticeHeight(notice)).SetText(notice); }

private:
    ui::Column& frame;
    ui::Label& gonggaol;
};

NoticeBoard::NoticeBoard(ui::Node& parent, ui::Node& loginmain)
    : loginmain_(loginmain),
      gonggaoInter(parent.Add<ui::Popup>("gonggaoInter", "公告", "GonggaoBack", [this] { GonggaoBack(); })),
      gonggao1l(gonggaoInter.Body().Add<ui::Label>("gonggao1l", ui::kStrong).Accent().Centred()),
      gonggaotable(gonggaoInter.Body().Add<ui::Plate>().Grow().Add<ui::List<GonggaoPref>>("gonggaotable")) {
    gonggaoInter.WindowHeight(480);
}

// All spaces are removed from the body, but not from the headline: "a b&c" becomes the two lines
// "ab" and "c".
void NoticeBoard::SetNotices(std::string_view headline, std::string_view body) {
    gonggao1 = headline;
    gonggao2 = ReplaceAll(ReplaceAll(body, "&", "\n"), " ", "");
}

void NoticeBoard::OnClickGonggao() {
    loginmain_.Hide();
    gonggaoInter.Show();
    gonggao1l.SetText(gonggao1);
    InitGonggao();
}

void NoticeBoard::InitGonggao() { gonggaotable.Show(Fields(gonggao2, '\n')); }

void NoticeBoard::GonggaoBack() {
    loginmain_.Show();
    gonggaoInter.Hide();
}

}  // namespace kw::core
