#pragma once

#include "app/sample/sample.h"
#include "ui/widgets.h"

namespace kw::app::sample {

/// Asks for a passport, and logs in with it.
class Login : public ui::Popup {
public:
    explicit Login(Sample& sample);

private:
    void RegistCallback(const net::ActionResult& result);
    void LoginCallback(const net::ActionResult& result);

    Sample& sample_;
    ui::InputField& user;
    ui::InputField& pwd;
};

/// Creates a role, of one of two looks.
class Regist : public ui::Popup {
public:
    explicit Regist(Sample& sample);

private:
    ui::Toggle& AddRole(std::string name, std::string_view caption);
    void CreateRole();
    void CreateRoteCallback(const net::ActionResult& result);

    Sample& sample_;
    ui::Row& roles_;
    ui::Toggle& role1;
    ui::Toggle& role2;
    ui::InputField& roleName;
};

/// One button, which asks for the role and bears its name.
class Main : public ui::Panel {
public:
    explicit Main(Sample& sample);

private:
    void ShowRoleName();
    void OnWorldCallback();

    Sample& sample_;
    ui::Button& role_;
};

}  // namespace kw::app::sample
