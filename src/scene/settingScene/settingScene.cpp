/*
 * Builds the settings as a list board: two volume sliders in the header, then rows for the figure
 * animation, the languages and the account. A slider hands its value to the music module whenever
 * it reports one, while the figure and language rows change their setting and redraw the board,
 * since their texts and handlers are fixed at drawing. Closing the board saves the archive once
 * for everything changed. The same builder serves jumps and the scene catalogue.
 */
#include "scene/settingScene/settingScene.hpp"

#include "frame/client.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/boards/listBoardScene.hpp"
#include "scene/account/accountDialog.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "session/music/musicMod.hpp"
#include "session/settings/settingMod.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/slider.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::settingScene {

using gameUI::gameUi::ListBoard;
using gameUI::gameUi::ListRow;
using platform::Ref;
using toolkit::ui;

namespace {

// The volume lines stand at y 40 and 110, within the header height of 2 * 70 + 20 = 160 that new_
// sets. Another line needs a greater height there.
constexpr double kLabelX = 50, kSliderX = 500, kFirstY = 40, kPitch = 70, kLabelSize = 26, kSliderWidth = 220;
// A volume runs from 0 to 1 in tenths: one press of plus or minus is one tenth, a step that the knob visibly makes.
constexpr double kSteps = 10;

session::MusicMod& music() { return frame::mod<session::MusicMod>(); }
session::SettingMod& settings() { return frame::mod<session::SettingMod>(); }

// Converts between the stored volume and the slider's tenths: 0.7 is shown as 7, and a knob at 3
// stores 0.3. A volume never stored counts as 1, the full 10 steps.
void addVolume(platform::Group& header, const char* key, const char* label, double y) {
    auto text =
        toolkit::common::createText(platform::Parent(header), ui().langFile(label), kLabelX, y, kLabelSize, 1010, 1);
    (void)text;
    // The slider's callback outlives this call, so it keeps its own copy of the key.
    const std::string archiveKey = key;
    // Read first: the slider reports its starting value, which would overwrite the stored one.
    const double stored = music().getVolume(key).value_or(1) * kSteps;
    auto slider = toolkit::common::createMySlider(
        {.minNum = 0,
         .barWidth = kSliderWidth,
         .x = kSliderX,
         .y = y,
         .maxValue = kSteps,
         .updateUi = {[archiveKey](double value, double, toolkit::common::QuantitySlider*) {
             music().setVolume(archiveKey, value / kSteps);
         }}},
        platform::Parent(header));
    slider->name = archiveKey;
    // Puts the knob on the volume read before the slider existed; without this it would stay at
    // its starting value.
    slider->setCurValue(stored);
}

void addVolumes(ListBoard&, platform::Group& header, int) {
    addVolume(header, kMusicVolume, "SettingScene_Txt_Music", kFirstY);
    addVolume(header, kVoiceVolume, "SettingScene_Txt_Voice", kFirstY + kPitch);
}

// The handler sets the opposite of the state the row was drawn with. The redraw gives the next
// press a fresh `on`; without it a second press would set the same value again.
ListRow figureRow(const Ref<ListBoard>& board) {
    const bool on = settings().getSkeletonOn();
    return {.title = ui().langFile("SettingScene_Txt_Figure"),
            .text = ui().langFile(on ? "SettingScene_Txt_On" : "SettingScene_Txt_Off"),
            .buttonText = ui().langFile(on ? "SettingScene_Btn_TurnOff" : "SettingScene_Btn_TurnOn"),
            .onButton = [board, on] {
                settings().setSkeletonOn(!on);
                if (auto* b = board.get()) b->refresh();
            }};
}

// The name's text key is built from the code, so each code in languages() needs its own
// "SettingScene_Lang_" text. The language in use gets a state in place of a button.
ListRow languageRow(const Ref<ListBoard>& board, const std::string& code) {
    ListRow row{.title = ui().langFile("SettingScene_Lang_" + code),
                .text = ui().langFile("SettingScene_Txt_Language")};
    if (code == ui().langCode()) {
        row.state = ui().langFile("SettingScene_Txt_InUse");
        return row;
    }
    row.buttonText = ui().langFile("SettingScene_Btn_Use");
    row.onButton = [board, code] {
        // The language changes first, so that the redraw and the prompt take their texts from the
        // new dictionary.
        useLanguage(code);
        if (auto* b = board.get()) b->refresh();
        toolkit::common::prompt(ui().langFile("SettingScene_Prompt_Language"));
    };
    return row;
}

ListRow accountRow() {
    return {.title = ui().langFile("SettingScene_Txt_Account"),
            .text = ui().langFile("SettingScene_Txt_AccountAbout"),
            .buttonText = ui().langFile("SettingScene_Btn_Open"),
            .onButton = [] {
                auto dialog = accountDialog::new_();
                // The dialog goes into the client's global group, not into this board.
                frame::Client::current()->globalGroup().group()->insert(dialog.group.lock());
            }};
}

std::vector<ListRow> rowsOf(ListBoard& board, int) {
    std::vector<ListRow> rows{figureRow(board.self())};
    for (const auto& code : languages()) rows.push_back(languageRow(board.self(), code));
    rows.push_back(accountRow());
    return rows;
}

}  // namespace

// Built at the first call and kept for the whole run, so the reference stays valid. The board
// lists the languages in this order.
const std::vector<std::string>& languages() {
    static const std::vector<std::string> codes{"zh-cn", "en", "ar", "ru"};
    return codes;
}

// Needs a current client. The dictionary is loaded before the data module is told of the change.
void useLanguage(const std::string& code) {
    auto& client = *frame::Client::current();
    client.globalGroup().loadLangDictionary(code);
    client.mod<session::DataMod>().changeLanguage();
}

Ref<ListBoard> new_(const gameUI::skipScene::JumpParams& params) {
    auto board = gameUI::gameUi::newListBoard({.title = ui().langFile("SettingScene_Title"),
                                               .rows = rowsOf,
                                               .header = addVolumes,
                                               .headerHeight = 2 * kPitch + 20,
                                               .onClose = params.callBackFunc});
    board->name = kName;
    // What the player changed here is written when the settings close, so that it outlives the session.
    board->onFinalize([] {
        // The board may be finalized when no client is current; then nothing is saved.
        if (auto* client = frame::Client::current()) client->mod<session::ArchiveMod>().save();
    });
    return board;
}

void defineSettingScenes(platform::SceneManager& scenes, frame::ScreenCatalogue& catalogue,
                         gameUI::skipScene::JumpViews& views) {
    // Captures nothing, so both registrations can hold their own copy and still build the same
    // view.
    auto build = [](const gameUI::skipScene::JumpParams& p) { return Ref<platform::Group>(new_(p)); };
    views.define(kName, build);
    gameUI::gameUi::defineViewScene(scenes, catalogue, kName, frame::ScreenKind::Overlay, build);
}

}  // namespace ost::scene::settingScene
