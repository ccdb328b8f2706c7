#pragma once
// The relatives of the reward prompt: the congratulation box with a scrolling grid, the stage award box with two
// titled groups, the popup that lists the awards of a configuration, the one-item ranking banner that zooms in and out,
// and the reward grid prompt and award preview that many screens share.
//
// What callers may rely on:
// - Each box's back-key entry and appearance flashes end with it, however it goes; removed with its parent, a box
//   calls no listener.
// - Award pairs are drawn as the records {ItemId = itemId, Num = num}.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameUI/icons/itemImage.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/economy/itemRecords.hpp"
#include "platform/display/object.hpp"
#include "platform/time/easing.hpp"
#include "toolkit/widgets/codePromptWgt.hpp"

namespace ost::gameUI::gameUi {

struct AwardBoxOptions {
    platform::Ref<platform::Group> parent;        ///< absent: the top of the display
    std::optional<std::vector<IconItem>> tItems;  ///< absent: the current rewards
};
/// The congratulation box: up to four visible rows of six, scrolling to the last rows when there are more.
void showAwardBox(AwardBoxOptions options);

struct StageAwardOptions {
    std::string title = "Public_Congras";   ///< a dictionary key
    std::string title2 = "Public_Rewards";  ///< a dictionary key
    std::string text1, text2, text3;
    std::vector<modules::AwardPair> tAward1, tAward2;
    std::function<void()> closeListener;  ///< after the box is removed
};
platform::Ref<platform::Group> showStageAward(StageAwardOptions options);

struct RewardItemPopupOptions {
    std::vector<modules::AwardPair> data;  ///< required
    platform::Ref<platform::Group> parent;
    std::string boxPath = "assets/unpack/other/award_box/reward_box.png";
    double boxScale = 1;
    std::optional<std::string> text;
    int maxCol = 6;
};
/// With `parent` the popup goes in there; the popup is returned either way.
platform::Ref<PopupBox> showRewardItemPopup(RewardItemPopupOptions options);

struct RankingRewardOptions {
    std::optional<std::vector<IconItem>> item;  ///< absent: the current rewards; only the first is shown (required)
    std::optional<std::string> title;
    std::vector<std::string> text;
    bool isRank = false;
    double width = 748, height = 257;
    double timeShow = 150, showScale = 0.01;
    platform::Easing transType = platform::ease::outBack;
    double timeHide = 150, hideScale = 0.1;
    std::string tagTrans = "rankBoardTransTag_";
};
class RankingReward : public platform::Group {
public:
    explicit RankingReward(platform::Stage& stage) : Group(stage) {}
    platform::Ref<platform::Group> gItem;
    platform::Ref<platform::Object> imgIcon;
    platform::Ref<platform::Text> txtNum;
};
/// The one-item banner; without a record it is empty and closes at once when tapped.
platform::Ref<RankingReward> createRankingReward(RankingRewardOptions options);

}  // namespace ost::gameUI::gameUi

namespace ost::gameUI::rewardUI {

struct NewPromptOptions {
    platform::Ref<platform::Group> parent;
    std::optional<std::vector<gameUi::IconItem>> awardData;  ///< absent: the current rewards
    platform::Ref<platform::Object> gOther;
    std::function<std::int64_t(std::int64_t itemId)> itemImgBgFunc;  ///< the frame of an icon; absent: 1
    std::optional<toolkit::titleWgt::TitleCfg> titleCfg;
    std::optional<std::string> code;  ///< absent: "P101" for up to six records, "P102" for more
    std::string titleStyle = "T6";
    std::string btmStyle = "B3";
    std::function<void()> closeListener;
};
/// The reward grid in a prompt frame; a tap on its dim layer closes it.
platform::Ref<toolkit::codePromptWgt::PromptFrame> newPrompt(NewPromptOptions options);
/// The icon grid of a frame that `newPrompt` made.
platform::Ref<platform::Group>& itemG(toolkit::codePromptWgt::PromptFrame& frame);

struct AwardPreviewOptions {
    platform::Ref<platform::Group> parent;  ///< required
    std::vector<modules::AwardPair> itemList;
    std::string str;
    std::function<void()> closeListener;
};
void showAwardPreview(AwardPreviewOptions options);

}  // namespace ost::gameUI::rewardUI
