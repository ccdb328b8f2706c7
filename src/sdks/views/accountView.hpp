#pragma once
// The own-account views: the login form with quick registration, the hint that shows a new account's name and
// password, and the real-name form. They share one root group, and inside it the login group, from the first
// opening of the form until a login (or a submitted real-name form) hands the account to the game.

#include <string>

#include "base/lifetime.hpp"
#include "platform/controls/text_field.hpp"
#include "sdks/sdkRecords.hpp"
#include "sdks/views/control.hpp"
#include "sdks/views/tooltip.hpp"
#include "sdks/views/viewStack.hpp"

namespace ost::sdks {

class AccountView {
public:
    AccountView(ViewHost& host, ViewStack& stack, Tooltip& tooltip) : host_(host), stack_(stack), tooltip_(tooltip) {}

    /// The login form (view "loginview"); returns the root group.
    platform::Ref<platform::Group> loginView(platform::Ref<platform::Group> parent);
    /// Quick registration from the form, then the account hint (view "quickresgitview").
    platform::Ref<platform::Group> registerSuccView(platform::Ref<platform::Group> parent);
    /// The real-name form; `account` is what reaches the game's login callback once it is accepted.
    void Authentication(const AccountInfo& account);
    /// A new account's name and password.
    void accountHint(const AccountInfo& account);
    void isVisibleLoginGroup(bool visible);
    /// After a password login: remembers the account, asks the real-name check and hands the account to the game
    /// (or opens the real-name form when the check refuses).
    void loggedIn(const json::object& answer);

    platform::Ref<platform::Group> root() const { return root_; }
    platform::Ref<platform::TextField> accountField() const { return account_; }
    platform::Ref<platform::TextField> passwordField() const { return password_; }

private:
    void ensureRoot(platform::Ref<platform::Group> parent);
    void buildLoginGroup();
    platform::Ref<platform::TextField> addInputRow(double y, const std::string& label, bool secure);
    void liftLoginGroup(bool up);
    void login();
    void finish(const AccountInfo& account);
    platform::Ref<platform::Group> addBox(const std::string& title);
    /// The close button at the box's top right, which the back key presses too.
    void addClose(platform::Ref<platform::Group> box, std::function<void()> close);
    void submitIdentity(platform::Ref<platform::Group> box, const std::string& name, const std::string& number,
                        const AccountInfo& account);

    ViewHost& host_;
    ViewStack& stack_;
    Tooltip& tooltip_;
    platform::Ref<platform::Group> root_, login_;
    platform::Ref<platform::TextField> account_, password_;
    std::optional<double> loginRestY_;
    Lifetime life_;
};

}  // namespace ost::sdks
