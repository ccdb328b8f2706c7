/*
 * Gathers the flags of all parts into one record and hands a record back to them; a part may leave
 * either function empty.
 */
#include "session/registries/rankSortParts.hpp"

namespace ost::session {

RankSort RankSortParts::collect() const {
    RankSort sort;
    for (const auto& p : parts_)
        if (p.collect) p.collect(sort);
    return sort;
}

void RankSortParts::restore(const RankSort& sort) const {
    for (const auto& p : parts_)
        if (p.restore) p.restore(sort);
}

}  // namespace ost::session
