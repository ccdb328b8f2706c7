/*
 * Adds answer buttons to certain story dialogues and carries out what the answers lead to.
 * installPromptButtons hangs a function on chosen lines of the story table, and that function puts
 * two buttons on the story layer. An answer then plays another line of the same dialogue, or
 * removes the layer and passes control to a guide or a stored listener. Rating answers that go to
 * the server wait for its reply before the dialogue moves on. The listeners and groups of the
 * running story are shared through the global group.
 */
#include "gameUI/story/promptDialogs.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/story/story.hpp"
#include "modules/court/findMod.hpp"
#include "modules/economy/economyHooks.hpp"
#include "modules/economy/itemRecords.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginMod.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::story {

using platform::Group;
using platform::Ref;
using toolkit::ui;

namespace {

// Entries are counted from 1, as the story player is given them; installPromptButtons subtracts
// one to index the table.
constexpr std::int64_t kRatingEntry = 5, kFeastEntry = 14, kRamadanEntry = 15;
constexpr std::int64_t kAccepted = 3, kDeclined = 4;

frame::Client& client() { return ui().client(); }
frame::GlobalGroup& root() { return client().globalGroup(); }

/// A new group on top of the story layer on screen, which goes with it.
Ref<Group> buttonGroup() {
    auto layer = story().layer();
    return platform::create<Group>(platform::Parent(Ref<Group>(layer)));
}

void twoButtons(const Ref<Group>& group, double y, std::string_view left, std::string_view right,
                std::function<void()> onLeft, std::function<void()> onRight) {
    auto& u = ui();
    // The handler is moved into the button's own closure, because it runs long after twoButtons
    // has returned.
    auto make = [&](std::string_view face, double x, std::string_view key, std::function<void()> fn) {
        toolkit::myWidget::newButton({.parent = group,
                                      .default_ = face,
                                      .x = x,
                                      .y = y,
                                      .text = u.langFile(key),
                                      .fontSize = 30,
                                      .textColor = 1001,
                                      .onRelease = [fn = std::move(fn)] { fn(); }});
    };
    make(toolkit::myWidget::kBtn4, u.HALF_W() - 140, left, std::move(onLeft));
    make(toolkit::myWidget::kBtn2, u.HALF_W() + 140, right, std::move(onRight));
}

void playRating(std::int64_t index, Callback<> listener) {
    story().new_({.dialogConfig = std::string(kOtherInterlude),
                  .configNum = kRatingEntry,
                  .index = index,
                  .listener = std::move(listener)});
}

// Sends the answer; the dialogue goes on only once the server has taken it.
void answerRating(std::int64_t status, std::int64_t index, std::function<void()> after = {}) {
    // storyListener is read when the reply arrives, not when the button is pressed, so the line
    // gets the listener stored at that moment. after runs once that line has been started. The
    // layer's owner is passed along with the callback to tie the reply to the layer.
    auto layer = story().layer();
    client().mod<modules::FindMod>().action10606(status, {[index, after = std::move(after)] {
                                                              playRating(index, root().storyListener);
                                                              if (after) after();
                                                          },
                                                          layer->owner()});
}

void openStorePage() {
    const auto* hooks = client().provided<StoryHooks>();
    const std::string address = client().mod<session::LoginMod>().getData().routeData.Root.updateurl;
    // Without the hook or with an empty address nothing happens.
    if (hooks && hooks->openUrl && !address.empty()) hooks->openUrl(address);
}

void acceptRating() {
    answerRating(kAccepted, 5, [] {
        const auto* hooks = client().provided<modules::EconomyHooks>();
        if (hooks && hooks->createRewardPrompt) hooks->createRewardPrompt([] { openStorePage(); });
    });
}

void rewardRow(const Ref<Group>& group) {
    auto& u = ui();
    const auto pairs = modules::readAwardPairs(
        client().mod<session::DataMod>().getEnvCfg<json::value>("PraiseGuideAward").value_or(json::value()));
    const double gap = 84;
    // Centres the row: three awards start 84 left of the middle and stand at -84, 0 and +84. The
    // empty case is split off because size() - 1 is unsigned and would wrap to a huge number.
    const double left = u.HALF_W() - gap * double(pairs.empty() ? 0 : pairs.size() - 1) / 2;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        auto icon = gameUi::getItemImage(
            {.item = gameUi::IconItem::fromAward(pairs[k]), .isShowNum = true, .isShowDetail = true});
        // A missing icon leaves a gap, since positions go by k and the others do not close up.
        if (!icon) continue;
        group->insert(icon.lock());
        icon->xScale = icon->yScale = 0.45;
        icon->x = left + gap * double(k), icon->y = u.SCREEN_H() - 115;
    }
}

void removeStoryLayer() {
    root().storyGroup.remove();
    root().storyGroup.reset();
    if (auto layer = story().layer()) layer->removeSelf();
    root().isGuiding = false;
}

}  // namespace

void installPromptButtons(std::vector<StoryConfig>& other) {
    auto set = [&](std::int64_t entry, std::size_t line, std::function<void()> fn) {
        if (entry > std::int64_t(other.size()) || line > other[std::size_t(entry - 1)].dialog.size()) return;
        other[std::size_t(entry - 1)].dialog[line - 1].extraFunc = std::move(fn);
    };
    set(kRatingEntry, 1, [] { showPraiseButtons(1); });
    set(kRatingEntry, 3, [] { showPraiseButtons(3); });
    set(kFeastEntry, 1, [] { showFeastButtons(1); });
    set(kRamadanEntry, 1, [] { showRamadanButtons(); });
}

void showPraiseButtons(int step) {
    auto group = buttonGroup();
    const double y = ui().SCREEN_H() - 40;
    if (step == 1) {
        twoButtons(
            group, y, "Public_NotSatisfied", "Public_Satisfied", [] { answerRating(kDeclined, 2); },
            [] { playRating(3, {}); });
        return;
    }
    twoButtons(
        group, y, "PraiseGuide_Btn_Refuse", "PraiseGuide_Btn_Accept", [] { answerRating(kDeclined, 4); },
        [] { acceptRating(); });
    rewardRow(group);
}

void showFeastButtons(int step) {
    (void)step;
    twoButtons(
        buttonGroup(), ui().SCREEN_H() - 60 + ui().client().layout().BOTTOM_MOVE_Y, "FeastGuide_Btn_No",
        "FeastGuide_Btn_Ok",
        [] {
            story().new_({.dialogConfig = std::string(kOtherInterlude),
                          .configNum = kFeastEntry,
                          .index = 2,
                          .listener = root().storyListener});
        },
        [] {
            // The layer goes before the guide starts, as removeStoryLayer also clears isGuiding
            // and would otherwise undo a flag set by the guide.
            removeStoryLayer();
            const auto* hooks = client().provided<StoryHooks>();
            if (hooks && hooks->createGuide) hooks->createGuide("feastGuide", 2);
        });
}

void showRamadanButtons() {
    twoButtons(
        buttonGroup(), ui().SCREEN_H() - 60 + ui().client().layout().BOTTOM_MOVE_Y, "FeastGuide_Btn_No",
        "FeastGuide_Btn_Ok",
        [] {
            removeStoryLayer();
            if (root().storyListener) {
                // The listener is taken out and the stored one cleared before the call. A listener
                // that stores a successor would otherwise have it wiped afterwards, and one that
                // comes back here could run twice.
                auto listener = std::move(root().storyListener);
                root().storyListener = {};
                listener();
            }
            root().guideGroup.remove();
            root().guideGroup.reset();
        },
        [] {
            removeStoryLayer();
            if (root().nextGuideListener) root().nextGuideListener();
        });
}

}  // namespace ost::gameUI::story
