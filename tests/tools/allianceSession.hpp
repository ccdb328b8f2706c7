#pragma once
// What the alliance's whole-client tests share: the driver's own stand-in and the requests the client sent it.

#include <string>
#include <vector>

#include "sessionReading.hpp"
#include "standin/control.hpp"
#include "standin/standin.hpp"

namespace ost::drive::test {

struct AllianceSessionTest : SessionTest {
    standin::TestControl& control() { return game->server()->control(); }

    /// The values of `field` in the requests of `action` seen since the stand-in began recording, in their order.
    std::vector<std::int64_t> sent(const std::string& action, const char* field) {
        std::vector<std::int64_t> out;
        for (const auto& request : control().requestsOf(action))
            if (const auto* v = request.if_contains(field)) out.push_back(v->to_number<std::int64_t>());
        return out;
    }
};

}  // namespace ost::drive::test
