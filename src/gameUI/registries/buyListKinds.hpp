#pragma once
// The kinds of the shared buy list of limited offers. A feature that sells through it registers its kind: the
// frame's prompt code and title, the offer rows it builds from the activity's buy record, whether buying is still
// open and how one piece is bought. The list looks its kind up each time it opens; a kind that no feature
// registered opens nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"

namespace ost::gameUI {

/// An offer row of the buy list.
struct BuyOffer {
    std::int64_t ItemId = 0;
    std::optional<std::string> Desc;  ///< absent: the item's own description
    std::int64_t UpperLimit = 0;
    std::pair<std::int64_t, std::int64_t> Price{1, 0};  ///< {currency item (1 gold, 2 silver, -1 not for sale), price}
    std::int64_t LimitCount = 0;                        ///< how many may still be bought; -1 when not for sale
};

struct BuyListKind {
    std::string code = "P302";
    std::string title;  ///< dictionary key
    /// The offers from the list's `typ2` and the activity's buy record.
    std::function<std::vector<BuyOffer>(std::int64_t typ2, const json::value& data)> offers;
    /// Whether buying is still open; empty: always.
    std::function<bool()> isOpen;
    /// Buys one piece of `itemId`; `done` gets the answer.
    std::function<void(std::int64_t itemId, Callback<const json::value&> done)> purchase;
};

class BuyListKinds {
public:
    /// Registers kind `typ`; a second registration replaces the first.
    void add(int typ, BuyListKind kind) { kinds_[typ] = std::move(kind); }
    /// The kind `typ`; nullptr when none was registered.
    const BuyListKind* find(int typ) const {
        auto it = kinds_.find(typ);
        return it == kinds_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, BuyListKind> kinds_;
};

}  // namespace ost::gameUI
