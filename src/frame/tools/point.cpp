#include "frame/tools/point.hpp"

#include <fmt/format.h>

namespace ost::frame {

std::string Point::print() const { return fmt::format("x: {} y: {}", x, y); }

}  // namespace ost::frame
