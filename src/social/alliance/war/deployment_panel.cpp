/*
 * Moves line-ups between the main camp and one stronghold, with a list for each place and one
 * choice across both. Ask requests the line-ups, and the reply fills the lists and opens the
 * popup. Picking a row stores its id and reveals the button that fits the list it is in; Move then
 * sends the stronghold's id with the chosen one. The reply to a move carries both lists again, so
 * the rows change when the answer arrives and not at the tap.
 */
#include "social/alliance/war/deployment_panel.h"

#include "base/text.h"
#include "social/alliance/commands.h"
#include "social/alliance/scenery.h"
#include "social/alliance/war/war_map.h"

namespace kw::social {

/// A line-up in the main camp or at the stronghold.
class LianmengzhanBufangpref : public ui::ListRow {
public:
    explicit LianmengzhanBufangpref(const core::KWManager& state)
        : ListRow("LianmengzhanBufangpref"),
          faces_(Add<LineUpFaces>(state, 3, 40).Width(126)),
          texts_(Add<ui::Column>().Grow().Gap(0)),
          pname(texts_.Add<ui::Label>("pname").Bold().OneLine()),
          zr(texts_.Add<ui::Label>("zr", ui::kCaption).Muted().OneLine()),
          selecttip(Add<ui::Sprite>("selecttip", "icon/check").Size(22).Hidden()) {
        MinHeight(60);
    }

    void UpdateShow(const std::shared_ptr<DeployedLineUp>& lineUp) {
        id = lineUp->id;
        faces_.UpdateShow(lineUp->generals);
        pname.SetText(lineUp->player);
        zr.SetText(lineUp->generals);
    }

    void Mark(bool chosen) {
        SetSelected(chosen);
        selecttip.SetShown(chosen);
    }

    std::string id;

private:
    LineUpFaces& faces_;
    ui::Column& texts_;
    ui::Label &pname, &zr;
    ui::Sprite& selecttip;
};

namespace {

ui::List<LianmengzhanBufangpref>& AddPlace(ui::Popup& popup, std::string name, std::string_view caption) {
    AddSectionTitle(popup.Body(), caption);
    return popup.Body().Add<ui::List<LianmengzhanBufangpref>>(std::move(name)).WhenEmpty("没有阵容");
}

/// Marks the chosen row, and tells whether it is in this list.
bool MarkIn(const ui::List<LianmengzhanBufangpref>& list, const LianmengzhanBufangpref* chosen) {
    // Visits every row, so the mark of an earlier choice is cleared as the new one is set. A null
    // choice matches no row and gives false.
    for (LianmengzhanBufangpref* row : list.Rows()) row->Mark(row == chosen);
    return std::ranges::count(list.Rows(), chosen) > 0;
}

}  // namespace

// Widgets are added in the order in which the header declares the members, which puts the buttons
// between the two lists. The hint and both buttons share one stack, so no more than one of them
// should be shown at a time.
DeploymentPanel::DeploymentPanel(core::Game& game, ui::Node& page)
    : game_(game),
      bufanginter(AddListPopup(page, "bufanginter", "布防", "CloseBufang").WindowHeight(660)),
      lmzvfjudiangrid(AddPlace(bufanginter, "lmzvfjudiangrid", "据点").Grow(0).Height(196)),
      buttons_(bufanginter.Body().Add<ui::Stack>().Height(ui::theme::kTapSize)),
      lmzbfgrid(AddPlace(bufanginter, "lmzbfgrid", "大本营")),
      hint_(buttons_.Add<ui::Label>("hint", "点选一支阵容进行调动", ui::kCaption).Muted()),
      bfupbtn(buttons_.Add<ui::Button>("bfupbtn", "派往据点", [this] { Move("bufangtojudian"); })),
      bfdownbtn(buttons_.Add<ui::Button>("bfdownbtn", "撤回大本营", [this] { Move("bufangjudianbackdabenying"); })) {
    bfupbtn.Main().Icon("icon/up").Width(180);
    bfdownbtn.Main().Icon("icon/down").Width(180);
    for (Rows* list : {&lmzvfjudiangrid, &lmzbfgrid}) list->OnPick([this](auto& row) { ChooseCurrentbufang(&row); });

    OnReplyText(game, {"openbufang", "bufangtojudian", "bufangjudianbackdabenying"}, ReplyWhen::Successful,
                [this](const std::string& text) { UpdateShowBufang(text); });
    // Opening is tied to "openbufang" alone; the replies to the two moves just refill a popup that
    // is already in use.
    OnReplyText(game, "openbufang", ReplyWhen::Successful, [this](const std::string&) { bufanginter.Show(); });
}

void DeploymentPanel::Ask(int strongholdId) {
    // The id is stored only if the call returns true. Otherwise the former id stays, in step with
    // the line-ups already listed.
    if (game_.channel.SetAction2000("openbufang", std::to_string(strongholdId))) strongholdId_ = strongholdId;
}

void DeploymentPanel::UpdateShowBufang(std::string_view text) {
    const Fields places(text, '|');
    const auto atStronghold = ReadRecords<DeployedLineUp>(places.View(0), '_');
    // The text reads "stronghold|camp", with the records on each side separated by '_'. If the
    // second part is absent the camp counts as empty.
    const auto inCamp = ReadRecords<DeployedLineUp>(places.Has(1) ? places.View(1) : "", '_');
    lmzvfjudiangrid.Show(atStronghold, game_.state);
    lmzbfgrid.Show(inCamp, game_.state);
    // Comes after both Show calls, so that the marks are reset on the rows now listed and an id
    // from the previous lists is forgotten.
    ChooseCurrentbufang(nullptr);
}

void DeploymentPanel::ChooseCurrentbufang(const LianmengzhanBufangpref* currentbfpref) {
    // The id is copied as text, so the choice does not depend on the row object living on.
    chosenId_ = currentbfpref ? currentbfpref->id : "";
    bfupbtn.SetShown(MarkIn(lmzbfgrid, currentbfpref));
    bfdownbtn.SetShown(MarkIn(lmzvfjudiangrid, currentbfpref));
    hint_.SetShown(!currentbfpref);
}

void DeploymentPanel::Move(std::string_view word) {
    // With stronghold 7 and line-up 12 this sends "7,12". It must come before the choice is
    // cleared, which empties chosenId_; the clearing then hides both buttons, so a second tap
    // cannot repeat the move.
    game_.channel.SetAction2000(word, fmt::format("{},{}", strongholdId_, chosenId_));
    ChooseCurrentbufang(nullptr);
}

}  // namespace kw::social
