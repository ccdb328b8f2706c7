#pragma once
// Chance: a percentage drawn from a generator, and the session's seeded linear congruential generator, whose state
// starts at 1 with every session.

#include <cstdint>
#include <optional>
#include <random>

#include "frame/module.hpp"

namespace ost::frame {

/// True with a chance of `percent` in a hundred (two decimals count; absent counts 0).
bool probability(std::optional<double> percent, std::mt19937_64& random);

class LcRandom : public Module {
public:
    void setLCRandomSeed(std::optional<std::int64_t> seed = std::nullopt) { lcState_ = seed.value_or(1); }
    /// The next state of the linear congruential generator, or, with `n`, a whole number from 1 to n.
    std::int64_t lcRandom(std::optional<std::int64_t> n = std::nullopt);

private:
    std::int64_t lcState_ = 1;
};

}  // namespace ost::frame
