/*
 * Checks an address against a short list of schemes and passes it to a launcher only if it fits.
 * UrlOpener::open relies on canOpenUrl for the whole check, whichever launcher is set.
 */
#include "platform/native/open_url.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace ost::platform {

namespace {

// Schemes and whether an address of that scheme must name a host ("https://" alone opens nothing).
struct Scheme {
    std::string_view prefix;
    bool needsHost;
};
constexpr std::array kSchemes{Scheme{"http://", true}, Scheme{"https://", true}, Scheme{"mailto:", false}};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool plainCharacters(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // As a signed char, a UTF-8 byte such as 0xC3 would be negative and count as a control
        // character.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

}  // namespace

bool canOpenUrl(std::string_view address) {
    if (!plainCharacters(address)) return false;
    for (const auto& scheme : kSchemes) {
        if (!startsWithNoCase(address, scheme.prefix)) continue;
        const std::string_view rest = address.substr(scheme.prefix.size());
        if (rest.empty()) return false;
        return !scheme.needsHost || (rest.front() != '/' && rest.front() != '?' && rest.front() != '#');
    }
    return false;
}

UrlOpener::UrlOpener() : launch_([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }) {}

bool UrlOpener::open(std::string_view address) const {
    // Calling an empty std::function would throw, so a missing launcher counts as a refusal.
    if (!canOpenUrl(address) || !launch_) return false;
    return launch_(std::string(address));
}

}  // namespace ost::platform
