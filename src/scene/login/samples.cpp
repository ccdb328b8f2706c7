#include "scene/login/samples.hpp"

#include "frame/client.hpp"
#include "scene/login/selectServerDialog.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "session/archive/archiveMod.hpp"

namespace ost::scene::login {

namespace {

platform::Ref<platform::Group> self(platform::Group& g) {
    return platform::Ref<platform::Group>(std::static_pointer_cast<platform::Group>(g.shared_from_this()));
}

// The agreement as a new installation sees it: the acceptance is forgotten in memory only, never saved. The dialog
// stands on the stage; the sample's screen takes it in, so that it goes with the screen.
void buildServiceAgreement(platform::Group& screen) {
    frame::mod<session::ArchiveMod>().set("protocol", false);
    if (auto dialog = serviceAgreement::new_({}, {}).group.lock()) screen.insert(dialog);
}

// The server list, as the login screen's server button opens it.
void buildSelectServerDialog(platform::Group& screen) { selectServerDialog::new_(self(screen)); }

}  // namespace

const std::vector<Sample>& samples() {
    static const std::vector<Sample> list{
        {selectServerDialog::kName, buildSelectServerDialog},
        {"scene.login.serviceAgreement", buildServiceAgreement},
    };
    return list;
}

}  // namespace ost::scene::login
