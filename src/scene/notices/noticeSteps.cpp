/*
 * Builds the steps that show the notices one after another. A step gets `next` and either calls it
 * at once, when it has nothing to show, or hands it to its dialog as the listener, so that the
 * queue can move on afterwards. The announcement step keeps the raw answer in the notice module;
 * the other three read it from there and go straight on when no record is kept, so it has to run
 * first.
 */
#include "scene/notices/noticeSteps.hpp"

#include "frame/client.hpp"
#include "frame/featureRegistry.hpp"
#include "modules/economy/storeMod.hpp"
#include "scene/notices/inAppNoticeDialog.hpp"
#include "scene/registries/noticeSteps.hpp"
#include "session/account/noticeMod.hpp"
#include "session/login/dataMod.hpp"

namespace ost::scene::placeMap::noticeSteps {

using Next = std::function<void()>;
namespace notice = inAppNoticeDialog;

namespace {

constexpr const char* kShownFlag = "isShowInAppNotice";

session::DataMod& data() { return frame::mod<session::DataMod>(); }

// The pointer leads into the live login data, so a write through it changes that data. It is null
// when RoleData is missing or is not an object.
json::object* roleData() {
    auto* role = data().liveTbData().if_contains("RoleData");
    return role ? role->if_object() : nullptr;
}

// Missing, null and false mean not shown; another value, even 0, means shown.
bool shownThisLogin() {
    const auto* role = roleData();
    const auto* flag = role ? role->if_contains(kShownFlag) : nullptr;
    return flag && !(flag->is_bool() && !flag->as_bool()) && !flag->is_null();
}

void markShown() {
    if (auto* role = roleData()) (*role)[kShownFlag] = true;
}

// Points into what the notice module holds, so a step that waits for an answer copies what it
// needs first, as cashGift does with the parent.
const session::InAppNoticeParams* record() {
    const auto& kept = frame::mod<session::NoticeMod>().getInAppNoticeParams();
    return kept ? &*kept : nullptr;
}

bool present(const json::value& v) { return !v.is_null() && !(v.is_bool() && !v.as_bool()); }

// Differs from present() for empty containers: {} and [] are present but fail here, while 0 passes
// both.
bool nonEmpty(const json::value& v) {
    if (const auto* a = v.if_array()) return !a->empty();
    if (const auto* o = v.if_object()) return !o->empty();
    return present(v);
}

}  // namespace

frame::Queue::Step announcements(platform::Ref<platform::Group> scene) {
    return [scene](Next next) {
        if (shownThisLogin() || !scene) return next();
        // Set before the request goes out, so that a second run during the wait does not ask
        // again.
        markShown();
        frame::mod<session::NoticeMod>().action12701(
            {[scene, next](const json::value& answer) {
                 // The notice service hands on no leftover items.
                 frame::mod<session::NoticeMod>().setInAppNoticeParams(
                     {.parent = scene, .respond = answer, .data = json::array{}, .listener = next});
                 // The record is kept before this check, because the later steps need the answer
                 // even when it has no announcements.
                 auto typed = fromJson<notice::NoticeAnswer>(answer);
                 auto* s = scene.get();
                 if (!typed.Announcements || !s) return next();
                 notice::insertInto(*s, notice::new_({.respond = std::move(typed), .listener = next}));
             },
             scene->owner()});
    };
}

frame::Queue::Step cashGift() {
    return [](Next next) {
        const auto* kept = record();
        auto& store = frame::mod<modules::StoreMod>();
        const bool wanted = data().getTbData<std::int64_t>("ShowCashView") == 1;
        if (!kept || !present(kept->respond) || !wanted || !store.getGiftOpenState().first) return next();
        // Cleared before the fetch: once 1 has become 0, a later run of this step goes straight
        // on.
        data().liveTbData()["ShowCashView"] = 0;
        auto parent = kept->parent;
        store.action11103(
            {[parent, next] { notice::cashGiftDialog({.parent = parent, .listener = next}); }, parent->owner()});
    };
}

frame::Queue::Step unverified() {
    return [](Next next) {
        const auto* kept = record();
        if (!kept || !nonEmpty(kept->respond)) return next();
        notice::unverifiedDialog(
            {.parent = kept->parent, .respond = fromJson<notice::NoticeAnswer>(kept->respond), .listener = next});
    };
}

frame::Queue::Step leftoverItems() {
    return [](Next next) {
        const auto* kept = record();
        auto* parent = kept ? kept->parent.get() : nullptr;
        // The announcement step keeps an empty array as data, and with that record this step goes
        // on at once.
        if (!kept || !parent || !nonEmpty(kept->data)) return next();
        notice::insertInto(
            *parent,
            notice::itemDialog({.data = fromJson<std::vector<notice::LeftoverEntry>>(kept->data), .listener = next}));
    };
}

void addAll(frame::Queue& queue, platform::Ref<platform::Group> scene) {
    queue.add(announcements(scene));
    queue.add(cashGift());
    queue.add(unverified());
    queue.add(leftoverItems());
    frame::registered<NoticeSteps>(*frame::Client::current()).addTo(queue, scene);
}

}  // namespace ost::scene::placeMap::noticeSteps
