/*
 * Hands a screen request whole to the lent opener if there is one, and otherwise turns it into a
 * scene change or overlay.
 */
#include "gameUI/router/screenJump.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI {

bool openScreen(ScreenRequest request) {
    auto& client = toolkit::ui().client();
    if (const auto* jump = client.provided<ScreenJump>(); jump && jump->open) return jump->open(std::move(request));
    // Moves only `params` out; `name` and `mode` are still read below.
    platform::SceneOptions options{.params = std::move(request.params),
                                   .isModal = request.mode == ScreenMode::ModalOverlay};
    if (request.mode == ScreenMode::Scene) return client.reLib().gotoScene(request.name, std::move(options));
    return client.reLib().showOverlay(request.name, std::move(options));
}

}  // namespace ost::gameUI
