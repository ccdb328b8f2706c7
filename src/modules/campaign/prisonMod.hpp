#pragma once
// The prisoners taken in the campaign, whom the player punishes for fame and awards (actions 10501 and 10502).
//
// What callers may rely on:
// - The prisoner list is sorted by prisoner id and replaced whole by each answer; it survives a login until the
//   next 10501.
// - A refused action stores nothing and calls no callback.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

/// A prisoner and how many of him are held.
struct Prisoner {
    std::int64_t id = 0;
    std::int64_t count = 0;
};

class PrisonMod : public frame::Module {
public:
    /// Loads the prisoners (10501).
    void getPrisoners(Callback<> done = {});
    /// Punishes a prisoner, once or in bulk (10502); done(prisoner list, the answer's award list).
    void punishPrisoner(std::int64_t prisonerId, bool many,
                        Callback<const std::vector<Prisoner>&, const std::vector<session::RemainItem>&> done = {});
    /// The position (from 1) of the first prisoner still held; the last position when none is.
    std::int64_t getCurrentPrisoner() const;
    /// True when both the soldiers and the blood are held and 0.
    bool getIsMax() const;
    /// The distinct item ids of a list of {item id, ...} pairs, in order of first appearance.
    static std::vector<std::int64_t> getPunishAward(const std::vector<std::vector<std::int64_t>>& pairs);
    /// The items' names joined by "、"; an item without a configuration is skipped.
    std::string getPunishAwardStr(const std::vector<std::int64_t>& itemIds) const;
    const std::vector<Prisoner>& getPrisonData() const { return prisoners_; }
    std::optional<std::int64_t> getCurrentChapter() const { return chapter_; }
    void setOneKey(bool flag) { oneKey_ = flag; }
    bool getOneKey() const { return oneKey_; }

protected:
    void onLogin(frame::Event&) override { oneKey_ = false; }

private:
    void takePrisoners(const json::value& map);

    std::vector<Prisoner> prisoners_;
    std::optional<std::int64_t> chapter_;
    std::optional<double> soldiers_;
    std::optional<double> blood_;
    bool oneKey_ = false;
};

}  // namespace ost::modules
