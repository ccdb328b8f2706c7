/*
 * Keeps named callbacks in a list and passes each answer's shares to them in order.
 */
#include "session/registries/answerParts.hpp"

#include <algorithm>

namespace ost::session {

void AnswerParts::add(std::string name, Part part) {
    // A linear search keeps the registration order; a replaced part stays at its old place. An
    // empty part is skipped by handOut.
    auto it = std::find_if(parts_.begin(), parts_.end(), [&](const auto& p) { return p.first == name; });
    if (it != parts_.end())
        it->second = std::move(part);
    else
        parts_.emplace_back(std::move(name), std::move(part));
}

void AnswerParts::handOut(const AnswerShares& shares) const {
    for (const auto& [name, part] : parts_)
        if (part) part(shares);
}

std::vector<std::string> AnswerParts::names() const {
    std::vector<std::string> out;
    for (const auto& p : parts_) out.push_back(p.first);
    return out;
}

}  // namespace ost::session
