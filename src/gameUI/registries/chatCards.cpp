/*
 * Looks up and lists the registered card handlers.
 */
#include "gameUI/registries/chatCards.hpp"

namespace ost::gameUI {

const ChatCards::Handler* ChatCards::find(std::string_view kind) const {
    // The map's transparent comparison lets a string_view be searched without building a
    // std::string.
    auto it = handlers_.find(kind);
    return it == handlers_.end() ? nullptr : &it->second;
}

std::vector<std::string> ChatCards::kinds() const {
    std::vector<std::string> out;
    for (const auto& [kind, handler] : handlers_) out.push_back(kind);
    return out;
}

}  // namespace ost::gameUI
