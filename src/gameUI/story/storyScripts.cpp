/*
 * Turns rows of the design data into dialogue scripts and keeps them per table. entry() asks
 * table(), which on the first request reads the rows and, for "TcOtherInterlude", fills in item
 * names and attaches the prompt buttons before storing the result. Later requests get the same
 * script objects, including marks made in them meanwhile.
 */
#include "gameUI/story/storyScripts.hpp"

#include "frame/client.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/story/promptDialogs.hpp"
#include "modules/economy/itemRecords.hpp"
#include "session/login/dataMod.hpp"

namespace ost::gameUI::story {

namespace {

// An empty result tells changeBg() to leave the background as it is, which differs from a stored 0
// or -1.
std::optional<DialogBg> readBg(const json::object& o) {
    const auto* v = o.if_contains("dialogBg");
    if (!v) return std::nullopt;
    if (v->is_string()) return DialogBg(std::string(v->get_string()));
    if (const auto n = fromJson<std::optional<std::int64_t>>(*v)) return DialogBg(*n);
    return std::nullopt;
}

// A line's sounds: one entry, or a list of them started in order.
std::vector<SoundEntry> readMusic(const json::object& o) {
    const auto* v = o.if_contains("music");
    if (!v) return {};
    if (v->is_array()) return fromJson<std::vector<SoundEntry>>(*v);
    if (v->is_object()) return {fromJson<SoundEntry>(*v)};
    return {};
}

// The fallback stands in only for an absent key; a key that is present, even with null, goes
// through fromJson.
template <class T>
T field(const json::object& o, std::string_view key, T fallback = {}) {
    const auto* v = o.if_contains(key);
    return v ? fromJson<T>(*v) : fallback;
}

DialogLine readLine(const json::object& o) {
    DialogLine line;
    line.roleType = field<std::int64_t>(o, "roleType");
    line.id = field<std::optional<std::int64_t>>(o, "id");
    line.name = field<std::string>(o, "name");
    line.txt = field<std::string>(o, "txt");
    line.originTxt = field<bool>(o, "originTxt");
    line.dialogBg = readBg(o);
    line.music = readMusic(o);
    line.over = field<bool>(o, "over");
    line.scrollHeight = field<std::optional<double>>(o, "scrollHeight");
    line.notTouchMask = field<bool>(o, "notTouchMask");
    line.notLiterally = field<bool>(o, "notLiterally");
    return line;
}

}  // namespace

StoryConfig readStoryConfig(const json::value& row) {
    StoryConfig config;
    const auto* o = row.if_object();
    // A row that is not an object gives an empty script, so table() still stores it and the
    // numbers of later rows do not shift.
    if (!o) return config;
    if (const auto* dialog = o->if_contains("dialog"); dialog && dialog->is_array())
        for (const auto& line : dialog->get_array())
            if (line.is_object()) config.dialog.push_back(readLine(line.get_object()));
    config.dialogBg = readBg(*o);
    config.literally = field<bool>(*o, "literally");
    config.notImgArrow = field<bool>(*o, "notImgArrow");
    return config;
}

// Numbers start at 1, so the 0 that StoryOptions holds by default finds nothing. The pointer stays
// valid when other tables load, since map nodes do not move and a stored list is not resized.
StoryConfig* StoryScripts::entry(std::string_view dialogConfig, std::int64_t configNum) {
    auto& rows = table(dialogConfig);
    if (configNum < 1 || configNum > std::int64_t(rows.size())) return nullptr;
    return &rows[std::size_t(configNum - 1)];
}

std::vector<StoryConfig>& StoryScripts::table(std::string_view name) {
    if (auto it = tables_.find(name); it != tables_.end()) return it->second;
    std::vector<StoryConfig> rows;
    for (const auto& row : mod<session::DataMod>().getTcData(name).rows) rows.push_back(readStoryConfig(row));
    if (name == kOtherInterlude) {
        makeTexts(rows);
        installPromptButtons(rows);
    }
    return tables_.emplace(std::string(name), std::move(rows)).first->second;
}

// The lines whose texts name items are made once, in the language of this moment.
void StoryScripts::makeTexts(std::vector<StoryConfig>& other) {
    auto& data = mod<session::DataMod>();
    auto itemName = [&](std::int64_t id) -> std::string {
        const auto* row = data.findTcRow<modules::ItemCfg>("TcItem", json::object{{"Id", id}});
        return row ? row->Name : std::string();
    };
    const auto& texts = client().dictionaries();
    // Entry and line count from 1, so 0 must not be passed; numbers beyond the data are skipped.
    // The key in txt is replaced by the finished text, and originTxt tells showContent() not to
    // look it up again.
    auto make = [&](std::size_t entry, std::size_t line, const frame::TextArgMap& args) {
        if (entry > other.size() || line > other[entry - 1].dialog.size()) return;
        auto& l = other[entry - 1].dialog[line - 1];
        l.txt = frame::sharpReplace(texts.storyFile(l.txt), args, texts.langCode());
        l.originTxt = true;
    };
    make(1, 1, {{"name", itemName(501)}});
    make(1, 2, {{"name1", itemName(303)}, {"name2", itemName(529)}});
    make(6, 1, {{"name", itemName(16)}});
    make(6, 2, {{"name", itemName(16)}});
    make(6, 3, {{"name", itemName(569)}});
}

}  // namespace ost::gameUI::story
