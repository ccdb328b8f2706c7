#include "scene/chatScene/chatCardRow.hpp"

#include <algorithm>
#include <functional>

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "gameUI/router/screenJump.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatRows.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::chatScene {

using modules::social::ChatMsg;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

/// The screen a card of a feature not built yet stands for.
std::string cardScreenOf(std::int64_t kind) {
    switch (kind) {
        case 2:
        case 3:
        case 4:
            return "checkShareDialog";
        case 5:
            return "tiQinRequest.chatMarriageDialog";
        case 6:
            return "huntBoxDialog.newBox";
        case 9:
            return "allianceWarScene";
        case 12:
            return "fightPirateScene";
        case 14:
            return "infiniteWarComponent.createSpoilsDetail";
        case 15:
            return "feastSceneDetail";
        case 19:
            return "ramadanComponent.createChatMsg";
        case 20:
        case 21:
            return "kingBossComponent.createChatMsg";
        default:
            return "chatScene.card" + std::to_string(kind);
    }
}

}  // namespace

Size addMessageBody(Group& content, const ChatMsg& msg, double width, double size, double lineGap) {
    Size used{0, 0};
    const auto kind = msg.kind();
    const auto* card =
        kind > 1 ? frame::registered<gameUI::ChatCards>(ui().client()).find(std::to_string(kind)) : nullptr;
    Ref<Group> built;
    if (card && card->build) {
        if ((built = card->build(content, msg))) used = {built->width(), built->height()};
    } else if (kind == 1 || kind == 0) {
        used = layoutChatText(content, splitEmoji(msg.Text.value_or("")), width, size, lineGap, false);
    } else {
        // The preview in the card's stead; a preview that goes on from the sender's name on the bar (a ranking's)
        // starts with its space, which a bubble of its own does not need.
        auto text = previewOf(msg);
        text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
        used = layoutChatText(content, splitEmoji(text), width, size, lineGap, false);
    }
    // A card whose feature is not built yet shows its text; a tap opens the board that names its screen. A card
    // registered without `open` that draws itself answers its own touches, or none.
    if (kind > 1 && !(card && card->build && !card->open)) {
        std::function<void()> tap;
        if (card && card->open)
            tap = [open = card->open, msg, built] { open(msg, built); };
        else
            tap = [kind] {
                gameUI::openScreen({.name = cardScreenOf(kind), .mode = gameUI::ScreenMode::ModalOverlay});
            };
        auto area = platform::create<platform::Rectangle>(Parent(content), std::max(used.width, 60.0),
                                                          std::max(used.height, lineGap));
        area->anchorX = area->anchorY = 0, area->alpha = 0.01;
        toolkit::myWidget::newButton({.parent = Ref<Group>(std::static_pointer_cast<Group>(content.shared_from_this())),
                                      .default_ = Ref<platform::Object>(area),
                                      .anchorX = 0,
                                      .anchorY = 0,
                                      .actionDisabled = true,
                                      .onRelease = tap});
    }
    return used;
}

}  // namespace ost::scene::chatScene
