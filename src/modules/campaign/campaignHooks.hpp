#pragma once
// What the campaign needs of the layers above, and what it gives the layers below.
//
// `CampaignHooks` are calls into screens that the campaign does not own: the launcher fills one and lends it to the
// client (`client.provide(hooks)`); an empty hook leaves its part out, and `missingHooks` names the empty ones so
// that a test can prove none is left out.
//
// `connectCampaign` fills the network's and the session's hooks that the campaign and the levies answer: the main
// task's progress that rides on answers, the unlock counts of cleared chapters and tribute countries, the levies'
// login countdown, and the archived campaign flags.

#include <functional>
#include <string>
#include <vector>

#include "session/net/netServices.hpp"
#include "session/sessionHooks.hpp"

namespace ost::frame {
class Client;
}

namespace ost::modules {

struct CampaignHooks {
    /// The banner of a main task that an answer has just completed: its title and its text.
    std::function<void(const std::string& title, const std::string& text)> showTaskBanner;
    /// For a minor's account, the anti-addiction information pop-up unless one is showing.
    std::function<void()> showYoungPlayerInfo;
};

/// The hooks lent to `client`; empty ones when none were lent.
const CampaignHooks& campaignHooks(const frame::Client& client);

/// The names of the hooks that are empty.
std::vector<std::string> missingHooks(const CampaignHooks& hooks);

/// Fills `checkMainTaskComplete` and `setMainTaskServerData` of the network, and registers with the client the
/// unlock counts of kinds 3 and 7, the login-time handler of "login_manageAssets" and the campaign's part of the
/// archive's sort flags (`session/registries/`).
void connectCampaign(frame::Client& client, session::NetHooks& net, session::SessionHooks& hooks);

}  // namespace ost::modules
