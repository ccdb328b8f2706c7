#pragma once
// The account forms of the view stack that are plain forms of input fields and buttons: the way in (log in,
// register, play as a guest, or pick a remembered account), the account centres of a named and of a quick account,
// the protection period of an account being deleted, the user agreement and its update, the real-name form of a
// purchase, and the help page.

#include <functional>
#include <string>
#include <vector>

#include "base/lifetime.hpp"
#include "sdks/views/accountView.hpp"
#include "sdks/views/captcha.hpp"
#include "sdks/views/services.hpp"

namespace ost::sdks {

/// The countdown of the binding's code button.
inline constexpr const char* kBindCountdown = "bindPhoneEmail";

class FormViews {
public:
    FormViews(ViewHost& host, ViewStack& stack, Tooltip& tooltip, AccountView& accounts)
        : host_(host), stack_(stack), tooltip_(tooltip), accounts_(accounts) {}

    /// Registers every form with the stack.
    void registerAll();

    platform::Ref<platform::Group> enterWay(platform::Ref<platform::Group> parent, const ViewOptions& options);
    platform::Ref<platform::Group> userCenter(platform::Ref<platform::Group> parent, const ViewOptions& options,
                                              bool tourist);
    platform::Ref<platform::Group> accountProtect(platform::Ref<platform::Group> parent, const ViewOptions& options);
    platform::Ref<platform::Group> userProtocol(platform::Ref<platform::Group> parent, const ViewOptions& options,
                                                const std::string& viewName);
    platform::Ref<platform::Group> bindIdentity(platform::Ref<platform::Group> parent, const ViewOptions& options);
    platform::Ref<platform::Group> faq(platform::Ref<platform::Group> parent);

private:
    struct Field {
        std::string holderKey;
        bool secure = false;
        std::string inputType = "default";
    };
    struct Action {
        std::string labelKey;
        /// Receives the fields' texts in their order.
        std::function<void(const std::vector<std::string>&)> run;
    };
    struct Section {
        std::vector<platform::Ref<InputField>> fields;
        std::vector<RectButton> buttons;
    };
    /// A column of fields from `top` down and a row of buttons under them.
    Section addSection(const BaseBox& box, double top, const std::vector<Field>& fields, std::vector<Action> actions);
    void addPhoneSection(const BaseBox& box, double top);
    /// Shows the seconds left before another code may be sent, on the send button's label, until they run out.
    void showCountdown(platform::Ref<platform::Text> label);
    double nowSeconds() const;
    BaseBox addBox(platform::Ref<platform::Group> parent, const std::string& viewName, const std::string& titleKey,
                   double height, std::function<void()> back = {});
    /// Texts must pass the input rules before anything is sent; the first failure shows its message.
    bool lawful(std::initializer_list<std::pair<int, std::string>> checks,
                std::optional<std::string> confirmation = std::nullopt);
    void closeAll(const ViewOptions& options);

    ViewHost& host_;
    ViewStack& stack_;
    Tooltip& tooltip_;
    AccountView& accounts_;
    Captcha captcha_{[this] { return nowSeconds(); }};
    Lifetime life_;  ///< of the answers to the forms' requests; last, so that it ends first
};

}  // namespace ost::sdks
