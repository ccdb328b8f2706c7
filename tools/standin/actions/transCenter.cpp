// The transaction centre: orders and their confirmation, reached through the gateway's envelope ("trans_center":
// "/order/<app>/<retail>" and "/sync/<app>/<retail>" for the stores, with "/<kind>" after them for the own payments:
// 8 the token payment, 7 MyCard) or directly at the route's transaction address ("order/<app>/<retail>" for the
// channels, with "/<method>" for the own payment page, and "token/<app>/<retail>" for the channels' credentials).
//
// An order becomes known to the order check (11510) once the centre holds it as paid: a token payment, a MyCard
// order and a store order at their confirmation, an order of the payment page when it is made (no provider here
// tells the centre of the payment). A channel's payment is made known by the game's own report after the channel's
// result. The order check then credits it once, whatever is resent.
//
// The QQ platforms' statistics and data reports are plain pages that answer `ret` 0.

#include <string>
#include <vector>

#include "base/numbers.hpp"
#include "standin/actions/economy.hpp"
#include "standin/gateway.hpp"
#include "standin/store.hpp"

namespace ost::standin::actions {
namespace {

constexpr const char* kState = "transCenter";
constexpr std::int64_t kOk = 0, kFailed = 1, kRefused = 2;
constexpr std::string_view kTokenKind = "8", kMyCardKind = "7";

/// The path's parts after the operation: the operation, the application, the retail and the kind ("" when absent).
struct CentrePath {
    std::string operation, app, retail, kind;
};

std::vector<std::string> split(std::string_view text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto at = text.find(by, from);
        const auto end = at == std::string_view::npos ? text.size() : at;
        parts.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

CentrePath centrePath(std::string_view path) {
    const auto parts = split(path, '/');
    for (std::size_t i = parts.size(); i-- > 0;) {
        const auto& p = parts[i];
        if (p != "order" && p != "sync" && p != "token") continue;
        const auto at = [&](std::size_t k) { return i + k < parts.size() ? parts[i + k] : std::string(); };
        return {p, at(1), at(2), at(3)};
    }
    return {};
}

/// The form's fields; "%26" inside a value stands for "&".
std::map<std::string, std::string> formOf(std::string_view body) {
    std::map<std::string, std::string> fields;
    for (const auto& pair : split(body, '&')) {
        const auto eq = pair.find('=');
        if (eq == std::string::npos) continue;
        std::string value;
        for (std::size_t i = eq + 1; i < pair.size(); ++i) {
            if (pair.compare(i, 3, "%26") == 0) {
                value += '&';
                i += 2;
            } else {
                value += pair[i];
            }
        }
        fields[pair.substr(0, eq)] = std::move(value);
    }
    return fields;
}

std::string field(const std::map<std::string, std::string>& form, const std::string& key) {
    const auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

json::object failed(std::int64_t code, std::string msg) { return {{"errCode", code}, {"msg", std::move(msg)}}; }

/// The role that a form names, when the stand-in knows it.
std::optional<std::int64_t> roleNamed(const Call& call, const std::string& roleText) {
    std::int64_t roleId = 0;
    if (!parseInteger(roleText, roleId) || roleId <= 0) return std::nullopt;
    if (!call.store.roleById(roleId)) return std::nullopt;
    return roleId;
}

double amountOf(const std::string& text) {
    double amount = 0;
    return parseNumber(text, amount) ? amount : 0;
}

std::int64_t rowOf(const std::string& text) {
    std::int64_t row = 0;
    return parseInteger(text, row) ? row : 0;
}

std::string newOrderId() { return "TC" + randomHex(8); }

// Token payment: the token of the run, then the confirmation of each payment with the provider's nonce.
json::object tokenOrder() { return {{"errCode", kOk}, {"token", "tok-" + randomHex(8)}}; }

json::object tokenSync(Call& call, const std::map<std::string, std::string>& form) {
    const auto roleId = roleNamed(call, field(form, "roleId"));
    if (!roleId) return failed(kFailed, "unknown role");
    if (field(form, "attach").empty()) return failed(kFailed, "not paid");
    const auto orderId = newOrderId();
    economy::knowOrder(call, *roleId, orderId, rowOf(field(form, "productId")), amountOf(field(form, "amount")));
    return {{"errCode", kOk}, {"orderId", orderId}};
}

// MyCard: the order with its signature, then its confirmation by the signature.
json::object myCardOrder(Call& call, const std::map<std::string, std::string>& form) {
    const auto roleId = roleNamed(call, field(form, "roleId"));
    if (!roleId) return failed(kFailed, "unknown role");
    auto state = call.store.featureState(*roleId, kState).value_or(json::object{});
    const auto orderId = newOrderId();
    const auto sign = randomHex(16);
    state["Orders"].emplace_object()[orderId] =
        json::object{{"sign", sign}, {"productId", field(form, "productId")}, {"amount", field(form, "amount")}};
    call.store.setFeatureState(*roleId, kState, state);
    return {{"errCode", kOk}, {"sign", sign}, {"orderId", orderId}};
}

json::object myCardSync(Call& call, const std::map<std::string, std::string>& form) {
    const auto roleId = roleNamed(call, field(form, "roleId"));
    if (!roleId) return failed(kRefused, "unknown role");
    const auto state = call.store.featureState(*roleId, kState).value_or(json::object{});
    const auto* orders = state.if_contains("Orders");
    if (orders && orders->is_object()) {
        for (const auto& [orderId, order] : orders->get_object()) {
            const auto& o = order.as_object();
            if (o.at("sign").as_string() != field(form, "sign")) continue;
            const std::string id(orderId);
            economy::knowOrder(call, *roleId, id, rowOf(std::string(o.at("productId").as_string())),
                               amountOf(std::string(o.at("amount").as_string())));
            return {{"errCode", kOk}, {"orderId", id}};
        }
    }
    return failed(kRefused, "no such order");
}

// The own payment page: one order a method, the customer info "<server>|<role>|<product>|<app>", the amount in fen.
json::object pageOrder(Call& call, const CentrePath& path, const std::map<std::string, std::string>& form) {
    const auto info = split(field(form, "cusInfo"), '|');
    if (info.size() != 4) return failed(kFailed, "bad customer info");
    const auto roleId = roleNamed(call, info[1]);
    if (!roleId) return failed(kFailed, "unknown role");
    const auto orderId = newOrderId();
    economy::knowOrder(call, *roleId, orderId, rowOf(info[2]), amountOf(field(form, "amount")) / 100);
    return {{"errCode", kOk},        {"payId", rowOf(path.kind)},
            {"orderId", orderId},    {"url", call.baseUrl + "/trans/pay/" + orderId},
            {"timestamp", call.now}, {"sign", randomHex(16)},
            {"nonce", randomHex(8)}, {"prepayId", "wx" + randomHex(8)},
            {"tn", randomHex(10)}};
}

// A store's order: kept with its product and amount until the store's receipt is verified.
json::object storeOrder(Call& call, const std::map<std::string, std::string>& form) {
    const auto roleId = roleNamed(call, field(form, "roleId"));
    if (!roleId) return failed(kFailed, "unknown role");
    auto state = call.store.featureState(*roleId, kState).value_or(json::object{});
    const auto orderId = newOrderId();
    state["StoreOrders"].emplace_object()[orderId] =
        json::object{{"productId", field(form, "productId")}, {"amount", field(form, "amount")}};
    call.store.setFeatureState(*roleId, kState, state);
    return {{"errCode", kOk}, {"orderId", orderId}};
}

// A store's receipt: an order that the centre made is confirmed by it; a store that makes no order (or whose
// form names none) gets one made now, which the game's own report makes known.
json::object storeSync(Call& call, const std::map<std::string, std::string>& form) {
    auto receipt = field(form, "receipt");
    if (receipt.empty()) receipt = field(form, "sign");
    if (receipt.empty()) return failed(kFailed, "no receipt");
    const auto sid = field(form, "sid");
    const auto orderId = field(form, "orderId");
    if (orderId.empty()) return {{"errCode", kOk}, {"orderId", newOrderId()}, {"sid", sid}};
    const auto roleId = roleNamed(call, sid);
    if (!roleId) return failed(kRefused, "unknown role");
    const auto state = call.store.featureState(*roleId, kState).value_or(json::object{});
    const auto* orders = state.if_contains("StoreOrders");
    const auto* order = orders && orders->is_object() ? orders->get_object().if_contains(orderId) : nullptr;
    if (!order || !order->is_object()) return failed(kRefused, "no such order");
    const auto& o = order->get_object();
    economy::knowOrder(call, *roleId, orderId, rowOf(std::string(o.at("productId").as_string())),
                       amountOf(std::string(o.at("amount").as_string())));
    return {{"errCode", kOk}, {"orderId", orderId}, {"sid", sid}};
}

// A channel's order: the fields that the channels' cashiers take. The payment token is that of the QQ platforms.
json::object channelOrder(Call& call) {
    const auto orderId = newOrderId();
    return {{"errCode", kOk},
            {"orderId", orderId},
            {"sign", randomHex(16)},
            {"transid", "T" + randomHex(8)},
            {"orderInfo", json::object{{"orderId", orderId}, {"time", call.now}}},
            {"data", randomHex(12)},
            {"timestamp", call.now},
            {"createTime", call.now},
            {"tokenId", "qq-" + randomHex(8)}};
}

// The channels' credentials: Samsung's sign (1) and its login's check (2), a channel's token (with its uid), and the
// QQ platforms' id and key. The user id of a channel account is derived from the credential, so that the same
// credential logs the same account in.
json::object channelToken(const std::map<std::string, std::string>& form) {
    const auto type = field(form, "typeId");
    if (type == "1") return {{"errCode", kOk}, {"sign", randomHex(16)}};
    const auto token = field(form, "token");
    if (!token.empty()) return {{"errCode", kOk}, {"userId", "ch" + token}, {"adult", 407}};
    const auto uid = field(form, "uid");
    if (uid.empty()) return failed(kFailed, "no credential");
    if (field(form, "key").empty()) return failed(kRefused, "expired");
    return {{"errCode", kOk}, {"isAdult", 1}, {"nickname", "QQ " + uid}, {"pid", field(form, "pid")}};
}

bool direct(const Call& call) { return call.actName.empty(); }

json::object order(Call& call) {
    const auto path = centrePath(call.path);
    const auto form = formOf(call.rawData);
    if (path.kind == kTokenKind) return tokenOrder();
    if (path.kind == kMyCardKind) return myCardOrder(call, form);
    if (!path.kind.empty()) return pageOrder(call, path, form);
    return direct(call) ? channelOrder(call) : storeOrder(call, form);
}

json::object sync(Call& call) {
    const auto path = centrePath(call.path);
    const auto form = formOf(call.rawData);
    if (path.kind == kTokenKind) return tokenSync(call, form);
    if (path.kind == kMyCardKind) return myCardSync(call, form);
    if (!path.kind.empty() || direct(call)) return failed(kFailed, "unknown kind of payment");
    return storeSync(call, form);
}

json::object token(Call& call) { return channelToken(formOf(call.rawData)); }

constexpr std::string_view kReportAnswer = R"({"ret":0,"msg":"ok"})";

}  // namespace

void transCenter(Registry& registry) {
    const std::string service(kTransCenterService);
    registry.service(
        {.name = service,
         .actNames = {"trans_center"},
         .actionOf = [](const Call& call) { return centrePath(call.path).operation; },
         .unknown = [](const std::string& action) { return failed(kFailed, "unknown operation " + action); }});
    registry.action(service, "order", order);
    registry.action(service, "sync", sync);
    registry.action(service, "token", token);
    for (const auto* page :
         {"/qq/stat/report_login.php", "/qq/stat/report_register.php", "/qq/stat/report_recharge.php", "/qq/report/*"})
        registry.page(page, {.contentType = "application/json", .body = std::string(kReportAnswer)});
}

}  // namespace ost::standin::actions
