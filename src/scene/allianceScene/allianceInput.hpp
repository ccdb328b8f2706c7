#pragma once
// The small pieces that the alliance boards share: a text field with a button in a board's header, a board that
// asks for one text and hands it on, and a board of a few rows of choices.

#include <functional>
#include <string>
#include <vector>

#include "gameUI/boards/listBoard.hpp"

namespace ost::modules::alliance {
class AllianceMod;
}

namespace ost::scene::allianceScene {

inline constexpr const char* kFlagPicture = "assets/unpack/alliance/icon/flag.png";
inline constexpr const char* kBoatPicture = "assets/unpack/alliance/icon/boat.png";
inline constexpr const char* kMemberPicture = "assets/unpack/alliance/icon/member.png";
inline constexpr const char* kBossPicture = "assets/unpack/alliance/icon/boss.png";
inline constexpr const char* kPackPicture = "assets/unpack/alliance/icon/pack.png";
inline constexpr const char* kTaskPicture = "assets/unpack/alliance/icon/task.png";

/// What every alliance board here uses: the alliance module, a text of the player's language, a short prompt and a
/// board's redraw (nothing once the board is gone).
modules::alliance::AllianceMod& alliance();
std::string text(std::string_view key);
void toast(const std::string& message);
void refresh(const platform::Ref<gameUI::gameUi::ListBoard>& board);

struct InputRow {
    std::string prompt;
    std::string button;  ///< empty: no button
    double y = 60;
    bool password = false;
    std::function<void(const std::string&)> onButton;  ///< the field's text when the button is pressed
    std::function<void(const std::string&)> onText;    ///< every change of the field's text
};

/// The group that holds `board`: where the boards it opens go.
platform::Ref<platform::Group> hostOf(const platform::Ref<gameUI::gameUi::ListBoard>& board);

/// A field (with its button) across the header, `y` below its top.
void addInputRow(platform::Group& header, InputRow row);

struct TextBoardOptions {
    platform::Ref<platform::Group> host;  ///< where the board goes: the screen that asks
    std::string title, prompt, button;
    bool password = false;
    /// The text typed, when the button is pressed; the board closes itself first.
    std::function<void(const std::string&)> onText;
};
platform::Ref<gameUI::gameUi::ListBoard> openTextBoard(TextBoardOptions options);

/// A board of rows over `host`; the rows are asked again on every refresh. `emptyText` shows while there is none.
platform::Ref<gameUI::gameUi::ListBoard> openRowsBoard(
    const platform::Ref<platform::Group>& host, std::string title,
    std::function<std::vector<gameUI::gameUi::ListRow>(gameUI::gameUi::ListBoard&)> rows, std::string emptyText = {});

}  // namespace ost::scene::allianceScene
