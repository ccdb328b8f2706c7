#pragma once
// The minister pop-ups. Information: the attribute details, the skill details, the halo details and the speciality
// label. Growth: the peerage pop-up that knights a minister or breaks its level cap, the celebration after it, the
// book upgrade pop-up and the halo break comparison box. And the short-item dialog that these send a player to.
//
// What callers may rely on:
// - Each builder inserts its pop-up where its options say (or returns it for the caller to insert) and returns it.
// - Numbers are read from the live minister record and the design tables each time a pop-up draws; nothing here
//   changes data except through the minister module's actions (10102, 10103, 10104, 10105).
// - A pop-up that is gone when an answer arrives draws nothing; the record is updated all the same.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/display/object.hpp"
#include "scene/ministerScene/haloBreakBox.hpp"

namespace ost::scene::ministerScene::ministerDialog {

// ---- Information pop-ups
struct AttrDetailOptions {
    platform::Ref<platform::Group> parent;
    std::int64_t id = 0;
    int typ = 1;  ///< 1 full size, 2 compact
    double posY = 0;
};
platform::Ref<platform::Group> createAttrDetailDialog(const AttrDetailOptions& options);

struct SkillDetailOptions {
    platform::Ref<platform::Group> parent;
    std::int64_t id = 0;
    double posY = 0;
};
platform::Ref<platform::Group> createSkillDetailDialog(const SkillDetailOptions& options);

struct HaloDetailsOptions {
    std::int64_t ministerId = 0;
    int typ = 1;          ///< the halo's `UpgradeType`
    bool isInfo = false;  ///< the minister's own halo level locks rows and allows the figure switch
};
/// The caller inserts it.
platform::Ref<platform::Group> haloDetailsDialog(const HaloDetailsOptions& options);

/// The speciality label: plain names, or the sentence that the paid and marshal offers show.
std::string getSpecialty(std::int64_t counsellorId, bool plain);

/// The aptitude addition of the attribute details: floor((0.1 (Lv - 1)(Lv + 2) + 10) * aptitude).
std::int64_t aptitudeAddition(std::int64_t level, double aptitude);

// ---- Growth pop-ups
struct PromotKnightOptions {
    platform::Ref<platform::Group> parent;  ///< where short-item dialogs go
    std::int64_t id = 0;
    std::function<void()> callBack;  ///< after a successful promotion
};
/// The peerage or break pop-up; the caller inserts it. Empty when the minister has no next peerage step.
platform::Ref<platform::Group> createPromotKnight(const PromotKnightOptions& options);

struct PromotSuccessOptions {
    platform::Ref<platform::Group> parent;
    std::int64_t id = 0;
};
/// The celebration after a promotion; the caller inserts it.
platform::Ref<platform::Group> createPromotSuccess(const PromotSuccessOptions& options);

struct BookUpGradeOptions {
    std::int64_t id = 0;
    platform::Ref<platform::Group> parent;
    std::int64_t aptiId = 0;  ///< the book
    std::int64_t aptiLv = 1;
    int sort = 1;                           ///< the book's position in the minister's books
    std::function<void(int sort)> itemBtn;  ///< the tile's `updateInfo`
};
/// The caller inserts it.
platform::Ref<platform::Group> createBookUpGrade(const BookUpGradeOptions& options);

struct HaloBreakOptions {
    std::optional<int> attrType;  ///< 5 for a halo that raises all four attributes
    std::int64_t counsellorId = 0;
    std::function<void()> callback;  ///< after a successful halo break
};
/// The halo break comparison box with its break button; `update(next)` refills it and hides it past the last break.
platform::Ref<HaloBreakBox> haloBreakDialog(const HaloBreakOptions& options);

// ---- Short items
struct ShortItemOptions {
    platform::Ref<platform::Group> parent;
    std::int64_t itemId = 0;
    std::function<void()> listener;       ///< once the player holds the item
    std::function<void()> clickListener;  ///< when the player follows one of its ways out
};
/// Says where the item comes from and offers the store; inserted into `parent`.
platform::Ref<platform::Group> showShortItemDialog(const ShortItemOptions& options);

}  // namespace ost::scene::ministerScene::ministerDialog
