#pragma once
// Shared operations on lists and JSON tables, and the queue of steps that run one after another (the main hub
// chains its entry popups with it). Copies of typed data are ordinary C++ copies; what is here is what a copy is not.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/json.hpp"

namespace ost::frame::tableUtils {

/// Fills `destination` with what it lacks, recursively; its own values always win. A plain value is taken only where
/// the destination's field is absent, null or false; a table merges into a table, or into an absent field.
json::value& mergeTable(const json::value& source, json::value& destination);

/// A new table from several: list elements appended in order, other fields set (a later table wins).
json::value fCatTab(const std::vector<json::value>& tables);

/// The list in reverse order.
template <class T>
std::vector<T> resTable(std::vector<T> list) {
    std::reverse(list.begin(), list.end());
    return list;
}

template <class K, class V, class C>
std::vector<K> getKey(const std::map<K, V, C>& table) {
    std::vector<K> keys;
    for (const auto& [k, v] : table) keys.push_back(k);
    return keys;
}

/// The values under each key of `keys` in order; keys the table lacks are skipped without a gap.
template <class K, class V, class C>
std::vector<V> getValueWithKey(const std::map<K, V, C>& table, const std::vector<K>& keys) {
    std::vector<V> out;
    for (const auto& k : keys)
        if (auto it = table.find(k); it != table.end()) out.push_back(it->second);
    return out;
}

/// Position (from 1) of the first element equal to `value`, else -1.
template <class T, class U>
std::int64_t checkIsInTable(const std::vector<T>& list, const U& value) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : std::int64_t(it - list.begin()) + 1;
}

template <class T, class F>
auto map(const std::vector<T>& list, F&& fn) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back(fn(e));
    return out;
}

template <class T, class F>
std::vector<T> filter(const std::vector<T>& list, F&& predicate) {
    std::vector<T> out;
    for (const auto& e : list)
        if (predicate(e)) out.push_back(e);
    return out;
}

/// A fold with fn(accumulator, element, position from 1). Without an initial value the first element starts the
/// fold; an empty list then has nothing to give.
template <class T, class A, class F>
A reduce(const std::vector<T>& list, F&& fn, A initial) {
    for (std::size_t i = 0; i < list.size(); ++i) initial = fn(std::move(initial), list[i], std::int64_t(i) + 1);
    return initial;
}
template <class T, class F>
std::optional<T> reduce(const std::vector<T>& list, F&& fn) {
    if (list.empty()) return std::nullopt;
    T acc = list.front();
    for (std::size_t i = 1; i < list.size(); ++i) acc = fn(std::move(acc), list[i], std::int64_t(i) + 1);
    return acc;
}

/// The number of fields of a JSON table (elements of a list); 0 for anything else.
std::size_t getTableLenth(const json::value& table);

}  // namespace ost::frame::tableUtils

namespace ost::frame {

/// Steps that run one after another. A step receives its done callback; calling it removes the finished step and
/// starts the next. Each step must call done exactly once: a second call skips the following step unrun.
class Queue {
public:
    using Step = std::function<void(std::function<void()> done)>;

    Queue() : list_(std::make_shared<std::vector<Step>>()) {}

    void add(Step step) { list_->push_back(std::move(step)); }
    void remove() { remove(*list_); }
    void skip() { skip(list_); }
    void clear() { list_->clear(); }
    /// Starts the first step; it stays first while it runs. Nothing on an empty queue. A done callback that arrives
    /// after the queue is gone does nothing.
    void pop() { pop(list_); }
    std::size_t size() const { return list_->size(); }

private:
    using Steps = std::shared_ptr<std::vector<Step>>;
    static void remove(std::vector<Step>& steps);
    static void skip(const Steps& steps);
    static void pop(const Steps& steps);
    Steps list_;
};

namespace tableUtils {
/// A new empty queue of steps.
inline Queue newQueue() { return Queue{}; }
}  // namespace tableUtils

}  // namespace ost::frame
