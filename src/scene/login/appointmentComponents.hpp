#pragma once
// The drawing pieces of the pre-registration screen: the title line between two ornaments, the framed input field
// with its placeholder, the reward cell, the popup frame and the success popup.

#include <functional>
#include <string>

#include "modules/economy/itemRecords.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::scene::appointment::myComponent {

inline constexpr const char* kFolder = "assets/unpack/system/appointment/";
inline constexpr const char* kPopupTitle = "温馨提示";
inline constexpr const char* kFollowText = "关注公众号 参与活动";
inline constexpr const char* kAccountLabel = "官方微信公众号：";
inline constexpr const char* kAccountName = "Ostravel";
inline constexpr const char* kQuitLabel = "退出游戏";

struct TitleOptions {
    platform::Ref<platform::Group> parent;
    double diffPosY = 0;
    std::string text;
    double fontSize = 44;
    double scale = 1;
    double left = 114;
};
/// A title line at height `diffPosY`: gradient stroke text centred between two ornaments, each `left` from its edge.
platform::Ref<platform::Group> drawTitle(const TitleOptions& options);

struct InputOptions {
    platform::Ref<platform::Group> parent;
    double posX = 0, posY = 0;  ///< the frame's top-left corner
    std::string inputType;      ///< "number", "email" or "" for plain text
    std::string text;           ///< the placeholder
    double width = 590;
    bool isAsterisk = false;
    std::function<void()> beganListener, endListener;
};
/// A framed one-line input box; its placeholder (and "*") hides while editing and returns when the field is left
/// empty. The box's `inputField` holds the text.
platform::Ref<toolkit::myWidget::InputBox> drawInput(const InputOptions& options);

struct RewardOptions {
    modules::ItemRecord item;
    platform::Ref<platform::Group> parent;
};
/// A reward cell: the cell picture, the item's icon and "name*count" under it.
platform::Ref<platform::Group> drawRewardItem(const RewardOptions& options);

/// A popup frame over a mask that swallows touches; `insertContent` adds to its content group.
class PopBg : public platform::Group {
public:
    explicit PopBg(platform::Stage& stage) : Group(stage) {}
    void insertContent(const platform::Ref<platform::Object>& object);
    platform::Ref<platform::Group> content;
    platform::Ref<platform::Object> closeButton;
};

struct PopBgOptions {
    double height = 0;
    double width = 650;
    platform::Ref<platform::Group> parent;
    bool isClose = false;
    double alpha = 0.6;
    std::function<void()> closeCB;
};
platform::Ref<PopBg> drawPopBg(const PopBgOptions& options);

/// "官方微信公众号：" followed by the account's name in a highlighted colour, the pair centred about x 0 at `y`.
void drawAccountLine(const platform::Ref<platform::Group>& parent, double y, double size);

struct SuccessOptions {
    platform::Ref<platform::Group> parent;
    std::string text;
    double alpha = 0.6;
};
/// The final popup: the text, the official account's QR code and a button that ends the application.
platform::Ref<PopBg> tipPop2(const SuccessOptions& options);

}  // namespace ost::scene::appointment::myComponent
