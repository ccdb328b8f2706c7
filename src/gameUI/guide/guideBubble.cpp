// The bubble of a guide record: its text, plain or rich, on a stretched board, and the illustration beside it.

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/campaign/stageMod.hpp"
#include "platform/display/image.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/lineBalance.hpp"
#include "toolkit/ui/packImg.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"

namespace ost::gameUI::guide {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

// The text is 60 narrower than the bubble, which leaves 30 on either side when both share a
// centre.
constexpr double kTextWidth = 600;
constexpr double kBubbleWidth = 660;
constexpr double kBubbleCornerWidth = 50;
constexpr double kBubbleCornerHeight = 30;
constexpr double kBubblePadding = 40;
constexpr double kRichTextSize = 24;
constexpr int kRichMarkColour = 109;
constexpr std::int64_t kFirstMinister = 1;

constexpr const char* kBubble = "assets/unpack/image9/image35.png";
constexpr const char* kUseButton = "assets/unpack/other/guide/2.png";
constexpr const char* kBattlePicture = "assets/unpack/other/guide/{}.jpg";
constexpr const char* kHeadFrame = "assets/unpack/other/head_bg/head_bg_1.png";
constexpr const char* kEnemyMask = "assets/unpack/other/mask/mask4.png";

// The picture ids that get special treatment; the others are taken as levy cards by
// `addIllustration`.
enum Illustration : std::int64_t { kBattle = 1, kMinisterAttributes = 5, kMinisterSkills = 6, kUsePicture = 7 };

const GuideIllustrations& illustrations() {
    // Stands in when nothing is lent: its members are all empty, so callers need only test the
    // single hook.
    static const GuideIllustrations kNone;
    const auto* lent = ui().client().provided<GuideIllustrations>();
    return lent ? *lent : kNone;
}

Ref<Object> addText(Group& step, const GuideText& txt, Vec2 at) {
    Ref<Object> text;
    // A record with `colors` becomes rich text in the fixed size and colours above; its own `size`
    // and `color` are used only for plain text.
    if (txt.colors) {
        auto rich = toolkit::translate::createReplaceMulText({.text = txt.text,
                                                              .txtWidth = kTextWidth,
                                                              .color = 1,
                                                              .fontSize = kRichTextSize,
                                                              .specialFont = {.color = kRichMarkColour}},
                                                             Parent(step));
        // Anchored at its middle, so the position set below is the centre of the rich text.
        toolkit::common::setAnchor(*rich, 0.5, 0.5, true);
        text = rich;
    } else {
        auto plain = toolkit::common::newText({.parent = Parent(step),
                                               .text = txt.text,
                                               .size = txt.size,
                                               .width = kTextWidth,
                                               .align = platform::TextAlign::Center,
                                               .font = {.bold = true}});
        toolkit::common::setNewFontColorId(*plain, txt.color);
        // Balancing works on a `Text` only; an object of another type is left as it was made.
        if (auto* t = dynamic_cast<platform::Text*>(plain.get())) toolkit::lineBalance::balanceLastLine(*t);
        text = plain;
    }
    text->x = at.x, text->y = at.y;
    return text;
}

// The scripted first battle as the bubble shows it: the picture and a duel header of the two sides.
void addBattle(Group& step, const GuideImg& img, const Object& text) {
    auto picture = frame::reLib().newImage(Parent(step), fmt::format(kBattlePicture, img.id));
    if (!picture) return;
    picture->x = text.x, picture->y = text.y;
    // Half of each height together is the distance between centres at which the picture and the
    // text just touch. With heights 300 and 60 it is 180, so for a text at y 500 "top" puts the
    // picture at 290 and "bottom" at 650; another anchor leaves it at 500.
    const double half = picture->height() / 2 + text.height() / 2;
    if (img.anchor == "top") picture->y = text.y - half - 30;
    if (img.anchor == "bottom") picture->y = text.y + half - 30;
    const double W = ui().SCREEN_W();
    // Lies a whole picture height above the picture's y, not half of it. The upper two rows of the
    // header hang from this value.
    const double top = picture->y - picture->height();
    // One head frame for each side, close to the left and right edges: at a screen width of 640
    // they stand at 75 and 564.
    for (const double x : {75.0, W - 76}) {
        auto frameImg = frame::reLib().newImage(Parent(step), kHeadFrame);
        if (frameImg) frameImg->x = x, frameImg->y = picture->y - 47, frameImg->xScale = frameImg->yScale = 0.85;
    }
    auto own = gameUi::createAvatar(
        {.ctype = "user", .maskId = 2, .maskX = 0, .maskY = -10, .maskScaleX = 0.78, .maskScaleY = 0.8});
    if (own) {
        // The avatar is made without a parent, so it has to be inserted here; coming after the
        // head frames, it is drawn over its own.
        step.insert(own.lock());
        own->x = 75, own->y = picture->y - 47, own->xScale = own->yScale = 0.75;
    }
    // Both the pack image and the picture inside it may be absent; then the header simply has no
    // enemy face.
    if (auto enemy = toolkit::packImg::create(Parent(step), "stage", "enemy_head_1", true); enemy && enemy->picture) {
        auto& face = *enemy->picture;
        face.x = W - 76, face.y = picture->y - 47;
        if (auto mask = frame::reLib().newMask(kEnemyMask)) {
            mask->xScale = 0.78, mask->yScale = 0.8, mask->x = 5, mask->y = -5;
            face.mask = *mask;
        }
    }
    const auto& data = frame::mod<modules::StageMod>().getGuideData();
    // Writes one header entry; without a colour it falls back to colour 1. The player's entries
    // use anchor mode 1 on the left and the enemy's use mode 2, at x values mirrored from the
    // right edge.
    const auto line = [&](const std::string& s, double x, double y, int anchorMode, std::optional<int> colour) {
        toolkit::common::createText(Parent(step), s, x, y, 18, colour ? *colour : 1, anchorMode);
    };
    // These two figures are fixed text, while the names and forces below are read from the
    // modules.
    line("4500000", 136, top - 2, 1, 1010);
    line("3824277", W - 136, top - 2, 2, 1010);
    line(frame::mod<session::RoleMod>().getNickName(), 128, top + 22, 1, std::nullopt);
    line(data.castles[0].name, W - 128, top + 22, 2, std::nullopt);
    line(fmt::format("{}", data.myData.Force), 155, picture->y - 36, 1, std::nullopt);
    line(fmt::format("{}", data.castles[0].Force), W - 155, picture->y - 36, 2, std::nullopt);
    // Must stay last: the heads and header lines were placed from the picture's earlier y, so this
    // lifts the picture alone.
    picture->y -= 44;
}

void addUsePicture(Group& step, double ty) {
    auto picture = frame::reLib().newImage(Parent(step), kUseButton);
    if (!picture) return;
    // Placed from the text's y: for a text at 500 the picture stands at 330 and its label at 332,
    // 104 to the right of the picture's x.
    picture->x = ui().HALF_W(), picture->y = ty - 170;
    auto label =
        toolkit::common::createText(Parent(step), ui().langFile("Public_Use"), picture->x + 104, picture->y + 2, 32);
    // Fits the translated word into a width of 115, since its length differs by language.
    if (auto* t = dynamic_cast<platform::Text*>(label.get()))
        toolkit::common::adaptText({.textObj = t, .size = 32, .width = 115});
}

// The illustration beside the bubble; gives how far the bubble and its text move down for it.
double addIllustration(Group& step, const GuideImg& img, const Object& text) {
    const auto& hooks = illustrations();
    switch (img.id) {
        case kMinisterAttributes:
            if (hooks.createAttrDetailDialog) hooks.createAttrDetailDialog(step, kFirstMinister, 2, text.y + 30);
            return 0;
        case kMinisterSkills:
            if (hooks.createSkillDetailDialog) hooks.createSkillDetailDialog(step, kFirstMinister, text.y);
            // This panel is built around the text's present y, so the bubble and words are then
            // moved 64 down from it.
            return 64;
        case kUsePicture:
            addUsePicture(step, text.y);
            return 0;
        case kBattle:
            addBattle(step, img, text);
            return 0;
        default:
            break;
    }
    if (!hooks.createAssetsGroup) return 0;
    // Picture ids 2, 3 and 4 become the levy card kinds 1, 2 and 3.
    auto panel = hooks.createAssetsGroup(static_cast<int>(img.id - 1));
    if (!panel) return 0;
    step.insert(panel.lock());
    panel->x = text.x, panel->y = text.y;
    // The card takes the text's old place, and the words move past its lower half with 50 more: a
    // card 200 high gives 150.
    return panel->height() / 2 + 50;
}

}  // namespace

// Builds the board, the words and then the illustration, and fits the board's height at the end.
// The record must have a `txt`, which is read without a test.
void addBubble(Group& step, const GuideStep& record) {
    const auto& txt = *record.txt;
    // A coordinate missing from the record falls back to the middle of the screen, separately for
    // x and y.
    const Vec2 at{txt.x.value_or(ui().HALF_W()), txt.y.value_or(ui().HALF_H())};
    auto bubble = gameUi::createNinePatchImgWithType({.imgPath = kBubble,
                                                      .cornerWidth = kBubbleCornerWidth,
                                                      .cornerHeight = kBubbleCornerHeight,
                                                      .width = kBubbleWidth},
                                                     Parent(step));
    bubble->x = at.x, bubble->y = at.y;
    // The board is the game's light one; darkened, it carries the guide's light writing.
    toolkit::common::setFillColor(*bubble, toolkit::Rgb{96, 62, 34});
    // Made after the board so that it is drawn on top of it.
    auto text = addText(step, txt, at);
    if (record.img) {
        const double down = addIllustration(step, *record.img, *text);
        // Both move by the same amount, which keeps the words centred on the board.
        bubble->y += down;
        text->y += down;
        // A pop-up drawn as the illustration brings its own shade: the bubble and its words stay above it.
        bubble->toFront();
        text->toFront();
    }
    // The height is known only once the text exists: words 100 high give a board of 140, that is
    // 20 above and 20 below.
    bubble->resetHeight(text->height() + kBubblePadding);
}

}  // namespace ost::gameUI::guide
