#pragma once
// The rule of a minister's attribute values and combat power, written once for the court and for the stand-in's
// reckoning of them: the level multiplier times the books' aptitude, plus the attribute items, the linked beauty's
// skills and the group halo; the combat power is the force aptitude x 5000 x level, plus the force.
// Pure arithmetic over what the caller has gathered; every step rounds down as the rule does.

#include <cmath>
#include <cstdint>

namespace ost::modules::ministerPower {

/// What one attribute of a minister comes to.
struct AttributeParts {
    double beauty = 0;  ///< what the linked beauty's skills add
    double halo = 0;    ///< what the group halo adds
    double value = 0;   ///< the attribute value: the aptitude's share, the items, the beauty and the halo
};

/// The multiplier of the aptitude at a level: 0.1 (level - 1)(level + 2) + 10.
inline double levelMultiplier(std::int64_t level) { return 0.1 * double(level - 1) * double(level + 2) + 10; }

/// One attribute from its aptitude, its items (`pill`), the beauty's flat value and fraction of the base, and the
/// halo's fraction (`haloShare`, 0 for a minister outside a halo group).
inline AttributeParts attribute(std::int64_t level, double aptitude, double pill, double beautyFlat, double beautyFrac,
                                double haloShare = 0) {
    const double base = std::floor(levelMultiplier(level) * aptitude);
    AttributeParts out;
    out.beauty = std::floor(beautyFlat + (base + pill) * beautyFrac);
    out.halo = std::floor((base + pill + beautyFlat) * haloShare);
    out.value = base + pill + out.beauty + out.halo;
    return out;
}

/// The combat power from the force aptitude and the force value.
inline double combatPower(std::int64_t level, double forceAptitude, double force) {
    return forceAptitude * 5000 * double(level) + force;
}

}  // namespace ost::modules::ministerPower
