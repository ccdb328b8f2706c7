#include "sdks/sdkRecords.hpp"

namespace ost::sdks {

RouteInfo readRoute(const json::value& v) {
    RouteInfo route;
    const auto* obj = v.if_object();
    if (!obj) return route;
    const auto* root = obj->if_contains("Root");
    if (!root) return route;
    readJson(*root, route.Root);
    if (const auto* o = root->if_object())
        if (const auto* sw = o->if_contains("switch")) readJson(*sw, route.Root.switch_);
    return route;
}

json::value writeRoute(const RouteInfo& route) {
    auto root = toJson(route.Root);
    root.as_object()["switch"] = route.Root.switch_;
    return json::object{{"Root", std::move(root)}};
}

}  // namespace ost::sdks
