// What rides on every answer: holdings, red points, wives and main-task progress, and the activity configurations
// that the client acknowledges with its next requests.
#include "session/registries/answerParts.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "session/net/dataNetMod.hpp"

namespace ost::session {

namespace {

RedPoints readRedPoints(const json::value* v) {
    RedPoints out;
    const auto* obj = v ? v->if_object() : nullptr;
    if (!obj) return out;
    for (const auto& kv : *obj) {
        if (kv.key() == "TimeLimit") {
            readJson(kv.value(), out.TimeLimit);
            continue;
        }
        std::int64_t value = 0;
        if (readJson(kv.value(), value)) out.points[std::string(kv.key())] = value;
    }
    return out;
}

bool hasNonEmptyCfgs(const json::object& result) {
    const auto* cfgs = result.if_contains("ActivityCfgsRP");
    return cfgs && cfgs->is_object() && !cfgs->get_object().empty();
}

}  // namespace

void DataNetMod::serverUpToData(const json::object& result) {
    const auto& h = hooks();
    std::optional<std::vector<RemainItem>> items;
    if (const auto* remain = result.if_contains("RemainList")) {
        items.emplace();
        for (auto& item : fromJson<std::vector<RemainItem>>(*remain))
            if (!item.ActivityId) items->push_back(item);
        h.setCurrRewardData(*items);
    }
    const RedPoints points = readRedPoints(result.if_contains("RedPoint"));
    h.refreshRedPoint(points);
    h.check_red_dot(points);
    std::optional<AnswerExtra> extra;
    if (const auto* extraValue = result.if_contains("Extra")) {
        extra = fromJson<AnswerExtra>(*extraValue);
        h.setWivesInfo(extra->beauty);
        if (extra->mainTask) h.checkMainTaskComplete(*extra->mainTask);
        h.setMainTaskServerData(*extra);
    }
    frame::registered<AnswerParts>(client()).handOut(
        {.remain = items ? &*items : nullptr, .redPoints = points, .extra = extra ? &*extra : nullptr});
}

void DataNetMod::addPendingCodes(const json::object& cfgs) {
    for (const auto& kind : cfgs) {
        const auto* entries = kind.value().if_array();
        if (!entries) continue;  // such as the text `UniversalActivityImgUrl`
        for (const auto& entry : *entries) {
            const auto* code = entry.is_object() ? entry.get_object().if_contains("CfgCode") : nullptr;
            if (!code) continue;
            if (std::find(pendingCfgCodes_.begin(), pendingCfgCodes_.end(), *code) == pendingCfgCodes_.end())
                pendingCfgCodes_.push_back(*code);
        }
    }
}

void DataNetMod::handOver(const NetRequestPtr& request, json::value result) {
    const ActionId id = requestActionId(*request);
    const auto* obj = result.if_object();
    if (!obj || !hasNonEmptyCfgs(*obj) || isLoginAction(id)) {
        pendingCfgCodes_.clear();
        request->callBackFunc(result);
        return;
    }
    const json::object cfgs = obj->at("ActivityCfgsRP").get_object();
    if (id == kSettingsRefresh) {
        request->callBackFunc(result);
    } else {
        Callback<> done([request, result] { request->callBackFunc(result); }, owner());
        hooks().settingsCacheStart(cfgs, [done] { done(); });
    }
    addPendingCodes(cfgs);
}

}  // namespace ost::session
