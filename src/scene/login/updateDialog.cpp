/*
 * Decides whether the version answer calls for an update popup, and builds it. createUpdateView
 * ties the parts together: it refuses incomplete data, turns the version list into a state, then
 * stacks a header, a separator and a scroll list of notes in a box, each placed from the height of
 * the one before. Versions are compared as plain numbers, cut to tenths where only the first
 * decimal matters. The state kept between calls is isShowedSuggestUpdate on the global group: it
 * is read before a popup is built and set once the popup stands.
 */
#include "scene/login/updateDialog.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "frame/reLib.hpp"
#include "frame/tools/reverseUI.hpp"
#include "frame/utils/backUtils.hpp"
#include "gameUI/parts/frames.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/native/open_url.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "sdks/tools/sdkTools.hpp"
#include "session/login/loginHooks.hpp"
#include "session/login/loginMod.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/replaceMulText.hpp"
#include "toolkit/widgets/scrollList.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::updateDialog {

using platform::Group;
using platform::Parent;
using platform::Ref;

namespace {

constexpr double kBoxW = 688, kBoxH = 500, kBoxWithAwardsH = 600;
// The header width of 596 leaves the 46 inset free on both sides of the box: 688 - 2 * 46. kNoteW
// is the same sum, and the notes list takes the same inset as its left padding, so header and
// notes share one left edge. Change them together.
constexpr double kHeaderInset = 46, kHeaderDown = 20, kHeaderWithAwardsW = 550, kHeaderW = 596;
constexpr double kLineGap = 15, kListGap = 20, kListBottomGap = 10, kEntryGap = 28;
constexpr double kNoteTitleGap = 12, kNoteLineGap = 5, kNoteW = 596;
constexpr double kTextSize = 22, kTitleSize = 26;
constexpr int kTextColour = 203, kAwardColour = 1009;
constexpr const char* kSeparator = "assets/unpack/other/line/line7.png";

std::string tr(std::string_view key) { return toolkit::ui().langFile(key); }

/// A version cut (not rounded) to one decimal place, in tenths; the small margin keeps 1.9 from reading as 18.9.
std::int64_t tenths(double v) { return std::int64_t(std::floor(v * 10 + 1e-9)); }

// stod reads the leading number and ignores the rest, so "1.2.3" gives 1.2 and "1.10" gives 1.1.
// Text that does not begin with a number throws and counts as version 0.
double currentVersion() {
    try {
        return std::stod(frame::mod<session::LoginMod>().getData().ver);
    } catch (const std::exception&) {
        return 0;
    }
}

// The number a text begins with, or nothing when there is none or it does not fit a double.
// Trailing text is tolerated: "1.25b" gives 1.25. The keys of the notes pass through here, so an
// odd key is skipped instead of throwing out of the whole popup.
std::optional<double> numberOf(std::string_view text) {
    try {
        std::size_t used = 0;
        const double v = std::stod(std::string(text), &used);
        return used ? std::optional<double>(v) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<double> legalVersions(std::string_view text) { return fromJsonText<std::vector<double>>(text); }

// The awards named in order, "Name*count", joined by ", ".
std::string awardText(const std::vector<std::vector<std::int64_t>>& awards) {
    std::string text;
    auto& items = frame::mod<modules::ItemMod>();
    for (const auto& pair : awards) {
        // Both elements are read without a check below, so a pair without id and count is passed
        // over.
        if (pair.size() < 2) continue;
        const auto* cfg = items.getItemCfg(pair[0]);
        if (!text.empty()) text += ", ";
        // An item without a config entry still shows, under its id: {7, 2} reads "7*2".
        text += (cfg ? cfg->Name : std::to_string(pair[0])) + "*" + std::to_string(pair[1]);
    }
    return text;
}

// Adds the text at the top of the box and returns it, because the caller hangs the separator and
// the notes under its measured height. With awards, the `item` value of the text is the award list
// in a colour of its own, and the text is narrower.
Ref<platform::Object> addHeader(const Ref<toolkit::popupWgt::PopBox>& box, int state, const std::string& awards,
                                bool withAwards) {
    const auto& b = box->getBound();
    const double x = b.contentLeft + kHeaderInset, y = b.contentTop + kHeaderDown;
    Ref<platform::Object> header;
    if (withAwards) {
        auto text = toolkit::translate::createReplaceMulText(
            {.text = tr(state == 1 ? "Login_UpdateDialog_Text_AdviseUpdateWithItems"
                                   : "Login_UpdateDialog_Text_ForceUpdateWithItems"),
             .tValue = {{"item", {.str = awards, .fontFamily = toolkit::translate::MulStyle{.color = kAwardColour}}}},
             .txtWidth = kHeaderWithAwardsW,
             .color = kTextColour,
             .fontSize = kTextSize},
            Parent(box));
        header = text;
    } else {
        header = toolkit::txtWgt::newText(
                     {.parent = box,
                      .text = tr(state == 1 ? "Ui_NetPopup_NameText_Upgrade" : "Ui_NetPopup_NameText_ForcedUpdate"),
                      .width = kHeaderW,
                      .fontSize = kTextSize,
                      .color = kTextColour})
                     .object();
    }
    // With the vertical anchor at 0, y is the header's upper edge; createUpdateView relies on this
    // when it takes y + height as the lower edge.
    frame::reverseUI::setAnchor(*header, 0, 0);
    header->x = x, header->y = y;
    return header;
}

// One entry of the notes: the title "V<version> <words>", then each line numbered.
Ref<Group> noteEntry(const std::string& version, const json::value& lines) {
    auto entry = platform::create<Group>(Parent(toolkit::ui().stage()));
    auto title = toolkit::myUi::strokeText({.str = "V" + version + " " + tr("LoginScene_Update_UpContent"),
                                            .size = kTitleSize,
                                            .color1 = 103,
                                            .color2 = 1011,
                                            .anchorX = 0,
                                            .anchorY = 0,
                                            .gradient = true,
                                            .gradientColor1 = 103,
                                            .gradientColor2 = 104},
                                           Parent(entry));
    frame::reverseUI::setTextAnchorX(*title, 0);
    // The y of the next line. It grows by the real height of each text plus the gap, so a line
    // that wraps pushes the later ones down.
    double y = title->height() + kNoteTitleGap;
    int n = 0;
    // Anything but an array, such as the null value addNotes passes for a version without notes,
    // leaves the entry with its title alone.
    if (const auto* list = lines.if_array()) {
        for (const auto& line : *list) {
            auto text = toolkit::txtWgt::newText({.parent = entry,
                                                  .text = std::to_string(++n) + "." + fromJson<std::string>(line),
                                                  .y = y,
                                                  .width = kNoteW,
                                                  .fontSize = kTextSize,
                                                  .anchorX = 0,
                                                  .anchorY = 0,
                                                  .color = kTextColour});
            frame::reverseUI::setTextAnchorX(*text.object(), 0);
            y += text->height() + kNoteLineGap;
        }
    }
    return entry;
}

// The list fills the space from `top` to a little above the content's bottom, so a taller header
// shortens the list instead of pushing it out of the box.
void addNotes(const Ref<toolkit::popupWgt::PopBox>& box, double top, const json::value& upContent) {
    const auto& b = box->getBound();
    const auto versions = shownVersions(upContent);
    const auto* notes = upContent.if_object();
    auto list =
        toolkit::myWidget::drawScrollList({.top = top,
                                           .left = b.contentLeft,
                                           .width = b.contentWidth,
                                           .height = b.contentBottom - kListBottomGap - top,
                                           .totalMember = int(versions.size()),
                                           .drawViewG = [versions, notes](int position, platform::ScrollView&,
                                                                          std::optional<int>) -> Ref<platform::Object> {
                                               // The list counts positions from 1, the vector from
                                               // 0.
                                               const auto& version = versions[std::size_t(position - 1)];
                                               const auto* lines = notes ? notes->if_contains(version) : nullptr;
                                               return noteEntry(version, lines ? *lines : json::value());
                                           },
                                           .addY = kEntryGap,
                                           .backgroundColor = {1, 1, 1, 0},
                                           .leftPadding = kHeaderInset});
    if (list) box->insert(list.lock());
}

}  // namespace

bool isStoreAddress(std::string_view url) {
    const auto lower = [](std::string_view text, std::string_view prefix) {
        return text.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), text.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return (lower(url, "http://") || lower(url, "https://")) && platform::canOpenUrl(url);
}

// A name whose view is not found falls through to the next choice, so the popup still gets a
// parent while a screen is not available; the root group is the last resort.
Ref<Group> getFrontGroup() {
    auto& root = frame::globalGroup();
    const auto* scenes = frame::reLib().scenes();
    if (!scenes) return root.group();
    if (!scenes->overlayName().empty())
        if (auto view = scenes->view(scenes->overlayName())) return view;
    if (!scenes->currentName().empty())
        if (auto view = scenes->view(scenes->currentName())) return view;
    return root.group();
}

// `version` is a JSON array of numbers as text, such as "[1.2,1.3]"; the verdict itself comes from
// the sdks function. value_or takes a finished argument, so the login state's version is read even
// when `current` is given.
int getUpdateState(std::string_view version, std::optional<double> current) {
    const auto versions = legalVersions(version);
    return sdks::getUpdateState(current.value_or(currentVersion()), versions);
}

// For `UpContent` only null counts as absent: an empty object passes and leads to a popup without
// notes.
bool isServerDataLegal(const session::ForceUpdate& info) {
    return !info.Version.empty() && !info.UpdateUrl.empty() && !info.UpContent.is_null();
}

// The flag holds back state 1 only; state 2 gets through however often it is asked.
bool isNeedShowUpdate(std::optional<int> state) {
    if (!state || *state == 0) return false;
    return !(*state == 1 && frame::globalGroup().isShowedSuggestUpdate);
}

// Example: current 1.1 with the keys "1.2" and "1.25" has the highest key 1.25, which is 12 whole
// tenths, so the result is 1.2. Keys that do not begin with a number are left out; with no usable
// key the current version alone decides.
double getMinShowVer(const json::value& upContent, std::optional<double> current) {
    double highest = 0;
    if (const auto* notes = upContent.if_object())
        for (const auto& [key, lines] : *notes)
            if (auto v = numberOf(key)) highest = std::max(highest, *v);
    return double(tenths(std::max(current.value_or(currentVersion()), highest))) / 10;
}

// Example: current 1.1 with the keys "1.25", "1.2" and "1.23" has the cut 1.2. The comparison is
// strict, so "1.2" drops out and the result is "1.23", "1.25". With current 1.3 the cut is 1.3 and
// the result is empty.
std::vector<std::string> shownVersions(const json::value& upContent, std::optional<double> current) {
    const double cut = getMinShowVer(upContent, current);
    std::vector<std::pair<double, std::string>> shown;
    if (const auto* notes = upContent.if_object())
        for (const auto& [key, lines] : *notes)
            if (auto v = numberOf(key); v && *v > cut) shown.emplace_back(*v, std::string(key));
    // Pairs compare by number first; keys of equal value, such as "1.25" and "1.250", fall back to
    // their text, which keeps the order fixed.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> keys;
    for (auto& [v, key] : shown) keys.push_back(std::move(key));
    return keys;
}

Ref<toolkit::popupWgt::PopBox> createUpdateView(const session::VersionInfo& info, UpdateActions actions) {
    auto front = getFrontGroup();
    const auto& force = info.ForceUpdateInfo;
    if (!isServerDataLegal(force)) return {};
    const int state = getUpdateState(force.Version);
    if (!isNeedShowUpdate(state)) return {};
    const auto versions = legalVersions(force.Version);
    const double newest = versions.empty() ? 0 : *std::max_element(versions.begin(), versions.end());
    // A version line is one tenth: 1.85 to 1.9 is 19 - 18 = 1 and crosses, 1.85 to 1.89 is 18 - 18
    // = 0 and does not. An empty version list makes `newest` 0, which crosses nothing from a
    // current version of 0 or more.
    const bool cross = tenths(newest) - tenths(currentVersion()) >= 1;
    const std::string awards = cross ? awardText(info.VersionAward) : std::string();
    const bool withAwards = cross && !info.VersionAward.empty();

    // The defaults go into this function's own copy of `actions`. They must be in place before the
    // button's handler below copies it in turn, or the button would hold empty functions.
    if (!actions.openUrl) actions.openUrl = [](std::string_view url) { return platform::UrlOpener().open(url); };
    if (!actions.exitApp)
        actions.exitApp = [] {
            // Without an exitGame hook the default does nothing.
            if (const auto& exit = session::loginHooks(*frame::Client::current()).exitGame) exit();
        };
    auto box = toolkit::popupWgt::newPopBox({.bgWidth = kBoxW,
                                             .bgHeight = withAwards ? kBoxWithAwardsH : kBoxH,
                                             .titleStr = tr("Laucher_ServiceAgreement_Txt_Title"),
                                             .btnType = state == 1 ? 2 : 1,
                                             .okBtnCfg = {.text = tr("Public_Go"),
                                                          .onRelease =
                                                              [url = force.UpdateUrl, actions] {
                                                                  if (isStoreAddress(url)) actions.openUrl(url);
                                                                  actions.exitApp();
                                                                  return true;
                                                              }},
                                             .cancelBtnCfg = {.text = tr("Ui_NetPopup_ButtonText_Cancel")},
                                             .parent = front});
    if (!box) return {};
    // A suggested popup keeps its default name, so this name tells a forced one apart.
    if (state == 2) box->name = kForcedGroup;
    const auto& l = frame::Client::current()->layout();
    box->x = l.HALF_W, box->y = l.HALF_H;
    frame::reverseUI::reverseUI(*box, true);

    auto header = addHeader(box, state, awards, withAwards);
    // Example: a header at y -200 and 60 high puts the separator at -200 + 60 + 15 = -125 and the
    // top of the notes at -105.
    const double lineY = header->y + header->height() + kLineGap;
    auto line = frame::reLib().newImageRect(Parent(box), kSeparator, {kBoxW - 40, 2});
    // The image may be missing; the notes are placed from lineY rather than from the image, so
    // they keep their place without it.
    if (line) line->y = lineY;
    addNotes(box, lineY + kListGap, force.UpContent);
    const auto& b = box->getBound();
    gameUI::gameUi::newButtomShade(Parent(box), {.x = b.contentX, .y = b.contentBottom, .width = b.contentWidth});
    // The back key cancels a suggested update; a forced one stays, and the key does nothing else meanwhile.
    toolkit::ui().back().addEvent(
        [state, weak = box]() mutable {
            if (state == 1) weak->destory();
        },
        box->owner());
    // Set only after the box has been made, so a popup that could not be built does not use up the
    // one suggestion of the run.
    if (state == 1) frame::globalGroup().isShowedSuggestUpdate = true;
    return box;
}

}  // namespace ost::scene::updateDialog
