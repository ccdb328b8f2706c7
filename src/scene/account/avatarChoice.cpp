/*
 * Puts the chat avatar button into the account dialog and runs the panel where the player picks
 * the own portrait, a minister or a wife. addAvatarButton creates one shared Picker, on which the
 * button, the catcher and the tab rows work. openPanel refills its entry lists and builds both
 * rows at each opening; closePanel takes them down. A tap goes through the row's listener to
 * choose, which moves the shade and calls sendChatAvatar; the answer updates the role, then the
 * button's face and the other row's ring.
 */
#include "scene/account/avatarChoice.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/parts/slideTab.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/wivesMod.hpp"
#include "platform/display/shapes.hpp"
#include "session/net/netProtocol.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::accountDialog {

using platform::Group;
using platform::Ref;

namespace {

constexpr const char* kButtonFace = "assets/unpack/other/head_bg/head_bg_7.png";
constexpr const char* kBadge = "assets/unpack/other/change.png";
constexpr const char* kLock = "assets/unpack/other/head_bg/head_bg_5.png";
constexpr const char* kRing = "assets/unpack/other/head_bg/head_bg_3.png";
constexpr const char* kPointer = "assets/unpack/other/tip.png";
constexpr const char* kOrnament = "assets/unpack/other/other95.png";
constexpr const char* kFrame = "assets/unpack/image9/image1.png";
constexpr double kPanelW = 580, kPanelH = 360, kRowGap = 165, kFaceSize = 96, kTabPitch = 110;
constexpr double kTabY = 65;  // the middle of the 130 high row
/// Where a face draws its content: the row places faces at their slots' origins, and the tab's button stands at
/// (tabX, tabY) from there.
constexpr Vec2 kFaceAt{kTabPitch / 2, kTabY};
constexpr double kRingMin = 0.7, kRingMax = 0.85, kRingStep = 0.003;
constexpr double kShadeAlpha = 0.3;

enum class Row { Minister, Wife };

// One face of a row. Its tab number is its position in the list plus one, so a list must keep its
// order while its row stands.
struct Entry {
    Ref<Group> face;
    Ref<platform::Object> shade;
    bool unlocked = true;
    std::int64_t avatar = 0;  ///< what the server is told
    // 0 for the own portrait, 1 for a minister, 2 for a wife; sendChatAvatar shapes the request by
    // it.
    int chooseType = 0;
};

/// The dialog's avatar state, attached to the dialog's group.
struct Picker {
    Ref<toolkit::myWidget::Button> button;
    Ref<Group> face, panel;
    Ref<platform::Object> catcher;
    std::vector<Entry> ministers, wives;
    Ref<gameUI::gameUi::SlideTab> ministerRow, wifeRow;
    // Kept for avatarPanelOf: choose sets the flag of its row and dropRing clears it.
    bool ministerRing = false, wifeRing = false;
    std::optional<std::pair<Row, int>> chosen;  ///< the unshaded entry
    // True while openPanel creates the rows, so that a listener call for a default tab is not
    // taken for a tap.
    bool building = false;
};

std::vector<Entry>& entries(Picker& p, Row row) { return row == Row::Minister ? p.ministers : p.wives; }

// The group starts on the stage and is moved to its place later. When createAvatar gives nothing,
// the group is returned empty, so the entry still takes its position in the list.
Ref<Group> headFace(gameUI::gameUi::AvatarOptions options, Vec2 at = {}) {
    auto face = platform::create<Group>(platform::Parent(toolkit::ui().stage()));
    if (auto head = gameUI::gameUi::createAvatar(std::move(options))) {
        face->insert(head.lock());
        const double w = head->width();
        // Scales by width alone: a head 128 wide gets 96 / 128 = 0.75. The test above keeps a zero
        // width out of the division.
        if (w > 0) head->xScale = head->yScale = kFaceSize / w;
        head->x = at.x, head->y = at.y;
    }
    return face;
}

// Replaces the button's face with a newly built one; the call from addAvatarButton makes the
// first. After a choice it has to run once the role holds the new ChatAvatar, so choose calls it
// from the answer and not at the tap.
void updateAvatar(Picker& p) {
    p.face.remove();
    p.face = headFace({.ctype = "user"});
    if (p.button) p.button->insert(p.face.lock());
}

// Takes a tab number, counted from 1. Numbers outside the list are ignored, which openPanel relies
// on: its index comes from the role, and the list may be shorter or empty.
void shade(Picker& p, Row row, int i, bool dark) {
    auto& list = entries(p, row);
    if (i >= 1 && std::size_t(i) <= list.size() && list[std::size_t(i - 1)].shade)
        list[std::size_t(i - 1)].shade->isVisible = dark;
}

void dropRing(Picker& p, Row row) {
    auto& tabs = row == Row::Minister ? p.ministerRow : p.wifeRow;
    if (tabs) tabs->setNoClick();
    (row == Row::Minister ? p.ministerRing : p.wifeRing) = false;
}

void choose(const std::shared_ptr<Picker>& self, Row row, int i, const Ref<Group>& owner) {
    auto& p = *self;
    (row == Row::Minister ? p.ministerRing : p.wifeRing) = true;
    const auto [minister, wife] = frame::mod<session::RoleMod>().getAvatarIndex2();
    const bool holdsChoice = row == Row::Minister ? minister.has_value() : wife.has_value();
    // A row whose index the role lacks is still built with default tab 1. With minister 3 and no
    // wife index, a listener call for wife tab 1 must stop here, or opening the panel would change
    // the avatar to that wife.
    if (p.building && !holdsChoice) return;
    auto& list = entries(p, row);
    if (i < 1 || std::size_t(i) > list.size()) return;
    const Entry& entry = list[std::size_t(i - 1)];
    // A locked entry changes neither the shades nor the avatar. The prompt answers a tap, so it is
    // left out while the rows are being built.
    if (!entry.unlocked) {
        if (!p.building) toolkit::common::prompt(toolkit::ui().langFile("Character_AccountDialog_TextLock_Prompt"));
        return;
    }
    if (!p.building) {
        // The old entry is darkened before the new one is cleared. When the same entry is tapped
        // twice both calls hit one shade, and the reverse order would leave it dark. While
        // building, openPanel sets the shades itself once both rows exist.
        if (p.chosen) shade(p, p.chosen->first, p.chosen->second, true);
        shade(p, row, i, false);
        p.chosen = {row, i};
    }
    // The pending request holds the picker weakly and so does not keep it alive. If it is gone
    // when the answer comes, the role is still updated but no face or ring is touched.
    std::weak_ptr<Picker> weak = self;
    sendChatAvatar(
        entry.avatar, entry.chooseType,
        [weak, row] {
            auto picker = weak.lock();
            if (!picker) return;
            updateAvatar(*picker);
            // The avatar comes from one row at a time, so the other row gives up its ring. This
            // waits for the answer, while the shade has already moved at the tap.
            dropRing(*picker, row == Row::Minister ? Row::Wife : Row::Minister);
        },
        owner->owner());
}

Entry makeEntry(Ref<Group> face, bool unlocked, std::int64_t avatar, int chooseType) {
    if (!unlocked)
        if (auto lock = frame::newImage(platform::Parent(face), kLock)) {
            lock->xScale = lock->yScale = 0.8;
            lock->x = kFaceAt.x, lock->y = kFaceAt.y;
        }
    // The circle has the face's diameter, radius 96 / 2 = 48, and shares its centre at (55, 65).
    // Each entry gets one, locked or not; choosing only toggles its visibility.
    auto dark = platform::create<platform::Circle>(platform::Parent(face), kFaceSize / 2);
    dark->x = kFaceAt.x, dark->y = kFaceAt.y;
    dark->setFillColor({0, 0, 0, 1});
    dark->alpha = kShadeAlpha;
    return {.face = face, .shade = dark, .unlocked = unlocked, .avatar = avatar, .chooseType = chooseType};
}

// Fills the lists in tab order. The own portrait is tab 1 of the minister row, so the first
// minister is tab 2 and the first wife is tab 1 of hers. getAvatarIndex2 gives indices that
// openPanel uses as tab numbers, so this order must agree with them.
void fillEntries(Picker& p) {
    const auto& role = frame::mod<session::RoleMod>();
    const std::int64_t own = role.getRoleBase<std::int64_t>("Avatar").value_or(1);
    p.ministers.push_back(
        makeEntry(headFace({.ctype = "user", .avatar = json::value(std::to_string(own))}, kFaceAt), true, own, 0));
    for (const auto& m : frame::mod<modules::MinisterMod>().getCfdMinisterInfo())
        p.ministers.push_back(makeEntry(headFace({.ctype = "minister", .cid = m.CounsellorId}, kFaceAt), m.IsLock != 1,
                                        m.CounsellorId, 1));
    // A wife without IsUnlock counts as locked, whereas a minister is locked only when IsLock
    // equals 1.
    for (const auto& w : frame::mod<modules::WivesMod>().getcfdWivesInfo())
        p.wives.push_back(makeEntry(headFace({.ctype = "wives", .cid = w.BeautyId}, kFaceAt),
                                    w.IsUnlock.value_or(0) == 1, w.BeautyId, 2));
}

// The selection ring pulses between two scales while it stands.
Ref<platform::Object> pulsingRing() {
    auto ring = frame::newImage(platform::Parent(toolkit::ui().stage()), kRing);
    if (!ring) return {};
    auto weak = Ref<platform::Image>(ring);
    // The step is shared state that outlives a single frame: the handler flips its sign at each
    // end of the range.
    auto step = std::make_shared<double>(kRingStep);
    ring->xScale = ring->yScale = kRingMin;
    toolkit::ui().stage().everyFrame.add(
        [weak, step](double) mutable {
            double s = weak->xScale + *step;
            // Growing from 0.7 by 0.003 a frame, the ring reaches 0.85 after about 50 frames, then
            // shrinks back. The clamp keeps an overshoot from being drawn, so the next step starts
            // inside the range again.
            if (s >= kRingMax || s <= kRingMin) *step = -*step;
            weak->xScale = weak->yScale = std::clamp(s, kRingMin, kRingMax);
        },
        ring->owner());
    return ring;
}

// The faces must already be in the list: its size sets the number of tabs, and tabRender hands out
// the existing faces instead of making new ones. Both callbacks hold the picker weakly, since the
// picker itself refers to the row.
Ref<gameUI::gameUi::SlideTab> tabRow(const std::shared_ptr<Picker>& self, Row row, int start, const Ref<Group>& owner) {
    auto& list = entries(*self, row);
    std::weak_ptr<Picker> weak = self;
    auto tabs = gameUI::gameUi::createSlideTab({.tabNum = int(list.size()),
                                                .tabRender = [weak, row](int i) -> Ref<platform::Object> {
                                                    auto p = weak.lock();
                                                    if (!p) return {};
                                                    auto& l = entries(*p, row);
                                                    return i >= 1 && std::size_t(i) <= l.size()
                                                               ? Ref<platform::Object>(l[std::size_t(i - 1)].face)
                                                               : Ref<platform::Object>();
                                                },
                                                .tabListener =
                                                    [weak, row, owner](int i, gameUI::gameUi::SlideTab&) {
                                                        if (auto p = weak.lock()) choose(p, row, i, owner);
                                                    },
                                                .defaultTab = start,
                                                .tabX = kFaceAt.x,
                                                .tabY = kFaceAt.y,
                                                .tabXDistance = kTabPitch / 2 + 10,
                                                .showNum = 4,
                                                .overTabBuilder = [](int) { return pulsingRing(); },
                                                .scrollWidth = kPanelW - 40,
                                                .scrollHeight = 130});
    return tabs;
}

void addTitle(const Ref<Group>& panel, const std::string& key, double y) {
    auto title =
        toolkit::txtWgt::newText({.parent = panel, .text = toolkit::ui().langFile(key), .y = y, .fontSize = 26});
    for (int side : {-1, 1}) {
        auto ornament = frame::newImage(platform::Parent(panel), kOrnament);
        if (!ornament) continue;
        // Places the two ornaments symmetrically, 20 from the title's edges. With a title 100 wide
        // and an ornament 40 wide they stand at x = -90 and 90; the right one is mirrored.
        ornament->x = side * (title->width() / 2 + 20 + ornament->width() / 2), ornament->y = y;
        if (side > 0) ornament->xScale = -1;
    }
}

// Builds the panel in a fixed order: entries first, since the rows take their faces from them,
// then the rows, then the shades and the ring, which need both rows finished.
void openPanel(const std::shared_ptr<Picker>& self, const Ref<Group>& body, Vec2 at) {
    auto& p = *self;
    p.panel = platform::create<Group>(platform::Parent(body));
    // The panel's centre is 230 right of the button, and its top edge lies 70 below the button's
    // centre.
    p.panel->x = at.x + kPanelW / 2 - 60, p.panel->y = at.y + 70 + kPanelH / 2;
    // The pointer's x of -230 cancels the panel's shift, so it stands straight below the button's
    // centre. Its lower end reaches 4 into the panel, which closes the gap between them.
    if (auto pointer = frame::newImage(platform::Parent(p.panel), kPointer))
        pointer->x = -kPanelW / 2 + 60, pointer->y = -kPanelH / 2 - pointer->height() / 2 + 4;
    toolkit::myUi::createRegularNinePatchImage(
        {.imgPath = kFrame, .cornerWidth = 20, .cornerHeight = 20, .width = kPanelW, .height = kPanelH},
        platform::Parent(p.panel));
    addTitle(p.panel, "MainUi_BottomActiveDialog_Text_Minister", -kPanelH / 2 + 30);
    addTitle(p.panel, "WivesScene_WivesScene_Text_Title", -kPanelH / 2 + 30 + kRowGap);
    // The lists still hold the entries of the previous opening, so without clearing them every
    // face would be added a second time.
    p.ministers.clear(), p.wives.clear(), p.chosen.reset();
    fillEntries(p);
    const auto [minister, wife] = frame::mod<session::RoleMod>().getAvatarIndex2();
    p.building = true;
    p.ministerRow = tabRow(self, Row::Minister, int(minister.value_or(1)), p.panel);
    p.wifeRow = tabRow(self, Row::Wife, int(wife.value_or(1)), p.panel);
    p.building = false;
    const double rowsLeft = -kPanelW / 2 + 20;
    // Both rows start 30 below their titles: the ministers at y = -120 under a title at -150, the
    // wives at 45 under a title at 15. A row that was not created is passed over.
    for (auto [tabs, y] :
         {std::pair{p.ministerRow, -kPanelH / 2 + 60.0}, std::pair{p.wifeRow, -kPanelH / 2 + 60 + kRowGap}}) {
        if (!tabs) continue;
        p.panel->insert(tabs.lock());
        tabs->x = rowsLeft, tabs->y = y;
    }
    // The minister index wins when the role has one. Otherwise the wife row is taken, at tab 1 if
    // it has no index either.
    p.chosen = minister ? std::pair{Row::Minister, int(*minister)} : std::pair{Row::Wife, int(wife.value_or(1))};
    // Darkens all entries of both rows and then clears the chosen one, so at most one is left
    // unshaded. An index beyond its list leaves them all dark.
    for (auto row : {Row::Minister, Row::Wife})
        for (int i = 1; std::size_t(i) <= entries(p, row).size(); ++i) shade(p, row, i, true);
    shade(p, p.chosen->first, p.chosen->second, false);
    // Both rows were built with a selected tab, but only the row that holds the choice may keep
    // its ring.
    dropRing(p, minister ? Row::Wife : Row::Minister);
}

// Runs from the catcher and from a second tap on the button. The entry lists stay filled until the
// next openPanel clears them.
void closePanel(Picker& p) {
    p.panel.remove();
    p.ministerRow = p.wifeRow = {};
    if (p.catcher) p.catcher->isVisible = false;
}

}  // namespace

// Tells the server the choice and stores the head it answers with. The role is written before done
// runs, so done can already draw from it; done runs even when the answer carries no NewHeadImg,
// and the stored head then stays as it was.
void sendChatAvatar(std::int64_t avatar, int chooseType, std::function<void()> done, Owner owner) {
    json::object request{{"ChatAvatar", avatar}, {"ChooseType", chooseType}};
    // The own portrait sends IsCounsellorId false and a minister sends true; for a wife the field
    // is left out.
    if (chooseType != 2) request["IsCounsellorId"] = chooseType == 1;
    frame::mod<session::NetProtocol>().action(10019, std::move(request),
                                              session::AnswerCallback(
                                                  [done](const json::value& answer) {
                                                      const auto* obj = answer.if_object();
                                                      const auto* head = obj ? obj->if_contains("NewHeadImg") : nullptr;
                                                      if (head)
                                                          frame::mod<session::RoleMod>().setRoleBase("ChatAvatar",
                                                                                                     *head);
                                                      if (done) done();
                                                  },
                                                  std::move(owner)));
}

// Expects d.group to be set already: the picker is attached to it at the end, and that is where
// avatarPanelOf looks for it.
void addAvatarButton(Dialog& d, const Ref<Group>& body, Vec2 at) {
    auto self = std::make_shared<Picker>();
    const auto& l = frame::Client::current()->layout();
    // The catcher covers the screen behind the panel: a touch that ends on it closes the panel.
    auto catcher = toolkit::myUi::createMaskLayer({.x = 0,
                                                   .y = 0,
                                                   .width = l.SCREEN_W + 800,
                                                   .height = l.SCREEN_H + 800,
                                                   .alpha = 0.01,
                                                   .parent = platform::Parent(body),
                                                   .maskListener = [self] { closePanel(*self); }});
    catcher->isVisible = false;
    self->catcher = catcher;
    d.touchCatcher = catcher;
    d.avatarButton =
        toolkit::myWidget::newButton({.parent = body,
                                      .default_ = kButtonFace,
                                      .x = at.x,
                                      .y = at.y,
                                      .onRelease = [self, body, at](const toolkit::myWidget::ButtonEvent&) {
                                          // The button toggles: with a panel standing, a tap
                                          // closes it and builds nothing.
                                          if (self->panel) return closePanel(*self);
                                          self->catcher->isVisible = true;
                                          // Inserting the catcher again brings it to the end of
                                          // body, over what was added since. openPanel must come
                                          // after this, so that the panel lies above the catcher
                                          // and can take touches.
                                          if (auto c = self->catcher.lock()) body->insert(c);
                                          openPanel(self, body, at);
                                      }});
    self->button = d.avatarButton;
    updateAvatar(*self);
    if (auto badge = frame::newImage(platform::Parent(d.avatarButton), kBadge)) badge->x = 40, badge->y = 40;
    if (d.group) d.group->state<std::shared_ptr<Picker>>() = self;
}

// Gives an empty view for a dialog without a group or without a picker, as when the avatar button
// was not added. The face and shade vectors run in parallel, and an entry whose shade is gone
// counts as unshaded.
AvatarPanelView avatarPanelOf(const Dialog& dialog) {
    AvatarPanelView v;
    if (!dialog.group) return v;
    const auto& self = dialog.group->state<std::shared_ptr<Picker>>();
    if (!self) return v;
    v.panel = self->panel;
    for (const auto& e : self->ministers) {
        v.ministerEntries.push_back(e.face);
        v.ministerShaded.push_back(e.shade && e.shade->isVisible);
    }
    for (const auto& e : self->wives) {
        v.wifeEntries.push_back(e.face);
        v.wifeShaded.push_back(e.shade && e.shade->isVisible);
    }
    v.ministerRing = self->ministerRing;
    v.wifeRing = self->wifeRing;
    return v;
}

}  // namespace ost::scene::accountDialog
