#include "standin/control.hpp"

#include <algorithm>

namespace ost::standin {
namespace {

bool matches(const std::string& wanted, const std::string& actual) { return wanted.empty() || wanted == actual; }

// Takes one use of the first entry that matches; used-up entries leave the list.
template <class Entry>
std::optional<Entry> takeFirst(std::vector<Entry>& entries, const std::string& service, const std::string& action) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!matches(it->service, service) || !matches(it->action, action)) continue;
        Entry taken = *it;
        if (--it->times <= 0) entries.erase(it);
        return taken;
    }
    return std::nullopt;
}

}  // namespace

struct FaultSpec {
    std::string service, action, kind;
    int delay = 0, status = 500, times = 1;
    std::int64_t bytes = std::int64_t(16) << 20;
};
JSON_FIELDS(FaultSpec, service, action, kind, delay, status, bytes, times)

constexpr std::pair<std::string_view, FaultKind> kFaultKinds[] = {
    {"delay", FaultKind::Delay},     {"drop", FaultKind::Drop}, {"status", FaultKind::Status},
    {"garbage", FaultKind::Garbage}, {"stat", FaultKind::Stat}, {"oversize", FaultKind::Oversize}};

void TestControl::add(Fault fault) {
    std::lock_guard lock(mutex_);
    if (fault.times > 0) faults_.push_back(std::move(fault));
}

void TestControl::add(ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    if (answer.times > 0) answers_.push_back(std::move(answer));
}

void TestControl::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
    answers_.clear();
}

std::optional<Fault> TestControl::takeFault(const std::string& service, const std::string& action) {
    std::lock_guard lock(mutex_);
    return takeFirst(faults_, service, action);
}

std::optional<json::object> TestControl::takeAnswer(const std::string& service, const std::string& action) {
    std::lock_guard lock(mutex_);
    auto taken = takeFirst(answers_, service, action);
    return taken ? std::optional(taken->answer) : std::nullopt;
}

std::optional<Fault> faultFromJson(const json::object& spec) {
    const auto read = fromJson<FaultSpec>(spec);
    for (const auto& [name, kind] : kFaultKinds) {
        if (name == read.kind) {
            return Fault{.service = read.service,
                         .action = read.action,
                         .kind = kind,
                         .delayMs = read.delay,
                         .status = read.status,
                         .bytes = static_cast<std::size_t>(std::max<std::int64_t>(read.bytes, 0)),
                         .times = read.times};
        }
    }
    return std::nullopt;
}

}  // namespace ost::standin
