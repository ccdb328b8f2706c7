#pragma once
// Addresses by role: the game server's pool, the log service and the out-of-game notice. The host names are
// settings; the paths and query forms are the servers' own.

#include <string>

#include "frame/module.hpp"

namespace ost::session {

class UrlTools : public frame::Module {
public:
    /// The pool address in use, ending in "/".
    std::string getUrl() const;
    /// The log address of the region in use.
    std::string getLogUrl() const;
    /// The notice of this application, retail id and language, with the timer as a cache breaker.
    std::string getNoticeUrl() const;
};

}  // namespace ost::session
