#pragma once
// The archive's sort and check-box flags (`RankSort`, kept per account and server): a feature that keeps flags there
// registers how it writes its fields into the record and how it takes them back. The archive collects every part
// when it saves the flags; the login process restores every part after each login, in the order registered.

#include <functional>
#include <vector>

#include "session/sessionHooks.hpp"

namespace ost::session {

class RankSortParts {
public:
    struct Part {
        std::function<void(RankSort& into)> collect;
        std::function<void(const RankSort& from)> restore;
    };

    void add(Part part) { parts_.push_back(std::move(part)); }
    /// The record with every part's fields.
    RankSort collect() const;
    void restore(const RankSort& sort) const;
    bool empty() const { return parts_.empty(); }

private:
    std::vector<Part> parts_;
};

}  // namespace ost::session
