/*
 * Lays out one portrait picker in two forms, with the mode flag in the parameters deciding which
 * controls stand under the faces. Parameters arrive first; creation then seeds the random source,
 * picks the starting portrait and builds the picture from back to front, all inside one content
 * group. Figures, heads and highlights lie in parallel lists where portrait n is at index n - 1,
 * and a tap on a head starts a two-step slide that ends by updating the chosen number. That
 * number, with the name field on first creation, is what the confirm and buy buttons pass to the
 * session module.
 */
#include "scene/login/createRoleDialog.hpp"

#include <algorithm>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "frame/screenCatalogue.hpp"
#include "frame/tools/nickname.hpp"
#include "frame/tools/randomName.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/utils/stringUtils.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/icons/itemImageValues.hpp"
#include "gameUI/parts/frames.hpp"
#include "platform/display/shapes.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "session/login/createRoleMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/login/loginHooks.hpp"
#include "session/music/musicMod.hpp"
#include "session/sessionHooks.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::scene {

using platform::Group;
using platform::Object;
using platform::Parent;
using platform::Ref;

namespace {

constexpr const char* kBackground = "assets/unpack/bg/bg256.jpg";
constexpr const char* kPanel = "assets/unpack/image9/image46.jpg";
constexpr const char* kHeadFrame = "assets/unpack/other/head_bg/head_bg_9.png";
constexpr const char* kHeadLight = "assets/unpack/other/head_bg/head_bg_10.png";
constexpr const char* kNameFrame = "assets/unpack/image9/image30.png";
constexpr const char* kRerollButton = "assets/unpack/other/other23.png";
constexpr const char* kConfirmButton = "assets/unpack/button/btn2.png";
constexpr const char* kPanelPattern = "updater/assets/pattern.png";

// The same two `lv` values serve all five portraits, so figures and faces differ only by their
// portrait number.
constexpr std::int64_t kFigureLv = 18, kHeadLv = 17;
// Card mode has no name row, so its panel is 27 lower (385 against 412) and its heads stand 50
// lower (250 against 300).
constexpr double kPanelCardH = 385, kPanelH = 412;
constexpr double kHeadsCardUp = 250, kHeadsUp = 300;
// The `Up` values are heights above the bottom edge, used as `SCREEN_H - value + BOTTOM_MOVE_Y`.
// `kFigureShorter` is taken off the screen height instead: a screen 1334 high leaves 684 for a
// figure.
constexpr double kFigureUp = 380, kFigureShorter = 650;
// The field is 100 narrower than its frame, which leaves 50 free on both sides; the reroll button,
// centred 10 inside the frame's right end, needs that room.
constexpr double kNameBoxUp = 180, kNameW = 480, kNameH = 55, kFieldW = 380, kFieldH = 50;
constexpr double kButtonUp = 60;
// The captions: one over the row of faces, one before the name field, in the panel's light ink.
constexpr double kFacesCaptionAbove = 20, kFacesCaptionSize = 24, kNameLabelGap = 12, kNameLabelSize = 22;
// The widest the name caption may be before its type size is reduced.
constexpr double kNameLabelRoom = 120;
constexpr int kCaptionColour = 1010;
// The name's caption keeps a dark plate under it: lifted with the field for the keyboard, it stands on the green
// court ground, where the light ink alone does not read.
constexpr Color kLabelPlate = Color::rgb255(52, 32, 18, 225);
constexpr double kLabelPlatePadX = 8, kLabelPlatePadY = 4, kLabelPlateRadius = 8;
constexpr double kSlideMargin = 50;
// The card's icon stands this far out at the button's reading start, so that the count beside it stays readable.
constexpr double kCardIconOffset = 80;
const toolkit::Rgb kNotchStrip{16, 17, 19};

// Asked of the current client at each call, so no copy of the layout is held between visits.
const frame::Layout& layout() { return frame::Client::current()->layout(); }
std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

// Moves an object that was made elsewhere into `parent`. An empty parent or object is passed over
// quietly, and the object comes back unchanged, so callers still test it before placing it.
template <class T>
Ref<T> lockInto(const Ref<Group>& parent, const Ref<T>& object) {
    if (parent && object) parent->insert(object.lock());
    return object;
}

// A hairline across the panel, 2 high and 40 narrower than the screen, so it stops 20 short of
// both edges.
Ref<platform::Rectangle> line(const Ref<Group>& parent, double y, double alpha) {
    auto r = platform::create<platform::Rectangle>(Parent(parent), layout().SCREEN_W - 40, 2);
    r->x = layout().HALF_W, r->y = y, r->alpha = alpha;
    r->setFillColor(toolkit::toColor(toolkit::Colour(1009)));
    return r;
}

// A caption in the panel's ink; it steps down in size until it fits `room`.
Ref<platform::Text> caption(const Ref<Group>& parent, std::string_view key, double size, double room) {
    const std::string words = tr(key);
    const double fitted = toolkit::common::reduceFontSize({.label = words, .size = size, .limitWidth = room});
    auto text = toolkit::common::newText({.parent = Parent(parent), .text = words, .size = fitted});
    toolkit::common::setNewFontColorId(*text, toolkit::Colour(kCaptionColour));
    return text;
}

}  // namespace

CreateRoleDialog::CreateRoleDialog() = default;
CreateRoleDialog::~CreateRoleDialog() = default;

// The pointer form of `any_cast` gives null on a type mismatch, so the accepted types can be tried
// in turn without exceptions. Empty parameters mean the defaults, which is first creation with no
// callbacks.
void CreateRoleDialog::takeParams(const std::any& params) {
    if (!params.has_value()) {
        params_ = {};
    } else if (const auto* own = std::any_cast<CreateRoleParams>(&params)) {
        params_ = *own;
    } else if (const auto* road = std::any_cast<session::SceneRequest>(&params)) {
        // The login road's request carries only these two values; `isCard` stays false and
        // `listener` stays empty, so this route leads to first creation.
        params_ = {.isFirstCreateRole = road->isFirstCreateRole, .callLoopFunc15000 = road->callLoopFunc15000};
    } else {
        // A foreign type is refused loudly here, since falling back to defaults would open role
        // creation for a caller who wanted something else.
        throw std::invalid_argument("scene \"" + name() + "\" was given parameters of another type");
    }
}

// The order matters: the seed comes before the first random draw, `content_` before the parts that
// go into it, and `chosen_` before the figures and heads, which read it to decide what is visible.
void CreateRoleDialog::onCreate(Group& view) {
    visit_ = std::make_unique<Lifetime>();
    auto& client = *frame::Client::current();
    const auto& hooks = session::sessionHooks(client);
    // Without a random hook the seed is 1, so the starting portrait is then the same on every
    // visit.
    random_.seed(hooks.random ? hooks.random(1u << 30) : 1);
    // Handles from an earlier visit are dropped first. The lists are filled by appending, so
    // leftovers would shift portrait n away from index n - 1, and a leftover `slideLayer_` would
    // make `choose` ignore taps.
    figures_.clear(), heads_.clear(), highlights_.clear();
    slideLayer_ = {}, input_ = {}, nameBox_ = {}, nameParent_ = {};
    // `shared_from_this` requires that the view is already held by a shared pointer. `root_` is
    // the whole view, which `close` hides and the slide's touch layer covers.
    root_ = Ref<Group>(std::static_pointer_cast<Group>(view.shared_from_this()));
    if (params_.isCard) {
        buildCardBoard();
    } else {
        frame::mod<session::MusicMod>().downloadNewbieVoice();
        content_ = platform::create<Group>(Parent(view));
        // The nearly clear layer is the first child of `content_`, so it lies behind everything
        // built later and leaves the buttons and heads above it reachable.
        toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = Parent(content_)});
    }
    // The remainder is 0 to 4, so the result is 1 to 5; a draw of 13 gives 3 and portrait 4.
    chosen_ = 1 + int(random_() % kPortraits);
    addBackground();
    // Figures go in before the panel, so the panel covers whatever part of them reaches below its
    // top edge; heads follow the panel so that they lie on it.
    addFigures();
    addBottomPanel();
    addHeads();
    if (params_.isCard) {
        addBuyButton();
    } else {
        addNameBox();
        addConfirmButton();
    }
}

// Ending `visit_` releases the tie that the card's pending answer hangs on, as that callback uses
// `this`. Dropping `names_` makes the next visit read the language and the length limit afresh.
void CreateRoleDialog::onDestroy() {
    if (visit_) visit_->end();
    names_.reset();
}

// Card mode lays everything on a board whose back button closes the overlay.
void CreateRoleDialog::buildCardBoard() {
    auto board = gameUI::gameUi::createBoardBg(
        {.title = gameUI::gameUi::BoardTitle{.strs = tr("Login_CreateRoleDialog_Text_ChangeAvatar")},
         .isSource = gameUI::gameUi::IsSource::none,
         .closeListener = [this](const platform::TouchEvent*) { close(); },
         .notAutoDelete = true});
    lockInto(root_, board);
    frame::reverseUI::reverseUI(*board);
    // The content becomes a child of the board, while positions inside it are still reckoned in
    // screen coordinates as in the other mode.
    content_ = platform::create<Group>(Parent(board));
    // `content_` was added after the board's own parts and would cover its top bar. Raising the
    // bar once is enough, because later pieces go inside `content_` and not beside it.
    if (board->gTop) board->gTop->toFront();
}

void CreateRoleDialog::addBackground() {
    auto bg = frame::newImage(Parent(content_), kBackground);
    if (bg) bg->x = layout().HALF_W, bg->y = layout().HALF_H;
}

// All five figures are made up front and only the chosen one is shown, so a change of portrait
// just moves existing objects.
void CreateRoleDialog::addFigures() {
    const auto& l = layout();
    for (int n = 1; n <= kPortraits; ++n) {
        auto figure = gameUI::gameUi::createRoleAndCloth({.lv = kFigureLv,
                                                          .avatar = json::value(n),
                                                          .isSkeleton = true,
                                                          .isCreateRole = true,
                                                          .adaptHeight = l.SCREEN_H - kFigureShorter});
        lockInto(content_, figure);
        if (figure) {
            figure->x = l.HALF_W, figure->y = l.SCREEN_H - kFigureUp + l.BOTTOM_MOVE_Y;
            figure->isVisible = n == chosen_;
        }
        // Pushed even when empty: skipping a failed figure would give every later portrait the
        // wrong index.
        figures_.push_back(figure);
    }
}

// The panel rests on the bottom edge; on notched phones a dark strip fills the gap under it.
void CreateRoleDialog::addBottomPanel() {
    const auto& l = layout();
    const double h = params_.isCard ? kPanelCardH : kPanelH;
    // `BOTTOM_MOVE_Y` is zero or negative where the panel is to be lifted. With a height of 1624
    // and a move of -68, the panel ends at 1556 and the strip fills 1556 to 1624.
    const double bottom = l.SCREEN_H + l.BOTTOM_MOVE_Y;
    if (l.BOTTOM_MOVE_Y < 0) {
        auto strip = platform::create<platform::Rectangle>(Parent(content_), l.SCREEN_W, -l.BOTTOM_MOVE_Y);
        // An `anchorY` of 0 hangs the strip down from `bottom`, while the panel's 1 makes it grow
        // upwards from the same line, so the two meet without a gap.
        strip->anchorY = 0, strip->x = l.HALF_W, strip->y = bottom;
        strip->setFillColor(toolkit::toColor(toolkit::Colour(kNotchStrip)));
    }
    auto panel = frame::reLib().newImageRect(Parent(content_), kPanel, {l.SCREEN_W, h});
    if (panel) panel->anchorY = 1, panel->x = l.HALF_W, panel->y = bottom;
    // A faint band 40 high that sits directly on the panel's top edge and softens the step to the
    // background.
    auto shade = platform::create<platform::Rectangle>(Parent(content_), l.SCREEN_W, 40);
    shade->anchorY = 1, shade->x = l.HALF_W, shade->y = bottom - h, shade->alpha = 0.3;
    shade->setFillColor(toolkit::toColor(toolkit::Colour(1011)));
    line(content_, bottom - h + 10, 0.5);
    line(content_, bottom - 10, 0.5);
    for (int corner = 0; corner < 2; ++corner) {
        auto p = frame::newImage(Parent(content_), kPanelPattern);
        if (!p) continue;
        const double side = corner == 0 ? -1 : 1;
        // Both patterns keep 6 from the side and 16 from the panel's top. A pattern 60 wide has
        // its left copy centred at 36, thus spanning 6 to 66.
        p->x = l.HALF_W + side * (l.HALF_W - p->width() / 2 - 6), p->y = bottom - h + p->height() / 2 + 16;
        // One image serves both corners: the left copy is flipped by the negative scale and the
        // right one stands as drawn.
        p->xScale = side;
    }
}

void CreateRoleDialog::addHeads() {
    const auto& l = layout();
    const double y = l.SCREEN_H - (params_.isCard ? kHeadsCardUp : kHeadsUp) + l.BOTTOM_MOVE_Y;
    double headHeight = 0;
    for (int n = 1; n <= kPortraits; ++n) {
        auto head = platform::create<Group>(Parent(content_));
        // The screen is split into five equal columns with head 3 in the middle. At a width of 750
        // the heads stand at 75, 225, 375, 525 and 675.
        head->x = l.HALF_W + (n - 3) * l.SCREEN_W / kPortraits, head->y = y;
        // The frame's height is kept for placing the caption after the loop; if no frame loads it
        // stays 0 and the caption is measured from the heads' centre line.
        if (auto frameImg = frame::newImage(Parent(head), kHeadFrame)) headHeight = frameImg->height();
        auto face = gameUI::gameUi::createAvatar({.ctype = "user",
                                                  .cid = n,
                                                  .lv = kHeadLv,
                                                  .isCreateRole = true,
                                                  .maskId = 4,
                                                  .maskScaleX = 1.5,
                                                  .maskScaleY = 1.5});
        lockInto(head, face);
        auto light = frame::newImage(Parent(head), kHeadLight);
        if (light) light->isVisible = n == chosen_;
        toolkit::common::touchDelegate(
            {.target = head, .onRelease = [this, n](const platform::TouchEvent&) { choose(n); }});
        heads_.push_back(head);
        // An empty light is stored as well, so that highlight n keeps matching head n.
        highlights_.push_back(light);
    }
    auto facesCaption = caption(content_, "Login_CreateRoleDialog_Text_ChooseFace", kFacesCaptionSize, l.SCREEN_W);
    facesCaption->x = l.HALF_W, facesCaption->y = y - headHeight / 2 - kFacesCaptionAbove;
    // The row of faces keeps its order in every language; only the card's board is mirrored, so outside it the
    // caption turns back from the text's own right-to-left turn.
    if (!frame::reverseUI::mirroredAbove(*facesCaption)) frame::reverseUI::standAsWritten(*facesCaption);
}

// Heads, highlights and figures are asked for by portrait number, starting at 1. A number out of
// range gives an empty reference, as does a slot whose image failed, so callers need one test for
// both.
Ref<Object> CreateRoleDialog::head(int n) const {
    return n >= 1 && n <= int(heads_.size()) ? heads_[n - 1] : Ref<Object>();
}
Ref<Object> CreateRoleDialog::highlight(int n) const {
    return n >= 1 && n <= int(highlights_.size()) ? highlights_[n - 1] : Ref<Object>();
}
Ref<Object> CreateRoleDialog::figure(int n) const {
    return n >= 1 && n <= int(figures_.size()) ? figures_[n - 1] : Ref<Object>();
}

// Taps during a slide are dropped, since `chosen_` still names the old portrait until the slide
// ends. The highlights are set before the check for an unchanged choice, so they always agree with
// the head that was tapped.
void CreateRoleDialog::choose(int n) {
    if (n < 1 || n > kPortraits || sliding()) return;
    for (int i = 1; i <= kPortraits; ++i)
        if (auto h = highlight(i)) h->isVisible = i == n;
    if (n == chosen_) return;
    slideTo(n);
}

// The current figure leaves on the side away from the new head, then the next one slides in from the other side.
void CreateRoleDialog::slideTo(int n) {
    const auto& l = layout();
    auto current = figure(chosen_), next = figure(n);
    // Just the leaving and the arriving figure are shown. The arriving one is moved off screen
    // below, before the slide starts.
    for (int i = 1; i <= kPortraits; ++i)
        if (auto f = figure(i)) f->isVisible = i == n || i == chosen_;
    const bool forward = n > chosen_;
    const double nextHalf = next ? next->width() / 2 : 0, currentHalf = current ? current->width() / 2 : 0;
    // The start lies half a figure plus a margin of 50 beyond the edge. With a screen 750 wide and
    // a figure 300 wide that is 950 when going forward and -200 when going back.
    if (next) next->x = forward ? l.SCREEN_W + nextHalf + kSlideMargin : -nextHalf - kSlideMargin;
    // Covers the whole view while figures move and, being set, is also what makes `sliding()`
    // true. It has to stay until the second step is done.
    slideLayer_ = toolkit::myUi::createMaskLayer({.alpha = 0.01, .parent = Parent(root_)});
    // The second step, kept as a closure so that it starts only once the first has finished; each
    // takes `kSlideMs`. Only at its end does `chosen_` change and the touch layer go.
    auto arrive = [this, n, next]() mutable {
        frame::reLib().to(next, {.x = layout().HALF_W, .time = kSlideMs, .tag = "animations", .onComplete = [this, n] {
                                     chosen_ = n;
                                     slideLayer_.remove();
                                     slideLayer_ = {};
                                 }});
    };
    // Going from 2 to 4 on a screen 750 wide, a figure 300 wide leaves to the left until x is
    // -900, well out of sight. Its x is set anew when it is next picked.
    const double away = forward ? -l.SCREEN_W - currentHalf : l.SCREEN_W + currentHalf;
    frame::reLib().to(current,
                      {.x = away, .time = kSlideMs, .tag = "animations", .onComplete = [current, arrive]() mutable {
                           current->isVisible = false;
                           arrive();
                       }});
}

// The generator is built at the first request and kept for the visit, so rerolls do not set it up
// again.
std::string CreateRoleDialog::randomName() {
    if (!names_) {
        auto& client = *frame::Client::current();
        const auto folder = client.folders().resolve("randomName", platform::BaseDir::Resource);
        const auto longest = frame::mod<session::DataMod>().getEnvCfg<std::int64_t>("MaxNicknameLength");
        frame::RandomNames::Limits limits;
        // Only a positive setting replaces the default limit; a missing one leaves it alone, and a
        // negative one would turn into a huge number when cast to `size_t`.
        if (longest && *longest > 0) limits.MaxNicknameLength = std::size_t(*longest);
        names_ = std::make_unique<frame::RandomNames>(folder.value_or(""), client.langCode(), limits, random_);
    }
    return names_->getName();
}

// Everything here is placed relative to the centre of `nameBox_`, which lets the keyboard lift
// move one group instead of separate parts.
void CreateRoleDialog::addNameBox() {
    const auto& l = layout();
    nameBox_ = platform::create<Group>(Parent(content_));
    nameBox_->x = l.HALF_W, nameBox_->y = l.SCREEN_H - kNameBoxUp + l.BOTTOM_MOVE_Y;
    auto frameImg = toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kNameFrame, .cornerWidth = 20, .cornerHeight = 20, .width = kNameW, .height = kNameH},
        Parent(nameBox_));
    if (frameImg) frameImg->alpha = 0.9;
    nameParent_ = nameBox_;
    // While the name is typed the whole box is lifted, its frame, label and dice with the field, so that nothing
    // stays behind in the panel.
    input_ = toolkit::myWidget::createCommonInputBox(
        {.parent = nameBox_,
         .imgChat = frameImg,
         .movedWindow = nameBox_,
         .isMoved = true,
         .move_y = -l.HALF_H,
         .align = "center",
         .defaultText = randomName(),
         .txtColor = 1001,
         .defaultTxtColor = 1001,
         .isMask = toolkit::myWidget::InputMask::parent,
         .input_width = kFieldW,
         .input_height = kFieldH,
         .expandTouch = true,
         .editListener = [this](const platform::TextInputEvent&) { keepNameInLength(); }});
    // The first random name becomes the text to fall back on, so even the very first keystroke
    // that goes too far has something to return to.
    keptName_ = nameText();
    auto reroll = toolkit::myWidget::newButton(
        {.parent = nameBox_, .default_ = kRerollButton, .x = kNameW / 2 - 10, .onRelease = [this] { rerollName(); }});
    (void)reroll;
    auto label = caption(nameBox_, "Login_CreateRoleDialog_Text_NameLabel", kNameLabelSize, kNameLabelRoom);
    // Anchored at its right end, the label grows away from the field: that end stays at -252 (240
    // for half the frame plus 12), however long the translation is.
    toolkit::common::setAnchor(*label, 1, 0.5);
    label->x = -kNameW / 2 - kNameLabelGap;
    // The plate is sized from the finished label, so it has to be made after it and the label
    // raised above it again. A label 100 wide gets a plate 116 wide, centred at -302.
    auto plate = platform::create<platform::RoundedRect>(Parent(nameBox_), label->width() + 2 * kLabelPlatePadX,
                                                         label->height() + 2 * kLabelPlatePadY, kLabelPlateRadius);
    plate->setFillColor(kLabelPlate);
    plate->x = label->x - label->width() / 2, plate->y = label->y;
    label->toFront();
    frame::reverseUI::reverseUI(*nameBox_, true);
}

std::string CreateRoleDialog::nameText() const {
    if (input_ && input_->inputField) return input_->inputField->text();
    return {};
}

// Writes the name to the visible field, to the text stored with the input's parent and to
// `keptName_`, so the three cannot drift apart. The length is not checked here; callers pass a
// name that already fits.
void CreateRoleDialog::setNameText(const std::string& name) {
    if (input_ && input_->inputField) input_->inputField->setText(name);
    if (nameParent_) toolkit::myWidget::inputParent(*nameParent_).tInputText.text = name;
    keptName_ = name;
}

// Runs on each edit. The width is taken without outer spaces, but the text is kept as typed, so a
// space typed before the next word is not lost.
void CreateRoleDialog::keepNameInLength() {
    auto& names = frame::mod<frame::Nicknames>();
    const auto typed = nameText();
    const auto width = std::int64_t(frame::stringUtils::wlen(frame::stringUtils::removeHeadAndTailSpace(typed)));
    if (width <= names.lengthLimits(frame::kRoleName).first) {
        keptName_ = typed;
        return;
    }
    // The field is restored first, and then the rejected text, not the restored one, goes to the
    // check, which supplies the message. With a limit of 14, an edit that measures 15 brings back
    // the last text that fitted.
    setNameText(keptName_);
    names.checkNickname(typed, frame::kRoleName);
}

void CreateRoleDialog::rerollName() { setNameText(randomName()); }

void CreateRoleDialog::addConfirmButton() {
    const auto& l = layout();
    auto button = toolkit::myWidget::newButton({.parent = content_,
                                                .default_ = kConfirmButton,
                                                .x = l.HALF_W,
                                                .y = l.SCREEN_H - kButtonUp + l.BOTTOM_MOVE_Y,
                                                .spriteType = "btn_blue",
                                                .text = tr("Login_CreateRoleDialog_Txt_TextName_Throne"),
                                                .onRelease = [this] { confirm(); }});
    if (button) frame::reverseUI::reverseUI(*button, true);
}

// Hands over the field's text as it stands, with the portrait and the login road's two values. The
// dialog does not close itself here; what follows is up to `createRole`.
void CreateRoleDialog::confirm() {
    const auto& p = params_;
    frame::mod<session::CreateRoleMod>().createRole(
        nameText(), chosen_,
        {.name = name(), .isFirstCreateRole = p.isFirstCreateRole, .callLoopFunc15000 = p.callLoopFunc15000});
}

// Stands where first creation has its confirm button, and offers one avatar card.
void CreateRoleDialog::addBuyButton() {
    const auto& l = layout();
    auto button = gameUI::gameUi::getBuyBtn({.ItemId = session::CreateRoleMod::kAvatarCard,
                                             .buyNum = "1",
                                             .listener = [this] { buyCard(); },
                                             .addX = -kCardIconOffset,
                                             .insideScale = 0.9});
    lockInto(content_, button);
    if (button) button->x = l.HALF_W, button->y = l.SCREEN_H - kButtonUp + l.BOTTOM_MOVE_Y;
}

// The success callback closes the dialog before it runs the caller's listener, which is copied
// beforehand so that it does not depend on `params_` at that time. The callback is bound to
// `visit_`, because it uses `this` and may be answered late.
void CreateRoleDialog::buyCard() {
    auto listener = params_.listener;
    const auto sent = frame::mod<session::CreateRoleMod>().changeAvatar(
        chosen_, Callback<>(
                     [this, listener] {
                         toolkit::common::prompt(tr("Login_CreateRoleDialog_Prompt_Success"));
                         close();
                         if (listener) listener();
                     },
                     visit_->owner()));
    // Picking the portrait the role already has ends with a different message and closes the
    // dialog too, but the listener does not run.
    if (sent == session::CreateRoleMod::Change::same) {
        toolkit::common::prompt(tr("Login_CreateRoleDialog_Prompt_Fail"));
        close();
    }
}

// Removing the dialog hides the overlay; the scene manager frees the view.
void CreateRoleDialog::close() {
    auto& scenes = frame::reLib();
    if (root_) root_->isVisible = false;
    scenes.hideOverlay();
}

// Scene and catalogue entry share one name. The catalogue's ready-made parameters describe first
// creation, as `isCard` stays false.
void defineCreateRoleDialog(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue) {
    scenes.define<CreateRoleDialog>(CreateRoleDialog::kName);
    catalogue.add<CreateRoleParams>(CreateRoleDialog::kName, frame::ScreenKind::Scene,
                                    [] { return CreateRoleParams{.isFirstCreateRole = true}; });
}

}  // namespace ost::scene
