#pragma once
// HTTP requests and downloads, driven from the event loop.
//
// `HttpClient` runs every transfer at once without blocking; the loop calls `pump()` once a frame, and every result
// and progress callback is delivered from there, never from inside `request` or `cancel`. A request whose owner
// ends, or that is cancelled, is stopped and never calls back. HTTPS certificates and host names are always
// verified; a refused certificate is an error result.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "platform/files/base_dir.hpp"

namespace ost::platform {

class Folders;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Where a download goes: a relative path inside one of the client's writable folders.
struct HttpSaveTo {
    std::string path;
    BaseDir base = BaseDir::Documents;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// The whole transfer's time limit; 0 means none.
    std::int64_t timeoutMs = 30000;
    /// Responses larger than this fail with `HttpError::TooLarge`.
    std::size_t maxBytes = std::size_t(64) << 20;
    /// When set, the body goes to this file (written under a temporary name, renamed once complete). A status other
    /// than 2xx is then a failure and leaves the old file, if any, as it was. A path that its folder refuses, and the
    /// resource folder, fail with `HttpError::File`.
    std::optional<HttpSaveTo> saveTo;
};

enum class HttpError {
    None,
    Timeout,
    TooLarge,
    Certificate,  ///< the peer's certificate or host name was refused
    Network,      ///< name lookup, connection or protocol failure
    Status,       ///< a download answered with a status other than 2xx
    File,         ///< a download could not be written
    BadRequest,   ///< the request itself could not be made (bad URL or method)
};

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string message;  ///< what went wrong, for logs; empty on success
    int status = 0;       ///< the HTTP status when one arrived
    HttpHeaders headers;  ///< names in lower case, in arrival order (of the last response when redirected)
    std::string body;     ///< empty for downloads
    std::int64_t bytes = 0;

    bool ok() const { return error == HttpError::None; }
    /// The first header of that lower-case name, or "".
    std::string header(std::string_view lowerName) const;
};

struct HttpProgress {
    std::int64_t received = 0;
    std::int64_t total = 0;  ///< 0 when unknown
    std::int64_t sent = 0;
    std::int64_t sendTotal = 0;
};

struct HttpOptions {
    /// Trusted certificate authorities (a PEM file) in place of the system's own; empty: the system's.
    std::string caFile;
    std::string userAgent = "ostravel";
    /// The folders that downloads are written into; without them every download fails with `HttpError::File`.
    const Folders* folders = nullptr;
};

class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Stops every transfer without calling back.
    ~HttpClient();

    /// Starts a request; `done` runs once from a later `pump()`, unless the request is cancelled or the callback's
    /// owner ends first. `progress` (optional) runs from `pump()` when the counts changed.
    Token request(HttpRequest request, Callback<const HttpResponse&> done, Callback<const HttpProgress&> progress = {});
    /// Stops a request; it never calls back. Unknown and finished tokens are ignored.
    void cancel(Token token);
    void cancelAll();
    /// Advances the transfers and delivers what finished. Call once a frame.
    void pump();
    /// Requests started and not yet delivered or cancelled.
    std::size_t pending() const;
    /// Those of them that go to this machine (127.0.0.1 or localhost), whose answers a virtual clock waits for.
    std::size_t pendingLoopback() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ost::platform
