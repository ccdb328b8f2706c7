/*
 * Steps from the client to its toolkit to the back-key stack, passing null on, so `enableBackKey`
 * does nothing without them.
 */
#include "gameUI/router/backKey.hpp"

#include "frame/client.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

frame::BackUtils* backKeys() {
    auto* client = frame::Client::current();
    auto* toolkit = client ? client->provided<toolkit::Ui>() : nullptr;
    return toolkit ? &toolkit->back() : nullptr;
}

void enableBackKey() {
    if (auto* back = backKeys()) back->enableBack();
}

}  // namespace ost::gameUI::gameUi
