#pragma once
// The counts that the unlock rules compare (`TcPreviewSys` kinds 2 to 9: ministers, wives, children ...): the
// feature that owns a kind registers how many the role has. The role module asks when it checks a rule; a kind that
// no feature registered counts 0.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace ost::session {

class UnlockCounts {
public:
    using Count = std::function<std::int64_t()>;

    /// Registers the count of `kind`; a second registration replaces the first.
    void add(int kind, Count count) { counts_[kind] = std::move(count); }
    /// The count of `kind`; nullopt when no feature registered it.
    std::optional<std::int64_t> count(int kind) const;

private:
    std::map<int, Count> counts_;
};

}  // namespace ost::session
