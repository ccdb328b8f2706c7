#pragma once
// The stand-in's reckoning of a role's attributes and a minister's combat power by the client's own rule
// (`modules/court/ministerPower.hpp`), over the aptitudes of the books and the linked beauty's skills with their stars
// that the stand-in reads from its tables. The group halos of ministers of type 2 and above are left out, so the
// totals may then lie below the client's.

#include <array>
#include <cstdint>

#include "standin/actions/court.hpp"

namespace ost::standin::court {

/// Force, intelligence, politics and charm of one minister.
std::array<double, 4> attributesOf(const Call& call, const Court& court, const Minister& minister);
/// The four totals over the role's ministers.
std::array<double, 4> attributeTotals(const Call& call, const Court& court);
/// A minister's combat power: force aptitude x 5000 x level + force.
double fightOf(const Call& call, const Court& court, const Minister& minister);

}  // namespace ost::standin::court
