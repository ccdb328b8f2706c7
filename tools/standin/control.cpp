/*
 * Holds what a test has set up for coming requests, hands it out as they arrive and, when asked,
 * remembers them. Faults and scripted answers wait in two separate lists until a matching request
 * takes them, while chaos draws its faults request by request and never puts them in a list. One
 * mutex guards all this state, and the getters return copies, so a result stays valid when another
 * thread changes the lists.
 */
#include "standin/control.hpp"

#include <algorithm>

namespace ost::standin {
namespace {

bool matches(const std::string& wanted, const std::string& actual) { return wanted.empty() || wanted == actual; }

// Takes one use of the first entry that matches; used-up entries leave the list.
template <class Entry>
std::optional<Entry> takeFirst(std::vector<Entry>& entries, const std::string& service, const std::string& action) {
    // Entries are tried in the order they were added, and a specific one has no precedence: an
    // earlier entry with an empty action takes a request before a later one that names the action.
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!matches(it->service, service) || !matches(it->action, action)) continue;
        // The copy must come before the erase, which destroys the entry. It carries the count from
        // before this use: with `times` 2 the first call returns 2 and leaves 1, the second
        // returns 1 and removes the entry.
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
    // A count of zero or less is turned away here, because takeFirst counts down after matching
    // and would still give such an entry one use.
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
    chaos_.reset();
}

void TestControl::publishPatches(PatchSet patches) {
    std::lock_guard lock(mutex_);
    patches_ = std::move(patches);
}

std::optional<std::string> TestControl::patchList() {
    std::lock_guard lock(mutex_);
    return patches_ ? std::optional(patches_->list) : std::nullopt;
}

std::optional<std::string> TestControl::patchFile(const std::string& hash) {
    std::lock_guard lock(mutex_);
    if (!patches_) return std::nullopt;
    const auto it = patches_->files.find(hash);
    return it == patches_->files.end() ? std::nullopt : std::optional(it->second);
}

void TestControl::setChaos(std::optional<ChaosOptions> options) {
    std::lock_guard lock(mutex_);
    if (options) {
        chaos_.emplace(*options);
    } else {
        chaos_.reset();
    }
}

bool TestControl::chaosOn() {
    std::lock_guard lock(mutex_);
    return chaos_.has_value();
}

std::optional<Fault> TestControl::chaosFault() {
    std::lock_guard lock(mutex_);
    if (!chaos_) return std::nullopt;
    // One roll decides: with the default 3 and 10 percent, rolls 0 to 2 drop, 3 to 12 delay and 13
    // to 99 pass. chaosCorrupt draws from the same generator, so the order of both calls shapes
    // what a seed produces.
    switch (chaos_->nextRequest()) {
        case ChaosMove::Drop:
            return Fault{.kind = FaultKind::Drop};
        case ChaosMove::Delay:
            return Fault{.kind = FaultKind::Delay, .delayMs = chaos_->options().delayMs};
        case ChaosMove::None:
            break;
    }
    return std::nullopt;
}

void TestControl::chaosCorrupt(json::object& answer) {
    std::lock_guard lock(mutex_);
    if (chaos_) chaos_->maybeCorrupt(answer);
}

void TestControl::recordActions(bool on) {
    std::lock_guard lock(mutex_);
    recording_ = on;
    // Stopping leaves both lists readable; switching on again, even while recording, empties them.
    if (on) actionsSeen_.clear(), requestsSeen_.clear();
}

void TestControl::noteAction(const std::string& action, const json::object& data) {
    std::lock_guard lock(mutex_);
    if (!recording_) return;
    // The two lists grow together under one lock, since requestsOf pairs them by index.
    actionsSeen_.push_back(action);
    requestsSeen_.push_back(data);
}

std::vector<json::object> TestControl::requestsSeen() {
    std::lock_guard lock(mutex_);
    return requestsSeen_;
}

std::vector<json::object> TestControl::requestsOf(std::string_view action) {
    std::lock_guard lock(mutex_);
    std::vector<json::object> out;
    for (std::size_t i = 0; i < actionsSeen_.size() && i < requestsSeen_.size(); ++i)
        if (actionsSeen_[i] == action) out.push_back(requestsSeen_[i]);
    return out;
}

std::vector<std::string> TestControl::actionsSeen() {
    std::lock_guard lock(mutex_);
    return actionsSeen_;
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
            // A negative size becomes 0 before the cast, which would turn -1 into a huge size_t.
            // `times` passes unchanged, and add discards a fault whose count is not positive.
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

struct ChaosSpec {
    // Optional, so that a seed of 0 can be told from an absent one.
    std::optional<std::int64_t> seed;
    int drop = ChaosOptions{}.dropPercent, delay = ChaosOptions{}.delayPercent, corrupt = ChaosOptions{}.corruptPercent,
        delayMs = ChaosOptions{}.delayMs;
};
JSON_FIELDS(ChaosSpec, seed, drop, delay, corrupt, delayMs)

std::optional<ChaosOptions> chaosFromJson(const json::object& spec) {
    const auto read = fromJson<ChaosSpec>(spec);
    if (!read.seed) return std::nullopt;
    // Bounds one percentage, not the sum: with drop 60 and delay 60, nextRequest tests drop first
    // and delay gets the remaining 40. A negative value would turn huge in the unsigned
    // comparisons there.
    const auto percent = [](int p) { return std::clamp(p, 0, 100); };
    return ChaosOptions{.seed = std::uint64_t(*read.seed),
                        .dropPercent = percent(read.drop),
                        .delayPercent = percent(read.delay),
                        .corruptPercent = percent(read.corrupt),
                        .delayMs = std::clamp(read.delayMs, 0, 10000)};
}

}  // namespace ost::standin
