/*
 * Merges and joins JSON tables and drives the step queue. mergeTable calls itself for nested
 * tables and changes its destination in place, while fCatTab builds a new value. In the queue, pop
 * runs the first step and hands it a callback to skip, which removes that step and pops the next.
 */
#include "frame/utils/tableUtils.hpp"

namespace ost::frame::tableUtils {

json::value& mergeTable(const json::value& source, json::value& destination) {
    const auto* from = source.if_object();
    auto* to = destination.if_object();
    if (!from || !to) return destination;
    for (const auto& kv : *from) {
        json::value* have = to->if_contains(kv.key());
        // The number 0 and empty text count as values the destination has, so they stay.
        const bool lacking = !have || have->is_null() || (have->is_bool() && !have->get_bool());
        if (kv.value().is_object()) {
            if (lacking) (*to)[kv.key()] = json::object();
            mergeTable(kv.value(), (*to)[kv.key()]);  // a plain value in the destination stays as it is
        } else if (lacking) {
            (*to)[kv.key()] = kv.value();
        }
    }
    return destination;
}

json::value fCatTab(const std::vector<json::value>& tables) {
    json::array list;
    json::object fields;
    for (const auto& t : tables) {
        if (const auto* a = t.if_array()) list.insert(list.end(), a->begin(), a->end());
        if (const auto* o = t.if_object())
            for (const auto& kv : *o) fields[kv.key()] = kv.value();
    }
    if (fields.empty()) return list;
    std::size_t position = 1;  // a table with both parts keeps its list under the positions as keys
    // A position overwrites a field of the same name. A list of "x" joined with {"k": 1} becomes
    // {"k": 1, "1": "x"}.
    for (auto& e : list) fields[std::to_string(position++)] = std::move(e);
    return fields;
}

std::size_t getTableLenth(const json::value& table) {
    if (const auto* a = table.if_array()) return a->size();
    if (const auto* o = table.if_object()) return o->size();
    return 0;
}

}  // namespace ost::frame::tableUtils

namespace ost::frame {

void Queue::remove(std::vector<Step>& steps) {
    if (!steps.empty()) steps.erase(steps.begin());
}

void Queue::skip(const Steps& steps) {
    remove(*steps);
    pop(steps);
}

void Queue::pop(const Steps& steps) {
    if (steps->empty()) return;
    auto step = steps->front();  // the step may clear the queue while it runs
    // The weak pointer keeps a stored callback from holding the list alive.
    step([weak = std::weak_ptr(steps)] {
        if (auto alive = weak.lock()) skip(alive);
    });
}

}  // namespace ost::frame
