#pragma once
// The dialogue scripts: five tables of the design data ("TcStoryInterlude", "TcOtherInterlude", "TcSectionInterlude",
// "TcHaremPlot", "TcVisitPlot"), each a list of scripts numbered from 1.
//
// What callers rely on:
// - A table is read at its first use and kept for the client's life; a change of language does not read it again.
// - The scripts are shared: the story player marks a typed line (`notLiterally`) in place, so a dialogue played a
//   second time shows its typed lines whole.
// - Lines 1 and 2 of "TcOtherInterlude" entry 1 and lines 1 to 3 of entry 6 carry their final text, with item names
//   filled in the language of the first read (`originTxt`).
// - The prompt lines of "TcOtherInterlude" (entries 5, 14 and 15) carry the operation that draws their answer buttons.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::gameUI::story {

/// A background: a number (0 dims, -1 nothing, n a story picture) or the path of a picture.
using DialogBg = std::variant<std::int64_t, std::string>;

/// One sound of a line, handed to the music module as it stands.
struct SoundEntry {
    std::string kind;
    std::string name;
    std::optional<double> volume;
    std::optional<int> channel;
};
JSON_FIELDS(SoundEntry, kind, name, volume, channel)

enum RoleType : std::int64_t { player = -1, narration = 0, minister = 1, wife = 2, npc = 3, boss = 4 };

struct DialogLine {
    std::int64_t roleType = narration;
    std::optional<std::int64_t> id;
    std::string name;  ///< the speaker's key "Story_<n>_Role"
    std::string txt;   ///< the text's key, or the text itself with `originTxt`
    bool originTxt = false;
    std::optional<DialogBg> dialogBg;
    std::vector<SoundEntry> music;
    bool over = false;
    std::optional<double> scrollHeight;
    bool notTouchMask = false;
    bool notLiterally = false;
    std::function<void()> extraFunc;
};

struct StoryConfig {
    std::vector<DialogLine> dialog;
    std::optional<DialogBg> dialogBg;
    bool literally = false;
    bool notImgArrow = false;
};

inline constexpr std::string_view kStoryInterlude = "TcStoryInterlude";
inline constexpr std::string_view kOtherInterlude = "TcOtherInterlude";
inline constexpr std::string_view kSectionInterlude = "TcSectionInterlude";
inline constexpr std::string_view kHaremPlot = "TcHaremPlot";
inline constexpr std::string_view kVisitPlot = "TcVisitPlot";

/// Reads one script from its row of the table; unknown fields are left aside.
StoryConfig readStoryConfig(const json::value& row);

class StoryScripts : public frame::Module {
public:
    /// The script `configNum` (from 1) of the table `dialogConfig`; null when the table has no such entry.
    StoryConfig* entry(std::string_view dialogConfig, std::int64_t configNum);

private:
    std::vector<StoryConfig>& table(std::string_view name);
    void makeTexts(std::vector<StoryConfig>& other);
    std::map<std::string, std::vector<StoryConfig>, std::less<>> tables_;
};

}  // namespace ost::gameUI::story
