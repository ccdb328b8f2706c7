// The account-binding dialog: bind the game account to a platform account, then claim the binding reward.

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/effects/rewardFlights.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/parts/displayParts.hpp"
#include "modules/economy/itemRecords.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shapes.hpp"
#include "scene/account/accountDialog.hpp"
#include "scene/hubRewards/hubRewards.hpp"
#include "session/account/noticeMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::placeMap::bindingDialog {

using gameUI::gameUi::PopupBox;
using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// Positions count from the picture's centre. The texts, the rewards and the action share the
// column at x = 160; the content text, 320 wide, therefore runs from 0 to 320 and stays in the
// right half.
constexpr double kTextX = 160, kTitleY = -200, kContentY = -110, kTextWidth = 320, kRewardsY = 40;
constexpr double kIconScale = 0.5, kIconGap = 87, kBarWidth = 323, kActionY = 190, kCloseX = 300, kCloseY = -250;
constexpr int kPerRow = 4;
constexpr const char* kClose = "assets/unpack/button/combination/close2.png";

session::BindingMod& binding() { return frame::mod<session::BindingMod>(); }

// Kept in the popup's own state, where later presses find it again. `parent` is the caller's
// group, which receives the account dialog and the reward flight; `action` is the part that
// rebuildAction replaces.
struct BindingView {
    Ref<Group> parent, action;
};

// Declared ahead because the two functions refer to each other: a finished claim rebuilds the
// action, and the rebuilt button calls onAction.
void rebuildAction(PopupBox& box);

// The binding state is read at the press, not taken from the label the button was built with: 0
// leads to the account dialog, anything else asks for the award. A button still labelled for
// binding therefore claims once the state has moved to 1.
void onAction(Ref<PopupBox> box) {
    auto* b = box.get();
    if (!b) return;
    const auto parent = b->state<BindingView>().parent;
    if (binding().isBinding() == 0) {
        binding().action16004({[parent] {
                                   auto* p = parent.get();
                                   if (!p) return;
                                   auto dialog = accountDialog::new_();
                                   p->insert(dialog.group.lock());
                               },
                               b->owner()});
        return;
    }
    binding().netAward({[box, parent](const json::value&) {
                            auto* bb = box.get();
                            // Only state 2 counts as a received award. With another state after
                            // the reply there is no flight, and the button and the red point stay
                            // as they are.
                            if (!bb || binding().isBinding() != 2) return;
                            gameUI::effects::show_fly_item({.group = parent});
                            rebuildAction(*bb);
                            toolkit::common::RedBallEvent e;
                            e.key = "binding";
                            e.isShow = false;
                            ui().client().events().dispatchEvent("updateRedBall", e);
                        },
                        b->owner()});
}

// Replaces the whole group instead of altering the button, since from state 2 on a picture and a
// label take the button's place. new_ calls it for the first build, when `action` is still unset,
// and onAction after a claim.
void rebuildAction(PopupBox& box) {
    auto& view = box.state<BindingView>();
    view.action.remove();
    view.action = platform::create<Group>(Parent(box.otherBox));
    view.action->x = kTextX, view.action->y = kActionY;
    const std::int64_t state = binding().isBinding();
    if (state >= 2) {
        frame::newImage(Parent(view.action), "assets/unpack/other/other101.png");
        toolkit::common::newText(
            {.parent = Parent(view.action), .text = ui().langFile("PlaceMap_BindingDialog_Txt_Button_2"), .size = 28});
        return;
    }
    // States below 2 get a button: 0 offers the binding, 1 the claim.
    toolkit::myWidget::newButton({.parent = view.action,
                                  .default_ = state == 0 ? toolkit::myWidget::kBtn43 : toolkit::myWidget::kBtn47,
                                  .text = ui().langFile(state == 0 ? "PlaceMap_BindingDialog_Txt_Button"
                                                                   : "PlaceMap_BindingDialog_Txt_Button_1"),
                                  .onRelease = [box = gameUI::gameUi::selfOf(box)] { onAction(box); }});
}

void addRewards(Group& body) {
    const auto list = frame::mod<session::DataMod>().getEnvCfg<json::value>("Binding").value_or(json::value());
    const auto pairs = modules::readAwardPairs(list);
    // Rounds up: 5 awards give (5 + 3) / 4 = 2 rows, so the bar becomes 2 * 87 + 25 = 199 high.
    const int rows = int((pairs.size() + kPerRow - 1) / kPerRow);
    auto bar = platform::create<platform::Rectangle>(Parent(body), kBarWidth, rows * kIconGap + 25);
    bar->setFillColor({0, 0, 0, 0.35f});
    bar->x = kTextX, bar->y = kRewardsY;
    // Centre of the first icon. A row has one gap fewer than icons, and no row is longer than
    // four: with 5 awards, left = 160 - 3 * 87 / 2 = 29.5 and top = 40 - 87 / 2 = -3.5.
    const double left = kTextX - double(std::min<std::size_t>(pairs.size(), kPerRow) - 1) * kIconGap / 2;
    const double top = kRewardsY - double(rows - 1) * kIconGap / 2;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto icon = gameUI::gameUi::getItemImage(
            {.item = gameUI::gameUi::IconItem::fromAward(pairs[i]), .isShowNum = true, .isShowDetail = true});
        body.insert(icon.lock());
        icon->xScale = icon->yScale = kIconScale;
        // An incomplete last row starts at the left and is not centred: in the same example the
        // fifth award (i = 4) falls in column 0 of row 1, at (29.5, 83.5).
        icon->x = left + double(i % kPerRow) * kIconGap;
        icon->y = top + double(i / kPerRow) * kIconGap;
    }
}

}  // namespace

// The picture is loaded before the box because its size sets both the box and the clip around the
// figure. `callback` may be empty; it runs when the close button is released.
Ref<PopupBox> new_(Group& parent, std::function<void()> callback) {
    auto picture = frame::newImage(Parent(ui().stage()), "assets/unpack/bg/bind/1.png");
    auto box = gameUI::gameUi::createPopupBoxBg(
        {.parent = gameUI::gameUi::selfOf(parent),
         .bottom_bg = {.bgType = 20, .width = picture->width(), .height = picture->height()},
         .btnClose = gameUI::gameUi::BtnClose::none,
         .noCloseBtn = true});
    box->name = kName;
    // onAction takes the caller's group from here, so it has to be set before a button can be
    // pressed.
    box->state<BindingView>().parent = gameUI::gameUi::selfOf(parent);
    auto body = Ref<Group>(box->otherBox);
    body->insert(picture.lock());
    // The figure stands in the picture's left half, cut to its edges.
    auto clip = platform::create<platform::Container>(Parent(body), picture->width(), picture->height());
    auto figure = frame::newImage(Parent(clip), "assets/unpack/character/store/1.png");
    figure->xScale = figure->yScale = 1.1;
    // The height is multiplied by the scale so that the figure's foot meets the picture's lower
    // edge. With a picture 600 high and a figure 500 high, y = 300 - 275 = 25, and the figure
    // reaches from -250 to 300.
    figure->x = -picture->width() / 4, figure->y = picture->height() / 2 - figure->height() * 1.1 / 2;
    toolkit::txtWgt::newStrokeText(
        {.parent = body,
         .text = ui().langFile("PlaceMap_BindingDialog_Txt_Title"),
         .x = kTextX,
         .y = kTitleY,
         .fontSize = toolkit::common::reduceFontSize(
             {.label = ui().langFile("PlaceMap_BindingDialog_Txt_Title"), .size = 36, .limitWidth = 416}),
         .gradientColor1 = 103,
         .gradientColor2 = 104});
    auto content = toolkit::common::newText({.parent = Parent(body),
                                             .text = ui().langFile("PlaceMap_BindingDialog_Txt_Content"),
                                             .size = 26,
                                             .width = kTextWidth,
                                             .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*content, 1);
    content->x = kTextX, content->y = kContentY;
    addRewards(*body);
    rebuildAction(*box);
    // Its own close button, on a plain picture: the dialog does not answer the back key. The caller goes on at
    // once, without waiting for the pop-out.
    toolkit::myWidget::newButton({.parent = body,
                                  .default_ = kClose,
                                  .x = kCloseX,
                                  .y = kCloseY,
                                  .bounds = toolkit::myWidget::Bounds{110, 110},
                                  .onRelease = [box = Ref<PopupBox>(box), callback] {
                                      // The box is tested but the callback does not depend on it:
                                      // the caller is told even if the box has already gone.
                                      if (auto* b = box.get()) b->onClose();
                                      if (callback) callback();
                                  }});
    return box;
}

}  // namespace ost::scene::placeMap::bindingDialog
