#pragma once
// The shares that ride on every successful answer of the game server: holdings that changed (`RemainList`, without
// those of activities), the role's red points (`RedPoint`) and `Extra` (wives unlocked, main-task progress). A
// feature that keeps one of them registers what it does with it; the network hands every answer's shares to each
// registered part, in the order registered, before the caller of the request hears the answer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/net/netServices.hpp"

namespace ost::session {

/// One answer's shares.
struct AnswerShares {
    const std::vector<RemainItem>* remain = nullptr;  ///< null when the answer carries no `RemainList`
    const RedPoints& redPoints;
    const AnswerExtra* extra = nullptr;  ///< null when the answer carries no `Extra`
};

class AnswerParts {
public:
    using Part = std::function<void(const AnswerShares&)>;

    /// Registers a part under a name (for a reader and the tests); a second one of the name replaces the first.
    void add(std::string name, Part part);
    void handOut(const AnswerShares& shares) const;
    std::vector<std::string> names() const;

private:
    std::vector<std::pair<std::string, Part>> parts_;
};

}  // namespace ost::session
