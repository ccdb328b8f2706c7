#pragma once
// Addresses by role: the game server's pool, the log service, the hot update's base, the music base, the
// out-of-game notice, share pages and the game's social-network page. The host names are settings; the paths and
// query forms are the servers' own.

#include <optional>
#include <string>
#include <string_view>

#include "frame/module.hpp"

namespace ost::session {

class UrlTools : public frame::Module {
public:
    /// The pool address in use, ending in "/".
    std::string getUrl() const;
    /// The log address of the region in use.
    std::string getLogUrl() const;
    /// The hot update's base on the content-delivery host after `previousIndex` (1-based, wrapping), or the first.
    std::string getUpdateUrl(std::optional<int> previousIndex = std::nullopt) const;
    /// The base of music and voice downloads, ending in "/".
    std::string musicUrl() const;
    /// The notice of this application, retail id and language, with the timer as a cache breaker.
    std::string getNoticeUrl() const;
    /// A share page: kind 1 a hero's, kind 2 the player's invitation; nothing for other kinds.
    std::optional<std::string> getShareUrl(int sType, std::string_view id = {}) const;
    /// The social-network page of the current language (English for languages without one).
    std::string getFBUrl() const;
};

/// The share link's coding: all but letters, digits, "." and "-" as "%XX", then blanks as "+".
std::string shareUrlEncode(std::string_view text);

}  // namespace ost::session
