/*
 * Puts the account dialog on a catalogue screen and brings it to one of two states: the avatar
 * panel, by releasing the dialog's own button, or the switch popup created over it. Both builders
 * share one helper, which ensures the sample account before the dialog is constructed.
 */
#include "scene/account/samples.hpp"

#include "scene/account/accountDialog.hpp"
#include "scene/login/samples.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::accountDialog {

namespace {

Dialog openDialog(platform::Group& screen) {
    login::ensureSampleAccount();
    auto dialog = new_();
    if (auto group = dialog.group.lock()) screen.insert(group);
    return dialog;
}

// The chat-avatar panel as the avatar button opens it.
void buildAvatarPanel(platform::Group& screen) {
    const auto dialog = openDialog(screen);
    if (auto* button = dialog.avatarButton.get()) button->release();
}

// The popup of the social panel's switch row.
void buildSwitchPopup(platform::Group& screen) {
    openDialog(screen);
    // shared_from_this requires that a shared_ptr already owns the screen.
    createSwitchPopup(
        platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(screen.shared_from_this())));
}

}  // namespace

const std::vector<toolkit::samples::Sample>& samples() {
    static const std::vector<toolkit::samples::Sample> list{
        {"scene.account.accountDialog.avatarPanel", buildAvatarPanel},
        {"scene.account.accountDialog.switchPopup", buildSwitchPopup},
    };
    return list;
}

}  // namespace ost::scene::accountDialog
