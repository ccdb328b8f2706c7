#pragma once
// Turns one request record into one HTTP request: the body by the kind of request, the request text of ordinary
// actions enciphered under the session key, the headers and the time-out. It keeps no state and never looks at an
// answer: the listener receives the platform's response as it arrives.

#include <cstddef>
#include <optional>
#include <string>

#include "frame/module.hpp"
#include "platform/net/http.hpp"
#include "session/net/netRecords.hpp"

namespace ost::session {

/// Answers larger than this fail as a transport failure.
inline constexpr std::size_t kMaxAnswerBytes = std::size_t(8) << 20;
inline constexpr std::int64_t kPostTimeoutMs = 20000;
inline constexpr std::int64_t kNoticeTimeoutMs = 3000;
inline constexpr const char* kEnvelopeVersion = "1.8";

/// How a request is sent: the build's form, the session key and the installation's id.
struct SendContext {
    bool release = true;  ///< enciphered wire (release builds); false: plain JSON text
    std::optional<std::string> sessionKey;
    std::string clientId;
};

/// The body of a POST, or nullopt for a release-build ordinary action when no session key is set.
std::optional<std::string> buildEnvelope(const NetRequest& request, const SendContext& context);
/// The whole HTTP request; nullopt as for `buildEnvelope`.
std::optional<platform::HttpRequest> buildHttpRequest(const NetRequest& request, const SendContext& context);

class NetSendMod : public frame::Module {
public:
    /// Sends the record; the listener runs once from a later frame. A null token when the request could not be built
    /// (an ordinary action of a release build without session key); nothing is sent then.
    Token request(const NetRequest& request, Callback<const platform::HttpResponse&> listener);
    SendContext context() const;
};

}  // namespace ost::session
