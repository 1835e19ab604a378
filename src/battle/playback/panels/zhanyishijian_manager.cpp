/*
 * Runs a campaign event as a series of scenes with buttons, each parsed from a reply's text. Two
 * kinds of reply open the popup, and the reply to a choice redraws it in place. OnClick sends an
 * ordinary choice to the server, closes the popup for kBack, and for a battle code also stores the
 * code and passes control to the screens.
 */
#include "battle/playback/panels/zhanyishijian_manager.h"

#include "base/lookup.h"
#include "base/text.h"
#include "core/channel/kw_game_manager.h"
#include "core/shell/game.h"
#include "core/shell/screens.h"
#include "core/state/kw_manager.h"
#include "ui/art/pictures.h"
#include "ui/widgets.h"

namespace kw::battle {
namespace {

constexpr std::string_view kBack = "back";
constexpr int kBattleCodeLength = 6;
/// By the last character of a battle's code, from '1' on.
constexpr int kLineUpSizes[] = {5, 3, 1, 1};

ui::Label& AddScene(ui::Column& body) {
    body.Add<ui::Sprite>("", ui::picture::Background("dusk")).Size(305, 96);
    ui::ScrollView& view = body.Add<ui::Plate>().Add<ui::ScrollView>("scene").MinHeight(90).MaxHeight(260);
    return view.Content().Add<ui::Label>("dia");
}

}  // namespace

ZhanyishijianDia::ZhanyishijianDia(std::string_view text) {
    const Fields fields(text, '_');
    showl = fields.Text(0);
    for (int index = 1; index < fields.Count(); ++index) {
        const Fields choice = fields.Cut(index, ',');
        // From "Text_a,Go_b" come the text and one button: "b" has no label and is left out.
        if (choice.Has(1)) chooses.push_back({choice.Text(0), choice.Text(1)});
    }
    // Gives every scene at least one button, so the player can always leave.
    if (chooses.empty()) chooses.push_back({std::string(kBack), "返回"});
}

ZhanyishijianManager::ZhanyishijianManager(core::Game& game)
    : game_(game),
      zhandoushiijan(game.screens.popups.Add<ui::Popup>("zhandoushiijan", "战役事件")),
      dia(AddScene(zhandoushiijan.Body())),
      choosegrid(zhandoushiijan.Body().Add<ui::Column>("choosegrid")) {
    game.channel.OnReply({"checkzhanyishijian", "zhaoxiang"}, [this](const core::Reply& reply) {
        if (reply.actionstatus == 1 && !reply.pstr.empty()) InitZhandoushijian(ZhanyishijianDia(reply.pstr));
    });
    game.channel.OnReply("zhanyishijianchoose", [this](const core::Reply& reply) {
        if (!reply.pstr.empty()) UpdateShow(ZhanyishijianDia(reply.pstr));
    });
}

void ZhanyishijianManager::InitZhandoushijian(const ZhanyishijianDia& scene) {
    zhandoushiijan.Show();
    UpdateShow(scene);
}

bool ZhanyishijianManager::IsShown() const { return zhandoushiijan.IsShown(); }

void ZhanyishijianManager::UpdateShow(const ZhanyishijianDia& scene) {
    // The server's pure blue cannot be read on lacquer.
    dia.SetText(ReplaceAll(scene.showl, "[0000FF]", "[6699FF]"));
    choosegrid.DestroyChildren();
    for (const auto& [clicktype, label] : scene.chooses) {
        // The button keeps its own copy of the type, because the scene is gone by the time it is
        // tapped.
        choosegrid.Add<ui::Button>("zhanyishijianchoose", label, [this, type = clicktype] { OnClick(type); });
    }
}

void ZhanyishijianManager::OnClick(const std::string& clicktype) {
    // A battle code is an 'N' and five more UTF-16 units; a shorter "N12" goes to the server as an
    // ordinary choice.
    const bool fights = clicktype.starts_with('N') && Utf16Length(clicktype) == kBattleCodeLength;
    if (!fights && clicktype != kBack) {
        // The popup stays open here, and the reply brings its next scene.
        game_.channel.SetAction2000("zhanyishijianchoose", clicktype);
        return;
    }
    zhandoushiijan.Hide();
    game_.screens.GongdajudianZhandouOver();
    if (!fights) return;
    game_.state.clicktype = clicktype;
    // A code ending in '1' sets 5, '2' sets 3, and '3' or '4' sets 1; another ending keeps the
    // present number.
    game_.state.chuzhanmaxnum = ElementOr(kLineUpSizes, clicktype.back() - '1', game_.state.chuzhanmaxnum);
    game_.screens.Zhanyishijianchuzhan();
}

}  // namespace kw::battle
