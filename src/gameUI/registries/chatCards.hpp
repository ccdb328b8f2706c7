#pragma once
// The chat's cards: a chat message may carry a card of another feature (a shared minister, an alliance invitation,
// a spoils box), named by its kind. The feature that owns a kind registers how its card is drawn into the message
// and what a tap on the card does; the chat looks the handler up for every such message it draws and draws a kind
// that no feature registered as the message's plain text.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "modules/social/chatRecords.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI {

class ChatCards {
public:
    struct Handler {
        /// Builds the card into `parent` from the message, whose `ext`, `ext.Msg` or `TeamRecord` carry the card's
        /// data; an empty reference when it cannot.
        std::function<platform::Ref<platform::Group>(platform::Group& parent, const modules::social::ChatMsg& msg)>
            build;
        /// A tap on the card, with the message as it was drawn and the card that `build` gave (it may be gone);
        /// empty when the card does nothing or its own controls answer the touches.
        std::function<void(const modules::social::ChatMsg& msg, const platform::Ref<platform::Group>& card)> open;
    };

    /// Registers the handler of `kind`; a second registration replaces the first.
    void add(std::string kind, Handler handler) { handlers_[std::move(kind)] = std::move(handler); }
    /// The handler of `kind`; nullptr when none was registered.
    const Handler* find(std::string_view kind) const;
    std::vector<std::string> kinds() const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace ost::gameUI
