#pragma once
// The payload of "__login": the login record as the server sent it.

#include "base/json.hpp"
#include "frame/event/eventManager.hpp"

namespace ost::session {

struct LoginEvent : frame::Event {
    json::object record;
};

}  // namespace ost::session
