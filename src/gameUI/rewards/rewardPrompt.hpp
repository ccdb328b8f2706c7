#pragma once
// The reward prompt: the modal banner in which the rewards of an answer pop in one after another, closed by a tap
// anywhere, the back key or, when asked, a timer.
//
// What callers may rely on:
// - Without `awardData` the prompt shows the item module's current rewards, and prepares that list in place (extra
//   records appended, deleted ids and empty counts dropped), as its other readers then see it.
// - The listener runs once, first, when the prompt closes by tap, back key or timer.
// - The back-key entry, the timer and the appearance flashes end with the prompt however it goes; removed with its
//   parent, it calls no listener.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/icons/itemImage.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "platform/time/scheduler.hpp"

namespace ost::gameUI::gameUi {

struct RewardPromptOptions {
    std::optional<std::vector<IconItem>> awardData;  ///< absent: the current rewards
    std::vector<IconItem> extraItem;                 ///< appended only to a list that is not empty
    std::vector<std::int64_t> deleteList;
    bool isItem = true;  ///< false draws no icons
    std::optional<std::string> titleText;
    std::optional<std::string> description;
    double descriptionFontSize = 28;
    std::optional<std::string> textScore;
    platform::Ref<platform::Object> other_bg;
    double bgHeight = 257;
    double rewardDtY = 0;
    bool isFail = false;
    bool isTimer = false;  ///< closes by itself after `countTime`
    double countTime = 3000;
    std::function<void()> listener;
    std::string rewardBgPath = "assets/unpack/image9/image35.png";
    std::string rewardBoxPath = "assets/unpack/other/award_box/reward_effect.png";
    std::string rewardTitlePath = "assets/unpack/other/other13.png";
};

class RewardPrompt : public platform::Group {
public:
    explicit RewardPrompt(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Text> bottomText;
    /// The icons in list order; filled only in the one-row layout.
    std::vector<platform::Ref<ItemIcon>> item_list;
    platform::TimerHandle closeTimer;
    platform::Ref<platform::Object> banner;
    platform::Ref<platform::Group> icons;  ///< the icon block, owner of the flashes

    void build(RewardPromptOptions options);
    /// Runs the listener and removes the prompt; a second call does nothing.
    void close();

private:
    std::vector<IconItem> prepare();
    void addTop(double top);
    void addIcons(const std::vector<IconItem>& records, double centreY);
    RewardPromptOptions o_;
    Token backEntry_;
    bool closed_ = false;
};

/// The prompt; the caller inserts it into its screen or the root group.
platform::Ref<RewardPrompt> createRewardPrompt(RewardPromptOptions options = {});

}  // namespace ost::gameUI::gameUi
