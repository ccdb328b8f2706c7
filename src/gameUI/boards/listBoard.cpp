#include "gameUI/boards/listBoard.hpp"

#include <algorithm>
#include <cmath>

#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "gameUI/parts/frames.hpp"
#include "gameUI/rewards/rewardPrompt.hpp"
#include "platform/controls/scroll_view.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::gameUi {

using platform::Group;
using platform::Parent;
using platform::Ref;
using toolkit::ui;

namespace {

constexpr const char* kRowPanel = "assets/unpack/image9/listRow.png";
constexpr double kRowPanelHeight = 160, kRowPanelCorner = 15;
constexpr double kTabCentreInStrip = 117, kTabStripHeight = 76;
// A tab's label keeps this far from each side of its tab, clear of the tab's rim.
constexpr double kTabLabelMargin = 9;
constexpr double kIconX = 90, kIconScale = 0.8, kPictureSize = 110;
constexpr double kTextLeft = 170, kTitleTop = 16, kTextTop = 62, kTitleSize = 28, kTextSize = 22;
/// A hero's name under the row's portrait: as wide as the text beside it leaves room, and its sizes.
constexpr double kHeroNameWidth = 2 * (kTextLeft - kIconX - 10), kHeroNameSize = 22, kHeroNameLeast = 17;
constexpr double kHeroNameMargin = 8, kHeroNameGap = 2;
// A row without an icon starts its texts near the panel's edge instead of beside an empty square.
constexpr double kTextLeftWithoutIcon = 40;
// Beside a button, a text wraps 10 or more short of the button's box (its face is 230.4 wide, its middle 115 from
// the row's right end); the one-line title stands above the button's top and may run on over it.
constexpr double kTextWidthWithButton = 268, kTitleWidthWithButton = 300, kTextWidthAlone = 480;
// The awards under the texts stand inside the panel's rim (the panel reaches 80 below the row's middle), each at a
// size whose count reads; many awards stand closer and smaller, so that they keep within the row.
constexpr double kAwardTop = 132, kAwardScale = 0.34, kAwardPitch = 62, kAwardGap = 8, kAwardsEndMargin = 20;
// A board whose rows carry awards under their texts draws taller rows: three lines of text at a readable size, and
// under them each award whole, its count beneath its frame rather than over its picture.
constexpr double kAwardsRowHeight = 250, kAwardsPanelHeight = 240, kStripIconSize = 52, kStripFoot = 8;
constexpr double kStripTextSize = 22, kStripLeastTextSize = 20;
constexpr int kStripTextRows = 3;
// Rows whose texts share one size wrap them onto this many lines before the size goes down.
constexpr int kSharedTextRows = 3;
constexpr double kButtonFromRight = 115, kButtonFontSize = 26, kStateSize = 26;
// A state stands where the button would, within the button's width.
constexpr double kStateWidth = 192;
// Two buttons stand one above the other, each this far from the row's middle.
constexpr double kButtonPairGap = 38;
constexpr double kListGap = 10, kBottomGap = 20, kEmptySize = 30;
// The message of an empty list wraps this far from the screen's edges.
constexpr double kEmptyMargin = 40;
constexpr int kTitleColour = 1004, kTextColour = 22, kStateColour = 1007;

Ref<platform::Text> leftText(Group& parent, const std::string& text, double size, int colour, double x, double y,
                             double width) {
    auto t = toolkit::common::newText({.parent = Parent(parent), .text = text, .size = size, .width = width});
    toolkit::common::setNewFontColorId(*t, colour);
    toolkit::common::setAnchor(*t, 0, 0);
    t->x = x, t->y = y;
    return t;
}

// A hero's name stands under the row's portrait instead of over it, so that the face is seen whole: on one line
// where it reads there at `kHeroNameLeast`, else on two; the portrait shrinks as far as the name needs to end above
// the panel's foot.
void nameUnderPortrait(Group& row, gameUI::gameUi::ItemIcon& icon, const std::string& name, double left,
                       double panelTop, double panelHeight) {
    double size = toolkit::common::reduceFontSize({.label = name, .size = kHeroNameSize, .limitWidth = kHeroNameWidth});
    if (size < kHeroNameLeast)
        size = toolkit::common::reduceFontSize(
            {.label = name, .size = kHeroNameSize, .limitWidth = kHeroNameWidth, .limitRow = 2, .reduceNum = 1});
    auto text = toolkit::common::newText({.parent = Parent(row),
                                          .text = name,
                                          .size = size,
                                          .width = kHeroNameWidth,
                                          .align = platform::TextAlign::Center});
    toolkit::common::setNewFontColorId(*text, kTitleColour);
    toolkit::common::setAnchor(*text, 0.5, 1);
    const double foot = panelTop + panelHeight - kHeroNameMargin;
    const double room = foot - text->height() - kHeroNameGap - (panelTop + kHeroNameMargin);
    const double scale = std::min(icon.yScale, room / gameUI::gameUi::ItemIcon::kFrameSize);
    icon.xScale = icon.yScale = scale;
    icon.y = panelTop + kHeroNameMargin + scale * gameUI::gameUi::ItemIcon::kFrameSize / 2;
    text->x = left + kIconX, text->y = foot;
}

}  // namespace

Ref<ListBoard> newListBoard(ListBoardOptions options) {
    auto board = platform::create<ListBoard>(ui().stage());
    board->build(std::move(options));
    return board;
}

void insertListBoard(Group& parent, const Ref<ListBoard>& board) {
    auto* b = board.get();
    if (!b) return;
    double scale = 1;
    for (const Group* g = &parent; g; g = g->parent()) scale *= g->xScale;
    if (scale < 0 && b->xScale < 0) {
        b->xScale = -b->xScale;
        b->x = 0;
    }
    parent.insert(board.lock());
}

double ListBoard::contentTop() const { return listTop_; }

Ref<ListBoard> ListBoard::self() { return Ref<ListBoard>(std::static_pointer_cast<ListBoard>(shared_from_this())); }

Callback<> ListBoard::refresher() {
    return {[board = self()] {
                if (auto* b = board.get()) b->refresh();
            },
            owner()};
}

void ListBoard::showClaimed() {
    insert(createRewardPrompt({}).lock());
    refresh();
}

Ref<platform::Text> ListBoard::addHeaderLine(platform::Group& header, const std::string& text, double y, double size,
                                             int colour) {
    return toolkit::common::createText(platform::Parent(header), text, toolkit::ui().HALF_W(), y, size, colour);
}

void ListBoard::build(ListBoardOptions options) {
    o_ = std::move(options);
    name = "listBoard";
    board = createBoardBg({.title = BoardTitle{.strs = o_.title},
                           .group = Ref<Group>(self()),
                           .isShadow = true,
                           .isTabBg = !o_.tabs.empty(),
                           // The board is built inside this group: the back button takes the whole group away.
                           .closeListener = [owner = self()](const platform::TouchEvent*) { owner.remove(); },
                           .notAutoDelete = true});
    if (o_.onClose) onFinalize([close = o_.onClose] { close(); });
    const double stripTop = board->gTop ? board->gTop->y : 0;
    double top = stripTop + (board->gTop ? board->gTop->height() : 0);
    if (!o_.tabs.empty()) {
        const double tabWidth = std::min(182.0, (ui().SCREEN_W() - 40) / double(o_.tabs.size()));
        tabBar = toolkit::myWidget::newTab({.parent = Ref<Group>(self()),
                                            .y = stripTop + kTabCentreInStrip,
                                            .labels = o_.tabs,
                                            .tabWidth = tabWidth,
                                            .selectFunc = [this](int i) { selectTab(i); }});
        fitTabLabels(tabWidth);
        top = std::max(top, stripTop + kTabCentreInStrip + kTabStripHeight / 2);
    }
    header = platform::create<Group>(Parent(*this));
    header->y = top;
    headerTop_ = top;
    listTop_ = top + (o_.headerHeightOf ? o_.headerHeightOf(tab_) : o_.headerHeight) + kListGap;
    emptyMessage = toolkit::common::newText({.parent = Parent(*this),
                                             .text = o_.emptyText,
                                             .size = kEmptySize,
                                             .width = ui().SCREEN_W() - 2 * kEmptyMargin,
                                             .align = platform::TextAlign::Center});
    emptyMessage->x = ui().HALF_W(), emptyMessage->y = (listTop_ + ui().SCREEN_H()) / 2;
    toolkit::common::setNewFontColorId(*emptyMessage, 1010);
    tab_ = o_.tabs.empty() || o_.tabIndex < 1 || o_.tabIndex > int(o_.tabs.size()) ? 1 : o_.tabIndex;
    if (tabBar) tabBar->selectIndex(tab_);
    refresh();
    frame::reverseUI::reverseUI(*this);
}

void ListBoard::fitTabLabels(double tabWidth) {
    // The bar fits its labels to the tab's width less 8, which leaves a long label on the rim of a narrow tab: the
    // labels shrink together until the widest clears the rims.
    const double room = tabWidth - 2 * kTabLabelMargin;
    double size = tabBar->getLabelSize();
    for (const auto& tab : tabBar->itemArr)
        if (auto label = tab.txt_label.as<platform::Text>(); label && label->width() > room)
            size = std::min(size, label->fontSize() * room / label->width());
    if (size < tabBar->getLabelSize()) tabBar->setLabelSize(std::floor(size));
}

void ListBoard::selectTab(int index) {
    const int chosen = index < 1 || index > std::max<int>(1, int(o_.tabs.size())) ? 1 : index;
    // A tab chosen by the screen goes through the bar, so that it shows as chosen and the others take taps; the
    // bar's own choice comes back here.
    if (tabBar && !selecting_) {
        selecting_ = true;
        tabBar->selectIndex(chosen);
        selecting_ = false;
        return;
    }
    tab_ = chosen;
    reload(false);  // another tab's list starts at its top
}

void ListBoard::refresh() { reload(true); }

void ListBoard::reload(bool keepPosition) {
    rows_ = o_.rows ? o_.rows(*this, tab_) : std::vector<ListRow>{};
    if (header) {
        toolkit::common::cleanGroups(Ref<platform::Object>(header), 0);
        if (o_.header) o_.header(*this, *header, tab_);
    }
    redraw(keepPosition);
}

void ListBoard::redraw(bool keepPosition) {
    const int total = int(rows_.size());
    if (emptyMessage) emptyMessage->isVisible = total == 0;
    double height = kRowHeight;
    if (o_.tallAwardRows)
        for (const auto& r : rows_) height = std::max(height, listRowHeight(r));
    // Rows of another height need a list of their own.
    if (o_.oneTextSize) shareTextSize();
    if (list && height != rowHeight_) list.remove(), list = {};
    rowHeight_ = height;
    // A tab with a header of its own height starts its list where that header ends.
    if (o_.headerHeightOf) {
        const double top = headerTop_ + o_.headerHeightOf(tab_) + kListGap;
        if (list && top != listTop_) list.remove(), list = {};
        listTop_ = top;
    }
    if (list) {
        list->reDrawList(total, keepPosition);
        return;
    }
    list = toolkit::myWidget::drawScrollList(
        {.top = listTop_,
         .left = 0,
         .width = ui().SCREEN_W(),
         .height = std::max(rowHeight_, ui().SCREEN_H() - listTop_ - kBottomGap - o_.footHeight),
         .totalMember = total,
         .drawViewG = [this](int position, platform::ScrollView& view,
                             std::optional<int>) { return buildRow(position, view); },
         .rowHeight = rowHeight_,
         .addY = 0,
         .backgroundColor = {0, 0, 0, 0},
         .rightPadding = 0});
    insert(list.lock());
}

void ListBoard::shareTextSize() {
    std::optional<double> shared;
    for (const auto& r : rows_)
        if (r.awards.empty() && !r.text.empty())
            shared = std::min(shared.value_or(kTextSize), listRowSharedTextSize(r));
    for (auto& r : rows_)
        if (r.awards.empty()) r.textSize = shared;
}

Ref<platform::Object> ListBoard::buildRow(int position, platform::ScrollView& view) {
    if (position < 1 || position > int(rows_.size())) return platform::create<Group>(Parent(ui().stage()));
    return newListRow(rows_[std::size_t(position - 1)], view, rowHeight_);
}

namespace {

/// Whether the row's title may run on over its button's column: a single button (or a state) stands at the row's
/// middle, below the title's line, unless the awards under the texts reach under it and lift it.
bool titleClearOfButtons(const ListRow& data, double inset) {
    if (!data.button2Text.empty()) return false;
    if (data.awards.empty()) return true;
    const double room = ListBoard::kRowWidth - inset - kAwardsEndMargin;
    const double pitch = std::min(kAwardPitch, room / double(data.awards.size()));
    return inset + pitch * double(data.awards.size()) <= ListBoard::kRowWidth - 2 * kButtonFromRight;
}

/// The width that the row's text wraps at: beside a button or a state it keeps clear of them.
double textWidth(const ListRow& data) {
    const bool side = !data.buttonText.empty() || !data.state.empty();
    const double inset = data.item || !data.picture.empty() || data.face ? kTextLeft : kTextLeftWithoutIcon;
    return (side ? kTextWidthWithButton : kTextWidthAlone) + (kTextLeft - inset);
}

/// The row's texts and its awards; returns the awards' icons.
std::vector<Ref<ItemIcon>> addRowText(Group& row, const ListRow& data, double left, double rowHeight) {
    std::vector<Ref<ItemIcon>> icons;
    const bool side = !data.buttonText.empty() || !data.state.empty();
    const double inset = data.item || !data.picture.empty() || data.face ? kTextLeft : kTextLeftWithoutIcon;
    const double width = textWidth(data);
    const double titleWidth =
        (side && !titleClearOfButtons(data, inset) ? kTitleWidthWithButton : kTextWidthAlone) + (kTextLeft - inset);
    const double titleSize = toolkit::common::reduceFontSize(
        {.label = data.title, .size = kTitleSize, .limitWidth = titleWidth, .limitRow = 1, .reduceNum = 2});
    leftText(row, data.title, titleSize, kTitleColour, left + inset, kTitleTop, 0);
    const double textTop = data.awards.empty() ? kTextTop : kTextTop - 6;
    const double room = ListBoard::kRowWidth - inset - kAwardsEndMargin;
    const double pitch = data.awards.empty() ? kAwardPitch : std::min(kAwardPitch, room / double(data.awards.size()));
    const bool tall = rowHeight >= kAwardsRowHeight;
    const double scale = tall ? std::min(kStripIconSize, pitch - kAwardGap) / ItemIcon::kFrameSize
                              : std::min(kAwardScale, (pitch - kAwardGap) / ItemIcon::kFrameSize);
    const double panelBottom = rowHeight / 2 + (tall ? kAwardsPanelHeight : kRowPanelHeight) / 2;
    double x = left + inset + pitch / 2, awardsTop = tall ? panelBottom : kRowPanelHeight;
    for (const auto& award : data.awards) {
        auto icon = getItemImage({.item = award, .isShowNum = true, .isShowDetail = true});
        row.insert(icon.lock());
        icon->showHeroNameAlone();
        icon->x = x, icon->y = kAwardTop;
        if (tall) {
            // The count's plate ends a little above the panel's foot.
            icon->y = panelBottom - kStripFoot - icon->scaleWithCountBelow(scale, pitch - kAwardGap / 2);
            awardsTop = std::min(awardsTop, icon->y - scale * ItemIcon::kFrameSize / 2);
        } else {
            icon->scaleKeepingCountReadable(scale);
            awardsTop = std::min(awardsTop, icon->contentBounds().yMin - row.contentBounds().yMin);
        }
        icons.push_back(icon);
        x += pitch;
    }
    // Two rows at most; over award icons, only as high as the room above them (a script with taller lines shrinks).
    toolkit::common::ReduceFontSizeOptions fit{.label = data.text, .size = kTextSize, .limitWidth = width};
    if (data.awards.empty())
        fit.limitRow = 2;
    else if (tall)
        fit.size = kStripTextSize, fit.minSize = kStripLeastTextSize, fit.limitRow = kStripTextRows,
        fit.limitHeight = awardsTop - textTop, fit.deviation = 0.5;
    else
        fit.limitHeight = awardsTop - textTop, fit.deviation = 0.5;
    const double size = data.textSize && data.awards.empty() ? *data.textSize : toolkit::common::reduceFontSize(fit);
    leftText(row, data.text, size, kTextColour, left + inset, textTop, width);
    return icons;
}

Ref<platform::Object> addButton(Group& row, const std::string& text, const std::function<void()>& action, double y,
                                bool gray, platform::ScrollView& view) {
    const double right = (ui().SCREEN_W() + ListBoard::kRowWidth) / 2;
    auto button =
        toolkit::myWidget::newButton({.parent = Ref<Group>(std::static_pointer_cast<Group>(row.shared_from_this())),
                                      .default_ = toolkit::myWidget::Face(toolkit::myWidget::kBtn2),
                                      .x = right - kButtonFromRight,
                                      .y = y,
                                      .text = text,
                                      .fontSize = kButtonFontSize,
                                      .onRelease =
                                          [action] {
                                              if (action) action();
                                          },
                                      .view = Ref<platform::Object>(view.shared_from_this())});
    if (auto* b = button.get(); b && gray) b->setGray(true);  // a pressed grey button stays grey
    return button;
}

/// A single button stands clear above the awards that run on under it (a long list of awards reaches that far).
void liftClearOfAwards(platform::Object& button, const std::vector<Ref<ItemIcon>>& icons) {
    const Rect b = button.contentBounds();
    double lift = 0;
    for (const auto& icon : icons) {
        const Rect a = icon->contentBounds();
        if (a.xMax <= b.xMin || a.xMin >= b.xMax || a.yMin >= b.yMax || a.yMax <= b.yMin) continue;
        lift = std::max(lift, b.yMax - a.yMin + kAwardGap / 2);
    }
    button.y -= lift;  // the row is built unscaled, so its units are the content's
}

void addRowButtons(Group& row, const ListRow& data, platform::ScrollView& view, const std::vector<Ref<ItemIcon>>& icons,
                   double rowHeight) {
    const double right = (ui().SCREEN_W() + ListBoard::kRowWidth) / 2;
    if (data.buttonText.empty()) {
        if (!data.state.empty()) {
            auto state = toolkit::common::createText(Parent(row), data.state, right - kButtonFromRight, rowHeight / 2,
                                                     kStateSize, kStateColour);
            if (state) toolkit::common::setTextSize(*state, kStateWidth);
        }
        return;
    }
    const bool two = !data.button2Text.empty();
    const double middle = rowHeight / 2;
    auto first =
        addButton(row, data.buttonText, data.onButton, two ? middle - kButtonPairGap : middle, data.buttonGray, view);
    if (!two && first) liftClearOfAwards(*first, icons);
    if (two) addButton(row, data.button2Text, data.onButton2, middle + kButtonPairGap, false, view);
}

}  // namespace

namespace {

// A row of awards without an icon of its own shows its first award as the icon, at a size that reads what it is and
// how many; the rest stand under the texts. Under the texts alone each was a speck.
ListRow withFirstAwardAsIcon(const ListRow& given) {
    if (given.item || !given.picture.empty() || given.face || given.awards.empty()) return given;
    ListRow row = given;
    row.item = row.awards.front();
    row.awards.erase(row.awards.begin());
    return row;
}

}  // namespace

double listRowHeight(const ListRow& given) {
    return withFirstAwardAsIcon(given).awards.empty() ? ListBoard::kRowHeight : kAwardsRowHeight;
}

double listRowSharedTextSize(const ListRow& data) {
    return toolkit::common::reduceFontSize(
        {.label = data.text, .size = kTextSize, .limitWidth = textWidth(data), .limitRow = kSharedTextRows});
}

Ref<platform::Object> newListRow(const ListRow& given, platform::ScrollView& view, double rowHeight) {
    const ListRow data = withFirstAwardAsIcon(given);
    const bool tall = rowHeight >= kAwardsRowHeight;
    auto row = platform::create<Group>(Parent(ui().stage()));
    const double left = (ui().SCREEN_W() - ListBoard::kRowWidth) / 2;
    auto panel = createNinePatchImgWithType({.imgPath = kRowPanel,
                                             .cornerWidth = kRowPanelCorner,
                                             .cornerHeight = kRowPanelCorner,
                                             .width = ListBoard::kRowWidth,
                                             .height = tall ? kAwardsPanelHeight : kRowPanelHeight},
                                            Parent(row));
    panel->x = left + ListBoard::kRowWidth / 2, panel->y = rowHeight / 2;
    Ref<platform::Object> face;
    if (data.item) {
        auto icon = getItemImage({.item = *data.item, .isShowNum = true, .isShowDetail = !data.onPicture});
        row->insert(icon.lock());
        icon->showHeroNameAlone();
        icon->xScale = icon->yScale = kIconScale;
        icon->x = left + kIconX, icon->y = rowHeight / 2;
        if (const auto name = icon->takeHeroName(); !name.empty())
            nameUnderPortrait(*row, *icon, name, left,
                              rowHeight / 2 - (tall ? kAwardsPanelHeight : kRowPanelHeight) / 2,
                              tall ? kAwardsPanelHeight : kRowPanelHeight);
        face = icon;
    } else if (!data.picture.empty()) {
        auto picture = frame::reLib().newImageRect(Parent(row), data.picture, {kPictureSize, kPictureSize});
        picture->x = left + kIconX, picture->y = rowHeight / 2;
        face = picture;
    } else if (data.face) {
        if (auto made = data.face()) {
            row->insert(made.lock());
            made->x = left + kIconX, made->y = rowHeight / 2;
            face = made;
        }
    }
    if (face && data.onPicture)
        toolkit::common::touchDelegate(
            {.target = face,
             .view = Ref<platform::Object>(view.shared_from_this()),
             .onRelease = [action = data.onPicture](const platform::TouchEvent&) { action(); }});
    const auto icons = addRowText(*row, data, left, rowHeight);
    addRowButtons(*row, data, view, icons, rowHeight);
    return row;
}

}  // namespace ost::gameUI::gameUi
