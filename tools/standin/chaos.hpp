#pragma once
// A misbehaving game server, for random play: while it is on, some answers of the numbered actions are dropped,
// some are late and some come back with fields missing or of the wrong type. Every choice comes from one seeded
// generator, so the same seed and the same order of requests misbehave the same way. Off unless a test turns it on.

#include <cstdint>
#include <optional>
#include <random>

#include "base/json.hpp"

namespace ost::standin {

struct ChaosOptions {
    std::uint64_t seed = 0;
    int dropPercent = 3;      ///< of the requests, whose connection closes before the answer
    int delayPercent = 10;    ///< of the requests, answered normally after `delayMs`
    int corruptPercent = 15;  ///< of the answers, with some fields removed or given a value of another type
    int delayMs = 150;
};

/// What chaos makes of one request before it runs.
enum class ChaosMove { None, Drop, Delay };

class Chaos {
public:
    explicit Chaos(ChaosOptions options);

    const ChaosOptions& options() const { return options_; }
    /// Decides the fate of the next request.
    ChaosMove nextRequest();
    /// Maybe spoils `answer`: from one to three places in it (its own fields or fields nested in them) lose their
    /// field or get a value of another type. Returns whether it did.
    bool maybeCorrupt(json::object& answer);

private:
    /// 0 to n - 1, from the generator's raw output so that a seed means the same everywhere.
    unsigned below(unsigned n) { return unsigned(engine_() % n); }
    void spoilOne(json::object& object, int depth);
    json::value otherType(const json::value& v);

    ChaosOptions options_;
    std::mt19937_64 engine_;
};

}  // namespace ost::standin
