/*
 * Lets a new player choose a name and sends it, with two answer numbers, as "createsure". The
 * popup holds three steps, of which one is meant to show at a time, and EnterCreate opens it at
 * the name. A name goes through RoleNameProblem before it is sent, and the reply either enters the
 * game or shows a tip.
 */
#include "core/start/role_creation.h"

#include "core/shell/game.h"
#include "core/shell/session.h"
#include "core/shell/tips.h"
#include "core/start/game_entry.h"
#include "core/start/input_rules.h"
#include "core/start/kw_start_manager.h"
#include "core/start/random_name.h"
#include "platform/device.h"
#include "ui/widgets.h"

namespace kw::core {
namespace {

struct Answer {
    const char *buttonName, *caption;
};

constexpr Answer kFirstAnswers[]{{"Qa1Choose1", "匡扶汉室"}, {"Qa1Choose2", "逐鹿中原"}, {"Qa1Choose3", "保境安民"}};
constexpr Answer kSecondAnswers[]{{"Qa2Choose1", "以武服人"}, {"Qa2Choose2", "以智取胜"}};

ui::Column& AddStep(ui::Popup& popup, std::string name, std::string_view question) {
    ui::Column& step = popup.Body().Add<ui::Column>(std::move(name)).Gap(ui::theme::kWide);
    step.Add<ui::Parchment>().Add<ui::Label>("question", question).Centred();
    return step;
}

// Answers are numbered from 1 in the order of the array, so choosing "逐鹿中原" stores 2, and
// reordering the array changes what the server receives. The buttons keep references to choice and
// to both steps, which must therefore outlive them; only the number is copied.
void AddAnswers(ui::Column& step, std::span<const Answer> answers, int& choice, ui::Column& next) {
    for (int number = 1; const Answer& answer : answers) {
        step.Add<ui::Button>(answer.buttonName, answer.caption, [&step, &choice, &next, chosen = number++] {
            choice = chosen;
            step.Hide();
            next.Show();
        });
    }
}

}  // namespace

RoleCreation::RoleCreation(ui::Node& parent, Game& game, GameEntry& entry)
    : game_(game),
      createInter(parent.Add<ui::Popup>("createInter", "创建角色")),
      qa1(AddStep(createInter, "qa1", "天下大乱，你志在何方？")),
      qa2(AddStep(createInter, "qa2", "两军对垒，你如何破敌？")),
      qa3(AddStep(createInter, "qa3", "乱世之中，请留下你的名号")),
      nameRow_(qa3.Add<ui::Row>()),
      createinput(nameRow_.Add<ui::InputField>("createinput", "最多5个字").Grow()) {
    // All three steps must exist by now, because each set of answers refers to the step that
    // follows it.
    AddAnswers(qa1, kFirstAnswers, qa1choose, qa2);
    AddAnswers(qa2, kSecondAnswers, qa2choose, qa3);
    nameRow_.Add<ui::Button>("OnClickSuijiName", "随机", [this] { OnClickSuijiName(); });
    qa3.Add<ui::Button>("CreateSure", "踏入三国", [this] { CreateSure(); }).Main();
    createinput.OnSubmit([this] { CreateSure(); });

    // Only game and entry are captured, so the handler does not depend on this object. With any
    // status but 1, pstr is the tip to show.
    game.start.OnReply("createsure", [&game, &entry](const Reply& reply) {
        reply.actionstatus == 1 ? entry.EnterGame() : game.tips.Add(reply.pstr);
    });
}

void RoleCreation::EnterCreate() {
    createInter.Show();
    qa1.Hide();
    qa2.Hide();
    qa3.Show();
}

void RoleCreation::OnClickSuijiName() { createinput.SetText(GetSuijiName(game_.device.random)); }

// An empty name passes the check and is then replaced by a random one. The name is read back from
// the field afterwards, so a drawn name is sent just like a typed one.
void RoleCreation::CreateSure() {
    if (const auto problem = RoleNameProblem(createinput.Text())) return game_.tips.Add(*problem);
    if (createinput.Text().empty()) OnClickSuijiName();
    // The tag stands between the name and the answers, not at the end, so the command is built
    // here in full: guest id, name, tag, first answer, second answer.
    game_.start.SetAction1999("createsure",
                              fmt::format("{},{},{},{},{}", game_.session.identity.GuestId(), createinput.Text(),
                                          VersionTag(game_.device.keys), qa1choose, qa2choose));
    // After a refusal the field is empty, so pressing again without typing sends a random name.
    createinput.SetText("");
}

}  // namespace kw::core
