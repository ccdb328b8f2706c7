#pragma once
// The sort that lists on screen use: stable, so that equal elements keep their order.

#include <algorithm>
#include <utility>
#include <vector>

namespace ost::frame {

/// Sorts in place, keeping equal elements in their order; `before(a, b)` is true when a comes strictly first.
template <class T, class F>
std::vector<T>& sort(std::vector<T>& list, F&& before) {
    if (list.size() > 1) std::stable_sort(list.begin(), list.end(), std::forward<F>(before));
    return list;
}

}  // namespace ost::frame
