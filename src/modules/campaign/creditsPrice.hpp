#pragma once
// The price of an item of the boss instance's credits store, written once for the store's screen and for the
// stand-in's reckoning of an exchange: the first exchange costs the row's starting price, and every exchange made
// multiplies it by the row's increment, rounded down.

#include <cmath>
#include <cstdint>

namespace ost::modules::creditsPrice {

/// The price of the next exchange with `left` of `allowed` exchanges still open.
inline std::int64_t next(double initNeed, double increment, std::int64_t allowed, std::int64_t left) {
    return std::int64_t(std::floor(initNeed * std::pow(increment, double(allowed - left))));
}

}  // namespace ost::modules::creditsPrice
