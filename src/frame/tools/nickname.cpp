/*
 * Checks a name that a player typed and returns the verdict with a message. checkNickname takes
 * the limits for the kind of name, then runs its tests in a fixed order, and the first failure
 * decides the message. Failures leave through fail(), which also shows the message unless the
 * caller asked for silence.
 */
#include "frame/tools/nickname.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "frame/tools/translate.hpp"
#include "frame/utils/stringUtils.hpp"

namespace ost::frame {

namespace {

// Serves twice: as the longest length for a kind outside the table, and as the fallback when the
// configuration has no value for a kind inside it.
constexpr std::int64_t kOtherKindLongest = 21;
constexpr std::size_t kMostBlanks = 5;

struct KindKeys {
    std::string_view longest, shortest;
};
// Indexed by `kind`, so the order of the rows is part of the meaning of that number; lengthLimits
// checks the range before using it.
constexpr KindKeys kKindKeys[] = {
    {"MaxNicknameLength", "MinNicknameLength"},
    {"MaxChildrenNicknameLength", "MinChildrenNicknameLength"},
    {"MaxAllianceNameLength", "MinAllianceNameLength"},
};

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::int64_t envNumber(ConfigTables& tables, std::string_view key, std::int64_t fallback) {
    const auto* value = tables.envCfg(key);
    return value ? fromJson<std::int64_t>(*value) : fallback;
}

}  // namespace

std::pair<std::int64_t, std::int64_t> Nicknames::lengthLimits(int kind) {
    if (kind < 0 || kind >= int(std::size(kKindKeys))) return {kOtherKindLongest, 0};
    auto& tables = mod<ConfigTables>();
    const auto& keys = kKindKeys[kind];
    return {envNumber(tables, keys.longest, kOtherKindLongest), envNumber(tables, keys.shortest, 0)};
}

NicknameCheck Nicknames::fail(std::string message, bool silent) {
    // The prompt hook may be unset and is tested before the call. The message is shown before it
    // is moved into the result, which carries it even when silent.
    if (!silent && client().hooks().common.prompt) client().hooks().common.prompt(message);
    return {false, std::move(message)};
}

NicknameCheck Nicknames::checkNickname(std::optional<std::string_view> name, int kind, bool silent, bool checkSame) {
    const auto [longest, shortest] = lengthLimits(kind);
    const auto& texts = client().dictionaries();
    const auto text = [&](std::string_view key) { return std::string(texts.langFile(key)); };
    if (!name || name->empty()) return fail(text("Tools_Common_Prompt_NoEmpty"), silent);
    // A name of blanks alone is caught before trimming, so it gets its own message instead of
    // being reported as too short.
    if (std::ranges::all_of(*name, [](char c) { return c == ' '; }))
        return fail(text("Tools_Common_Prompt_NoSpace"), silent);
    // The tests from here on use the trimmed name, so blanks at either end count neither as inner
    // blanks nor towards the length.
    const auto trimmed = stringUtils::removeHeadAndTailSpace(*name);
    if (std::size_t(std::ranges::count(trimmed, ' ')) > kMostBlanks)
        return fail(text("Tools_Common_Prompt_SpaceToMore"), silent);
    // Starts at 1 because each step looks back one character. Any two neighbouring white
    // characters fail, so a space followed by a tab is refused like two spaces.
    for (std::size_t i = 1; i < trimmed.size(); ++i)
        if (isWhite(trimmed[i - 1]) && isWhite(trimmed[i]))
            return fail(text("Tools_Common_Prompt_SpaceContinuous"), silent);
    const auto width = std::int64_t(stringUtils::wlen(trimmed));
    const auto lang = client().langCode();
    // Both limits are inclusive: with a limit of 21, a width of 21 passes and 22 fails. The limit
    // is written into the message.
    if (width > longest)
        return fail(sharpReplace(text("Tools_Common_Prompt_Length"), TextArg(longest), lang, &client().log()), silent);
    if (width < shortest)
        return fail(
            sharpReplace(text("Tools_Common_Prompt_Not_Enough_Length"), TextArg(shortest), lang, &client().log()),
            silent);
    const auto& nickName = client().hooks().common.nickName;
    // The comparison with the current name applies just to role names and on request; the hook is
    // tested before it is called.
    if (kind == kRoleName && checkSame && nickName && trimmed == nickName())
        return fail(text("KnapsackScence_changeNameCardDialog_NoChangePrompt"), silent);
    if (stringUtils::isHaveIllegalChar(trimmed) || stringUtils::isSpecialCharacters(trimmed))
        return fail(text("Tools_Common_Prompt_Illegal"), silent);
    return {true, {}};
}

}  // namespace ost::frame
