#pragma once
// The limited offers that exchange the ministers of the halo groups 2 and 3 for their group's halo item: the paid
// offer (`PaidMinisterMod`: group 2 for item 533, group 3 for item 534) and the marshal exchange
// (`MarshalMinisterMod`: the ministers of an exchange activity for the item of `CounsellorExchangeItemRequire`).
// Both keep the offer windows, tell whether one runs, light the store's red point, and build the display record of
// a minister, which the minister unlock show draws too.
//
// What callers may rely on:
// - Both start empty on load and on every login; only `updateData` and `updateActivity` fill them.
// - The current paid offer of a type is the one with the earliest start among those that have not ended.
// - The exchange (11908) unlocks its minister through the answer's reward list, before the callback runs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"
#include "modules/court/ministerTables.hpp"
#include "session/net/netServices.hpp"

namespace ost::modules {

/// A paid offer window; the times are date texts of the server's zone.
struct PaidOffer {
    std::int64_t ActivityType = 0;  ///< 3 the group-3 offer, 2 the group-2 offer
    std::string StartTime;
    std::string EndTime;
};
JSON_FIELDS(PaidOffer, ActivityType, StartTime, EndTime)

/// A marshal exchange; the dates are seconds of the server clock.
struct MarshalExchange {
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
    std::vector<std::int64_t> CounsellorIdList;
};
JSON_FIELDS(MarshalExchange, StartDate, EndDate, CounsellorIdList)

/// A book of a minister's display record: the book's row, its level in the minister's record and what it adds.
struct DisplayBook {
    TcTalentRow row;
    std::int64_t lv = 0;
    std::string talentName;
    std::int64_t value = 0;  ///< `StarLevel` x `lv`
};

/// What an offer screen or the unlock show draws of a minister.
struct MinisterDisplay {
    std::int64_t id = 0;
    std::int64_t imgId = 0;
    std::string name;
    std::int64_t counsellorType = 0;
    std::vector<std::string> tDialogue;
    std::string dialogue;  ///< the shortest line (in bytes; the first of equal length)
    std::string totalCapacity;
    std::vector<std::int64_t> tSpeciality;
    std::string specialty;  ///< the flagged attributes' names joined by ", "
    std::vector<DisplayBook> tBook;
    std::optional<bool> isAcquired;  ///< true when unlocked, else absent
    double offsetX = 0, offsetY = 0, offsetScale = 1;
    std::int64_t facing = 1;
};

/// The look of an offer screen.
struct PaidOfferOptions {
    std::string titleImage;
    std::string itemIcon;
    int nameBgColor = 0, itemBgColor = 0, timeBgColor = 0;
    int nameColor = 0, dialogueColor = 0, attributeColor = 0, timeColor = 0;
};

/// An item count against the count that an exchange needs.
struct ItemNeed {
    std::int64_t held = 0;
    std::int64_t need = 0;
};

/// Builds display records of ministers; shared by both offers and the unlock show.
std::vector<MinisterDisplay> buildMinisterDisplays(frame::Client& client, std::optional<std::int64_t> type,
                                                   std::optional<std::int64_t> id);

class PaidMinisterMod : public frame::Module {
public:
    void updateData(const std::vector<PaidOffer>& offers);
    bool isActivity(std::int64_t type);
    std::optional<PaidOfferOptions> getOptions(std::int64_t type) const;
    /// The end of the current offer in seconds; 0 when none runs (callers check `isActivity` first).
    std::int64_t getEndTime(std::int64_t type);
    std::string getDate(std::int64_t type);
    ItemNeed getNum(std::int64_t type) const;
    std::vector<MinisterDisplay> getMinisterData(std::int64_t type, std::optional<std::int64_t> id = {});
    bool isRedPoint(std::int64_t type);
    /// Sends the exchange with the screen's request unchanged: done(the first reward without a minister, if any).
    void action11908(const json::object& request, Callback<const std::optional<session::RemainItem>&> done);

protected:
    void onCreate() override { reset(); }
    void onLogin(frame::Event&) override { reset(); }

private:
    void reset();
    const PaidOffer* current(std::int64_t type);
    std::int64_t toSec(const std::string& text) const;

    std::vector<PaidOffer> type3_, type2_;
};

class MarshalMinisterMod : public frame::Module {
public:
    void updateActivity(const std::vector<MarshalExchange>& list) { list_ = list; }
    bool onActivity();
    const MarshalExchange& getActivityData() const { return current_; }
    ItemNeed getItemNum();
    bool isRedPoint();

protected:
    void onCreate() override { reset(); }
    void onLogin(frame::Event&) override { reset(); }

private:
    void reset();

    std::vector<MarshalExchange> list_;
    MarshalExchange current_;
};

}  // namespace ost::modules
