/*
 * Builds a form of two inputs whose names and texts come from the caller, so that one class serves
 * several pop-ups. The button and the password's own submit both lead to CheckAndSubmit, which
 * either reports a problem as a centre tip or hands both texts on.
 */
#include "core/start/account_form.h"

#include "core/shell/tips.h"
#include "core/start/input_rules.h"
#include "ui/widgets/input_field.h"

namespace kw::core {
namespace {

ui::InputField& AddInput(ui::Column& body, std::string_view caption, std::string name, std::string placeholder) {
    ui::Row& row = body.Add<ui::Row>().Gap(ui::theme::kWide);
    row.Add<ui::Label>("caption", caption).Muted();
    return row.Add<ui::InputField>(std::move(name), std::move(placeholder)).Grow();
}

}  // namespace

AccountForm::AccountForm(const Wording& wording, Tips& tips, ui::Action back, Submit submit)
    : Widget(wording.name, wording.title, wording.backButton, std::move(back)),
      tips_(tips),
      submit_(std::move(submit)),
      account_(AddInput(Body(), "帐号", wording.accountInput, "11位帐号")),
      password_(AddInput(Body(), "密码", wording.passwordInput, "6至16位密码").Password()) {
    Body().Add<ui::Label>("explanation", wording.explanation, ui::kCaption).Muted().Centred();
    Footer().Add<ui::Button>(wording.sureButton, wording.sureCaption, [this] { CheckAndSubmit(); }).Main();
    password_.OnSubmit([this] { CheckAndSubmit(); });
}

void AccountForm::SetAccount(std::string_view account) { account_.SetText(account); }

void AccountForm::CheckAndSubmit() {
    // A refusal leaves both inputs as they are, so the player can correct them.
    if (const auto problem = AccountProblem(account_.Text(), password_.Text())) return tips_.Add(*problem);
    submit_(account_.Text(), password_.Text());
    // Emptied only after the call, which still reads the texts from the inputs.
    account_.SetText("");
    password_.SetText("");
}

}  // namespace kw::core
