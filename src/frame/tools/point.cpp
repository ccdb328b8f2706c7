/*
 * Joins a point's two coordinates into one text and hands it to the log.
 */
#include "frame/tools/point.hpp"

#include "base/numbers.hpp"
#include "frame/utils/logUtils.hpp"

namespace ost::frame {

void Point::print(Logger& log) const {
    log.print({json::value(std::string("x: ") + formatNumber(x) + " y: " + formatNumber(y))});
}

}  // namespace ost::frame
