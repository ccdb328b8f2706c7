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
        const auto names = control().actionsSeen();
        const auto data = control().requestsSeen();
        std::vector<std::int64_t> out;
        for (std::size_t i = 0; i < names.size() && i < data.size(); ++i)
            if (names[i] == action)
                if (const auto* v = data[i].if_contains(field)) out.push_back(v->to_number<std::int64_t>());
        return out;
    }
};

}  // namespace ost::drive::test
