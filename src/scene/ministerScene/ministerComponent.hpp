#pragma once
// Small pieces that every minister screen draws: the star row of a book, the minister's texts from the dictionary and
// the attribute names.

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/tools/translate.hpp"
#include "platform/display/object.hpp"

namespace ost::scene::ministerScene {

struct StarOptions {
    int num = 0;
    double scale = 1;
    double dis = 5;  ///< between star centres
    double x = 0, y = 0;
};
/// `num` star pictures, star k centred at x = (k - 0.5 - num / 2) * dis, the group placed at (x, y). The caller
/// inserts it.
platform::Ref<platform::Group> createStar(const StarOptions& options);

/// The interface text of `key`.
std::string tr(std::string_view key);
/// The text of `key` with its placeholders filled.
std::string trFill(std::string_view key, const frame::TextArgs& args);
/// The label key of an attribute 1 to 4 (`Public_Force` ...); an empty key for another index.
std::string_view attributeKey(std::int64_t index);

}  // namespace ost::scene::ministerScene
