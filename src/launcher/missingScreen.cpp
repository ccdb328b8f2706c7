#include "launcher/missingScreen.hpp"

#include <algorithm>

#include "frame/reLib.hpp"
#include "platform/controls/button.hpp"
#include "platform/display/shapes.hpp"
#include "platform/text/text.hpp"

namespace ost::launcher {

namespace {
// The board's figures, in content units from the middle of the content area.
constexpr Size kBoardSize{560, 360};
constexpr double kBoardRadius = 24;
constexpr double kTitleY = -110, kNameY = -30, kButtonY = 100;
constexpr Size kButtonSize{220, 72};
constexpr double kTitleSize = 40, kNameSize = 26, kButtonTextSize = 30;
constexpr Color kShade{0, 0, 0, 0.55};
constexpr std::string_view kBackdrop = "assets/unpack/bg/bg256.jpg";
constexpr Color kBoardFill{0.96, 0.91, 0.80, 1};  // parchment
constexpr Color kBoardEdge{0.55, 0.08, 0.08, 1};  // deep red
constexpr Color kInk{0.22, 0.13, 0.07, 1};
constexpr Color kGold{0.83, 0.66, 0.22, 1};

// The features of later releases, by the folder of their screens' names, and the text that names each for the
// player; a screen of any other folder is named by the general line.
struct Feature {
    std::string_view folder, key;
};
constexpr Feature kFeatures[] = {
    {"rankingScene", "Launcher_Feature_Rankings"},
    {"allianceScene", "Launcher_Feature_Alliance"},
    {"allianceTradeScene", "Launcher_Feature_AllianceTrade"},
    {"allianceWarScene", "Launcher_Feature_AllianceWar"},
    {"crossWarScene", "Launcher_Feature_CrossWar"},
    {"feastScene", "Launcher_Feature_Feast"},
    {"horseRaceScene", "Launcher_Feature_HorseRace"},
    {"treasureScene", "Launcher_Feature_Treasure"},
    {"exploreMysteryScene", "Launcher_Feature_ExploreMystery"},
    {"fightPirateScene", "Launcher_Feature_Pirates"},
    {"barbarianKingScene", "Launcher_Feature_BarbarianKing"},
    {"lanternScene", "Launcher_Feature_Lantern"},
    {"valentineScene", "Launcher_Feature_Valentine"},
    {"ramadanScene", "Launcher_Feature_Ramadan"},
    {"rechargeScene", "Launcher_Feature_Recharge"},
    {"infiniteWarScene", "Launcher_Feature_InfiniteWar"},
    {"chatScene", "Launcher_Feature_Chat"},
    {"childrenScene", "Launcher_Feature_Children"},
    {"courtScene", "Launcher_Feature_Court"},
    {"haremScene", "Launcher_Feature_Harem"},
    {"instanceScene", "Launcher_Feature_Instance"},
    {"marriageScene", "Launcher_Feature_Marriage"},
    {"schoolScene", "Launcher_Feature_School"},
    {"tributeScene", "Launcher_Feature_Tribute"},
    {"worshipScene", "Launcher_Feature_Worship"},
    {"wifeCompeteScene", "Launcher_Feature_WifeCompete"},
};
constexpr std::string_view kOtherFeature = "Launcher_Feature_Other";

platform::Ref<platform::Text> addText(platform::Group& view, std::string text, double size, double y, bool bold) {
    auto t = platform::create<platform::Text>(view, platform::TextOptions{.text = std::move(text),
                                                                          .font = {.bold = bold},
                                                                          .size = size,
                                                                          .width = kBoardSize.width - 60,
                                                                          .align = platform::TextAlign::Center});
    t->setFillColor(kInk);
    t->y = y;
    return t;
}
}  // namespace

std::string_view featureKey(std::string_view screen) {
    // "scene.worshipScene.worshipScene" and "worshipScene.anything" both belong to "worshipScene".
    if (screen.starts_with("scene.")) screen.remove_prefix(6);
    const auto folder = screen.substr(0, screen.find('.'));
    for (const auto& f : kFeatures)
        if (f.folder == folder) return f.key;
    return kOtherFeature;
}

std::vector<std::string_view> featureKeys() {
    std::vector<std::string_view> keys{kOtherFeature};
    for (const auto& f : kFeatures) keys.push_back(f.key);
    return keys;
}

void MissingScreen::onCreate(platform::Group& view) {
    closed_ = false;
    const Size content = view.stage().contentSize();
    view.x = content.width / 2, view.y = content.height / 2;

    // Standing for a whole scene, the board has nothing beneath it: a backdrop of the court stands there, not black.
    if (!params().overlay) {
        auto backdrop = frame::newImage(platform::Parent(view), std::string(kBackdrop));
        const double scale = std::max(content.width / std::max(1.0, backdrop->width()),
                                      content.height / std::max(1.0, backdrop->height()));
        backdrop->xScale = backdrop->yScale = scale;
    }
    auto shade = platform::create<platform::Rectangle>(view, content.width * 2, content.height * 2);
    shade->setFillColor(kShade);
    // The shade takes every touch, so nothing beneath the board reacts.
    shade->addTouch([](const platform::TouchEvent&) { return true; });
    shade->addTap([](const platform::TapEvent&) { return true; });
    auto board = platform::create<platform::RoundedRect>(view, kBoardSize.width, kBoardSize.height, kBoardRadius);
    board->setFillColor(kBoardFill);
    board->setStrokeColor(kBoardEdge);
    board->strokeWidth = 6;

    // The player reads which feature this is and that it comes later; the screen's own name is for developers only.
    addText(view, std::string(texts_.langFile(featureKey(params().name))), kTitleSize, kTitleY, true);
    addText(view, std::string(texts_.langFile(kTitleKey)), kNameSize, kNameY, false);
    auto button = platform::create<platform::Button>(
        view, platform::ButtonOptions{.shape = platform::ButtonShape::RoundedRect,
                                      .cornerRadius = 16,
                                      .fillColor = {kBoardEdge, std::nullopt},
                                      .strokeColor = {kGold, std::nullopt},
                                      .strokeWidth = 3,
                                      .size = kButtonSize,
                                      .label = std::string(texts_.langFile(kCloseKey)),
                                      .font = {.bold = true},
                                      .fontSize = kButtonTextSize,
                                      .labelColor = {kBoardFill, std::nullopt},
                                      .onRelease = [this](const platform::ButtonEvent&) { close(); }});
    button->y = kButtonY;
    input_.addBack(
        [this] {
            close();
            return true;
        },
        view.owner());
}

void MissingScreen::close() {
    if (closed_ || !view().exists()) return;
    closed_ = true;
    auto onClose = params().onClose;
    if (params().overlay) scenes_.hideOverlay();
    if (onClose) {
        onClose();
        return;
    }
    // Opened without a road to go on to (by its name alone, as the catalogue does), the board standing for a scene
    // leads back to the scene shown before it, so that it is never a dead end.
    const std::string from = scenes_.previousName();
    if (!params().overlay && !from.empty() && from != kName && from != kOverlayName) scenes_.gotoScene(from);
}

ScreenRouter::ScreenRouter(platform::SceneManager& scenes, platform::Input& input, const frame::Dictionaries& texts)
    : scenes_(scenes) {
    for (auto name : {MissingScreen::kName, MissingScreen::kOverlayName})
        scenes_.define(std::string(name),
                       [&scenes, &input, &texts] { return std::make_unique<MissingScreen>(scenes, input, texts); });
}

bool ScreenRouter::gotoScene(std::string_view name, platform::SceneOptions options, std::function<void()> onClose) {
    if (scenes_.has(name)) return scenes_.gotoScene(name, std::move(options));
    if (currentName() == name) return false;  // already on show
    if (!onClose) {
        // Never a dead end: without a close callback of the caller's, the board leads back to the scene it left.
        const std::string from = scenes_.currentName();
        if (!from.empty() && from != MissingScreen::kName) onClose = [this, from] { gotoScene(from, {}, nullptr); };
    }
    // The board is left for itself: the scene manager refuses the scene already current, so it is left first.
    if (scenes_.currentName() == MissingScreen::kName) scenes_.removeScene(MissingScreen::kName);
    return scenes_.gotoScene(MissingScreen::kName,
                             {.params = MissingScreenParams{std::string(name), std::move(onClose)}});
}

bool ScreenRouter::showOverlay(std::string_view name, platform::SceneOptions options, std::function<void()> onClose) {
    if (scenes_.has(name)) return scenes_.showOverlay(name, std::move(options));
    return scenes_.showOverlay(
        MissingScreen::kOverlayName,
        {.params = MissingScreenParams{std::string(name), std::move(onClose), true}, .isModal = true});
}

std::string ScreenRouter::currentName() const {
    const auto& current = scenes_.currentName();
    if (current != MissingScreen::kName) return current;
    const auto* board = dynamic_cast<const MissingScreen*>(scenes_.scene(MissingScreen::kName));
    return board ? board->params().name : current;
}

}  // namespace ost::launcher
