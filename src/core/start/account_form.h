#pragma once

#include "ui/widgets/page.h"

namespace kw::ui {
class InputField;
}

namespace kw::core {

class Tips;

/// A pop-up that asks for an account and its password, to log in with or to bind.
class AccountForm : public ui::Widget<AccountForm, ui::Popup> {
public:
    /// The names of its nodes, and its texts.
    struct Wording {
        const char *name, *accountInput, *passwordInput, *backButton, *sureButton;
        const char *title, *explanation, *sureCaption;
    };
    using Submit = std::function<void(const std::string& account, const std::string& password)>;

    /// `submit` gets only what passes the checks; the inputs are then emptied.
    AccountForm(const Wording& wording, Tips& tips, ui::Action back, Submit submit);

    void SetAccount(std::string_view account);

private:
    void CheckAndSubmit();

    Tips& tips_;
    Submit submit_;
    ui::InputField& account_;
    ui::InputField& password_;
};

}  // namespace kw::core
