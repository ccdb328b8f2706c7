#pragma once
// The pictures of universal items, which the content server hands out below "activity/props/": when no file of
// the content folder stands at that path, an item of the design table `TcItem` whose id lies between 10000 and 20000
// gets a drawn coin in a colour of its own, marked with its id.

#include <optional>
#include <string>
#include <string_view>

#include "standin/tables.hpp"

namespace ost::standin {

/// The PNG for the content path `rest` ("activity/props/<id>.png"), or nullopt for any other path or item.
std::optional<std::string> universalItemPicture(std::string_view rest, const Tables& tables);

}  // namespace ost::standin
