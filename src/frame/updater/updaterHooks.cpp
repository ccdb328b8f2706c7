/*
 * Reports which hooks are empty and finds the set lent to a client, with an empty set in its place
 * when there is none, so callers need only test the single hook they are about to call.
 */
#include "frame/updater/updaterHooks.hpp"

#include "frame/client.hpp"

namespace ost::frame {

std::vector<std::string> missingHooks(const UpdaterHooks& h) {
    std::vector<std::string> missing;
    const auto need = [&missing](bool present, const char* name) {
        if (!present) missing.emplace_back(name);
    };
    need(bool(h.ADcustom), "ADcustom");
    need(bool(h.getRetailId), "getRetailId");
    need(bool(h.checkStroage), "checkStroage");
    need(bool(h.applyLoading), "applyLoading");
    need(bool(h.giveBackLoading), "giveBackLoading");
    need(bool(h.getUpdateUrl), "getUpdateUrl");
    need(bool(h.restart), "restart");
    need(bool(h.platform), "platform");
    return missing;
}

const UpdaterHooks& updaterHooks(Client& client) {
    // Static, so the returned reference stays valid after the call.
    static const UpdaterHooks none;
    const auto* lent = client.provided<UpdaterHooks>();
    return lent ? *lent : none;
}

}  // namespace ost::frame
