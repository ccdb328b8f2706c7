#include "gameUI/popups/shortage.hpp"

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/effects/motion.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/icons/buttonImage.hpp"
#include "gameUI/parts/chat.hpp"
#include "gameUI/popups/itemUsePopup.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/itemMod.hpp"
#include "modules/economy/storeMod.hpp"
#include "platform/display/shapes.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Ref;
using toolkit::ui;
namespace myWidget = toolkit::myWidget;

namespace {

constexpr double kStripHeight = 172;
constexpr double kButtonsFrom = 60, kButtonStep = 150;  // from the strip's centre
constexpr double kRingMin = 0.82, kRingStep = 0.003;    // the ring pulses between 0.82 and 1 of its size
constexpr double kLabelBelow = 68, kLabelHalfHeight = 14;
// A button answers over its ring and its label too: a finger on the word under it means the button.
constexpr double kButtonAreaW = 110, kButtonAreaH = 2 * (kLabelBelow + kLabelHalfHeight);
constexpr std::int64_t kGold = 1;

void swallowing(Group& parent, double w, double h, double alpha) {
    auto layer = platform::create<platform::Rectangle>(platform::Parent(parent), w, h);
    layer->alpha = alpha;
    layer->addTouch([](const platform::TouchEvent&) { return true; });
    layer->addTap([](const platform::TapEvent&) { return true; });
}

/// Grows and shrinks the ring a little every frame until it is removed.
void pulse(const Ref<platform::Object>& ring) {
    auto growing = std::make_shared<bool>(false);
    frame::reLib().delayedCall(1,
                               [ring, growing] {
                                   auto* r = ring.get();
                                   if (!r) return;
                                   double s = r->xScale + (*growing ? kRingStep : -kRingStep);
                                   if (s <= kRingMin) s = kRingMin, *growing = true;
                                   if (s >= 1) s = 1, *growing = false;
                                   r->xScale = r->yScale = s;
                               },
                               {.iterations = 0, .owner = ring->owner()});
}

std::vector<ShortResButton> defaultResButtons(ResType type) {
    return {{.text = "HomeScene_ManageAssetsDialog_Title",
             .default_ = std::string("assets/unpack/other/other93.png"),
             .listener = [] { skipScene::show(skipScene::MANAGEASSETS_DIALOG); }},
            {.text = "Public_Item",
             .default_ =
                 [] {
                     // A build whose packs lack the frame shows the button by its circle and label alone.
                     auto packed = toolkit::packImg::create(std::nullopt, "main", "btn18", true);
                     if (packed && packed->index > 0) return Ref<platform::Object>(packed->picture);
                     return Ref<platform::Object>(platform::create<Group>(ui().stage()));
                 },
             .defaultScale = 0.8,
             .listener = [type] { skipScene::show(skipScene::KNAPSACK_SCENE, {.itemTyp = int(type)}); }}};
}

void addWife(Group& strip, double stripLeft) {
    auto wife = draw_wives({.wivesId = 20, .imgScale = 0.5, .isSkeleton = true});
    if (auto obj = wife.lock()) {
        strip.insert(obj);
        obj->x = stripLeft + 110, obj->y = 0;
        if (auto mask = frame::reLib().newMask("assets/unpack/other/mask/mask25.jpg")) obj->mask = *mask;
    }
}

void addResButton(Group& strip, const ShortResButton& entry, int k, const std::function<void()>& close) {
    const double x = kButtonsFrom + (k - 1) * kButtonStep;
    auto circle = frame::reLib().newImage(platform::Parent(strip), "assets/unpack/other/circle/8.png");
    circle->x = x;
    auto ring = frame::reLib().newImage(platform::Parent(strip), "assets/unpack/other/other92.png");
    ring->x = x;
    pulse(ring);
    myWidget::Face face;
    if (const auto* path = std::get_if<std::string>(&entry.default_))
        face = myWidget::Face(*path);
    else
        face = myWidget::Face(std::get<1>(entry.default_)());
    auto button = myWidget::newButton({.parent = Ref<Group>(std::static_pointer_cast<Group>(strip.shared_from_this())),
                                       .default_ = face,
                                       .x = x,
                                       .defaultScale = entry.defaultScale,
                                       .bounds = myWidget::Bounds{kButtonAreaW, kButtonAreaH},
                                       .onRelease = [close, listener = entry.listener] {
                                           close();
                                           if (listener) listener();
                                       }});
    const std::string text = ui().langFile(entry.text);
    const double size = toolkit::common::reduceFontSize({.label = text, .size = 24, .limitWidth = 120, .reduceNum = 1});
    auto label = toolkit::myUi::strokeText(
        {.str = text, .size = size, .gradient = true, .gradientColor1 = 101, .gradientColor2 = 102},
        platform::Parent(strip));
    label->x = x, label->y = kLabelBelow;
}

}  // namespace

std::int64_t resItemId(ResType type) {
    switch (type) {
        case ResType::soldiers:
            return 4;
        case ResType::food:
            return 3;
        default:
            return 2;
    }
}

Ref<Group> showShortResDialog(ShortResOptions o) {
    auto& u = ui();
    auto group = platform::create<Group>(u.stage());
    swallowing(*group, u.SCREEN_W() * 2, u.SCREEN_H() * 2, 0.01);
    const Ref<Group> self = group;
    auto popup =
        createPopupBoxNotCloseBtn({.parent = group,
                                   .popupBg = PopupBg(NinePatchSpec{.imgPath = "assets/unpack/image9/image35.png",
                                                                    .cornerWidth = 20,
                                                                    .cornerHeight = 10,
                                                                    .width = u.SCREEN_W(),
                                                                    .height = kStripHeight}),
                                   .closeListener = [self] { self.remove(); }});
    auto& strip = *popup;
    addWife(strip, -u.HALF_W());
    const auto* cfg = frame::mod<modules::ItemMod>().getItemCfg(resItemId(o.resType));
    auto bubble = createChat(
        {.box = {.imgPath = "assets/unpack/image9/image156.png", .boxWidth = 300, .boxHeight = 60, .cornerWidth = 15},
         .chat = {.chatType = 3},
         .dialogConfig = {.txt =
                              frame::sharpReplace(u.langFile("Ui_GameUi_ShowShortItemDialog_Txt_GoTip"),
                                                  frame::TextArgMap{{"itemName", cfg ? cfg->Name : ""}}, u.langCode()),
                          .txtX = 40,
                          .txtY = 22,
                          .txtColor = 1004,
                          .txtFont = 24},
         .isFade = true});
    strip.insert(bubble.lock());
    bubble->x = -u.HALF_W() + 200, bubble->y = -kStripHeight / 2 - 40;
    // A button removes the strip at once, with its back-key entry, before the jump.
    const auto close = [self] { self.remove(); };
    const auto entries = o.tBtnCfg.value_or(defaultResButtons(o.resType));
    for (std::size_t k = 0; k < entries.size(); ++k) addResButton(strip, entries[k], int(k + 1), close);
    auto hint = frame::reLib().newText({.parent = platform::Parent(strip),
                                        .text = u.langFile("AllianceScene_AllianceJoin_Text_ClickBlank"),
                                        .fontSize = 22,
                                        .align = platform::TextAlign::Center});
    hint->y = kStripHeight / 2 + 30;
    return group;
}

Ref<Group> showShortItemDialog() {
    toolkit::common::prompt(ui().langFile("Public_Item_Insufficient_Tip"));
    return platform::create<Group>(ui().stage());
}

// ---- The gold shortage

namespace {

void openCashGift(const Ref<Group>& parent, std::function<void()> rechargeListener) {
    (void)parent;  // the gift screen is an overlay above the current scene
    // The gift screen takes a jump's parameters; its close listener is the caller's recharge listener.
    frame::reLib().showOverlay("storeScene.cashGift",
                               {.params = skipScene::JumpParams{.callBackFunc = std::move(rechargeListener)}});
}

void addDiamondContent(Group& content, const std::string& text) {
    auto& lib = frame::reLib();
    auto top = lib.newImage(platform::Parent(content), "assets/unpack/other/other34.png");
    top->y = -150;
    auto coins = lib.newImage(platform::Parent(content), "assets/unpack/other/other12.png");
    coins->y = -95;
    auto band = platform::create<platform::Rectangle>(platform::Parent(content), 710, 188);
    toolkit::common::setFillColor(*band, toolkit::Colour(308));
    band->y = 10;
    for (const double y : {-84.0, 104.0}) {
        auto line = lib.newImage(platform::Parent(content), "assets/unpack/other/line/line3.png");
        line->y = y;
    }
    auto message = lib.newText({.parent = platform::Parent(content),
                                .text = text,
                                .width = 560,
                                .fontSize = 28,
                                .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*message, toolkit::Colour(1001));
    message->y = 10;
}

}  // namespace

Ref<Group> diamondConsumptionDialog(DiamondConsumptionOptions o) {
    auto& u = ui();
    auto group = platform::create<Group>(o.parent ? platform::Parent(o.parent) : platform::Parent(u.stage()));
    const Ref<Group> self = group;
    auto content = platform::create<Group>(u.stage());
    auto closeListener = o.closeListener;
    createPopupBoxBgAdd({.parent = group,
                         .bottom_bg = {.width = 720, .height = 360},
                         .other_bg = content,
                         .closeListener =
                             [self, closeListener] {
                                 if (closeListener) closeListener();
                                 self.remove();
                             },
                         .imgType = ImgType::popup});
    addDiamondContent(*content, o.textTip.value_or(u.langFile("CourtScene_CourtInterimAttr_Prompt_Ingots")));
    const bool giftOnSale = frame::mod<modules::StoreMod>().getGiftOpenState().first;
    myWidget::newButton({.parent = content,
                         .default_ = myWidget::kBtn2,
                         .x = giftOnSale ? 150.0 : 0.0,
                         .y = 135,
                         .text = u.langFile("Ui_GameUi_CreateTipPrompt2_Btn_Determine"),
                         .fontSize = 28,
                         .textColor = 1001,
                         .onRelease = [self, closeListener] {
                             self.remove();
                             if (closeListener) closeListener();
                         }});
    if (giftOnSale)
        myWidget::newButton({.parent = content,
                             .default_ = myWidget::kBtn43,
                             .x = -150,
                             .y = 135,
                             .text = u.langFile("Ui_GameUi_DiamondConsumptionDialog_Btn_Cash"),
                             .fontSize = 28,
                             .onRelease = [self, parent = o.parent, recharge = o.rechargeListener] {
                                 auto* dialog = self.get();
                                 if (!dialog) return;
                                 frame::mod<modules::StoreMod>().action11103(Callback<>(
                                     [self, parent, recharge] {
                                         openCashGift(parent, recharge);
                                         self.remove();
                                     },
                                     dialog->owner()));
                             }});
    return group;
}

// ---- The cost prompt

namespace {

std::vector<NinePatchSpec> costFrames() {
    return {{.imgPath = "assets/unpack/image9/image149.png",
             .cornerWidth = 18,
             .cornerHeight = 15,
             .width = 663,
             .height = 240},
            {.imgPath = "assets/unpack/image9/image150.png",
             .cornerWidth = 80,
             .cornerHeight = 80,
             .width = 643,
             .height = 220},
            {.imgPath = "assets/unpack/image9/image151.png",
             .cornerWidth = 90,
             .cornerHeight = 77,
             .width = 673,
             .height = 250}};
}

void pay(const CostTipOptions& o, std::int64_t held) {
    if (held < o.costNum) {
        if (o.costId == kGold)
            diamondConsumptionDialog({.parent = o.parent});
        else
            toolkit::common::prompt(
                o.notEnoughTip.value_or(ui().langFile("Ui_GameUi_createCostTipPrompt_TxtNoEnought")));
        return;
    }
    if (o.costId == kGold)
        confirmWhetherToUse({.costNum = o.costNum,
                             .gParent = o.parent,
                             .strColor = o.strColor.value_or(toolkit::Colour(1001)),
                             .okListener = o.okListener,
                             .cancelListener = o.closeListener});
    else if (o.okListener)
        o.okListener();
}

}  // namespace

Ref<Group> createCostTipPrompt(CostTipOptions o) {
    auto& u = ui();
    auto prompt = platform::create<Group>(o.parent ? platform::Parent(o.parent) : platform::Parent(u.stage()));
    toolkit::myUi::createMaskLayer(
        {.width = u.SCREEN_W() * 2, .height = u.SCREEN_H() * 2, .alpha = 0.7, .parent = platform::Parent(prompt)});
    auto content = platform::create<Group>(platform::Parent(prompt));
    content->x = u.HALF_W(), content->y = u.HALF_H() - 75;
    animations().applyShowPopup({.target = content});
    const auto frames = o.type_data.value_or(costFrames());
    Size outer;
    for (const auto& spec : frames) {
        auto layer = createNinePatchImgWithType(spec, platform::Parent(content));
        outer = layer->size();
    }
    auto message = frame::reLib().newText({.parent = platform::Parent(content),
                                           .text = o.str,
                                           .width = 455,
                                           .fontSize = o.fontSize,
                                           .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*message, toolkit::Colour(4));
    toolkit::common::adaptText({.textObj = message.get(), .size = o.fontSize, .width = 455, .row = 3});
    message->y = -35;
    const Ref<Group> self = prompt;
    auto face = getButtonImage({.action = "close", .color = FaceColor::red, .scale = 0.75});
    const Size faceSize = face->size();
    myWidget::newButton({.parent = content,
                         .default_ = face,
                         .x = outer.width / 2 - faceSize.width / 4,
                         .y = -outer.height / 2 + faceSize.height / 4,
                         .onRelease = [self, cancel = o.cancelListener] {
                             if (cancel) cancel();
                             self.remove();
                         }});
    const std::int64_t held = frame::mod<modules::ItemMod>().getItemCount(o.costId);
    myWidget::ButtonOptions payButton{.parent = content,
                                      .default_ = myWidget::kBtn2,
                                      .width = 225,
                                      .height = 66,
                                      .y = outer.height / 2 - 35,
                                      .fontSize = o.btnFontSize,
                                      .textColor = 1001,
                                      .offsetX = 20,
                                      .onRelease = [self, o, held] {
                                          pay(o, held);
                                          self.remove();
                                      }};
    if (o.costId == kGold)
        payButton.text = formatNumber(o.costNum);
    else
        payButton.ItemId = o.costId, payButton.text = formatNumber(o.costNum), payButton.textColor = 1006;
    auto button = myWidget::newButton(std::move(payButton));
    auto icon = frame::reLib().newImage(platform::Parent(button),
                                        "assets/unpack/icon/props/icon/" + std::to_string(o.costId) + ".png");
    icon->xScale = icon->yScale = 0.4;
    icon->x = -60;
    if (o.isBtnGrey) button->setGray(true), button->setEnabled(false);
    return prompt;
}

}  // namespace ost::gameUI::gameUi
