#include "standin/chaos.hpp"

#include <iterator>

namespace ost::standin {
namespace {

/// How deep a spoiled place may lie below the answer's own fields.
constexpr int kDeepest = 4;
constexpr unsigned kMostPlaces = 3;

}  // namespace

Chaos::Chaos(ChaosOptions options) : options_(options), engine_(options.seed) {}

ChaosMove Chaos::nextRequest() {
    const unsigned roll = below(100);
    if (roll < unsigned(options_.dropPercent)) return ChaosMove::Drop;
    if (roll < unsigned(options_.dropPercent + options_.delayPercent)) return ChaosMove::Delay;
    return ChaosMove::None;
}

bool Chaos::maybeCorrupt(json::object& answer) {
    if (below(100) >= unsigned(options_.corruptPercent) || answer.empty()) return false;
    const unsigned places = 1 + below(kMostPlaces);
    for (unsigned i = 0; i < places && !answer.empty(); ++i) spoilOne(answer, 0);
    return true;
}

// Walks down from `object` through a random field, into objects and into the elements of arrays, and spoils the
// place it stops at: half of the time the field goes, else its value changes type.
void Chaos::spoilOne(json::object& object, int depth) {
    auto field = std::next(object.begin(), std::ptrdiff_t(below(unsigned(object.size()))));
    json::value* place = &field->value();
    while (depth < kDeepest && below(3) != 0) {
        if (auto* inner = place->if_object(); inner && !inner->empty()) {
            spoilOne(*inner, depth + 1);
            return;
        }
        auto* list = place->if_array();
        if (!list || list->empty()) break;
        json::value& element = (*list)[below(unsigned(list->size()))];
        if (auto* inner = element.if_object(); inner && !inner->empty()) {
            spoilOne(*inner, depth + 1);
            return;
        }
        place = &element;
        ++depth;
    }
    if (place == &field->value() && below(2) == 0) {
        object.erase(field);
        return;
    }
    *place = otherType(*place);
}

json::value Chaos::otherType(const json::value& v) {
    switch (v.kind()) {
        case json::kind::int64:
        case json::kind::uint64:
        case json::kind::double_:
            return below(2) ? json::value("x") : json::value(json::array{1});
        case json::kind::string:
            return below(2) ? json::value(7) : json::value(json::object{});
        case json::kind::bool_:
            return json::value("yes");
        case json::kind::object:
            return below(2) ? json::value(json::array{}) : json::value(-1);
        case json::kind::array:
            return below(2) ? json::value(json::object{{"x", 1}}) : json::value("[]");
        case json::kind::null:
            return json::value(1);
    }
    return json::value(nullptr);
}

}  // namespace ost::standin
