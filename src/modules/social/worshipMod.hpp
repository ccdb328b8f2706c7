#pragma once
// The palace worship's server actions, beside the rankings' own worship: the daily worship, the fashions that it
// shows, a minister-style card of a player and the princess list. No screen of the client reaches them today; they
// are kept whole for the worship hall that the map names.

#include <cstdint>
#include <string>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::modules::social {

/// A player's card as the worship hall reads it: the four attributes apart, the caller's id, and every field of the
/// 11003 answer.
struct WorshipCard {
    std::int64_t Force = 0, Intelligence = 0, Politics = 0, Charm = 0;
    json::value id;
    json::object fields;
};

class WorshipMod : public frame::Module {
public:
    /// Worships (10003); the answer carries nothing that the client keeps.
    void worship(Callback<> done);
    /// The fashions of the worship hall (10016): the answer's `fashionDict`, or null when it has none.
    void getWorshipInfo(Callback<const json::value&> done);
    /// The card of `roleId` (11003 with `QueryId`), handed back with `id`; not the rankings' cached card.
    void action11003(json::value id, const std::string& roleId, Callback<const WorshipCard&> done);
    /// The princess list (10017): the whole answer.
    void getPrincessList(Callback<const json::value&> done);
};

}  // namespace ost::modules::social
