/*
 * Runs HTTP transfers on one libcurl multi handle without blocking. `request` builds a heap-held
 * `Transfer`, configures its easy handle and stores it in a map by token id, and curl's callbacks
 * fill that same object while `pump` drives the multi handle. Every pump advances the transfers,
 * marks those that ended, then delivers progress and last the results. A download is written to a
 * temporary file that is renamed over its target only if nothing failed. User callbacks may cancel
 * requests, so delivery first collects ids and looks each one up again.
 */
#include "platform/net/http.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <system_error>

#include "platform/files/folders.hpp"

namespace ost::platform {

namespace fs = std::filesystem;

// The match is exact and `onHeader` stores names in lower case, so "content-type" finds a header
// that "Content-Type" would miss.
std::string HttpResponse::header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerName) return value;
    return {};
}

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // `std::tolower` is undefined for negative values, which a plain `char` above 127 can be;
    // hence the `unsigned char` parameter.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The result points into the caller's text and lives no longer than it. `onHeader` relies on this
// to drop the line ending that curl leaves on each header line.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// One transfer in flight. It lives in the client's map from `request` until it is delivered or cancelled.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpRequest request;
    Callback<const HttpResponse&> done;
    Callback<const HttpProgress&> progress;
    HttpResponse response;
    // `onProgress` overwrites `now` while curl runs; `reported` holds the counts last handed to
    // the user's callback. `deliverProgress` calls back only when the two differ.
    HttpProgress now, reported;
    // Downloads: the temporary file that becomes `request.saveTo` once the transfer succeeded.
    int fd = -1;
    fs::path tempPath;
    fs::path target;
    // A curl callback can only abort, not say why, so these two flags keep the real reason for
    // `errorOf`.
    bool fileFailed = false;
    bool tooLarge = false;
    bool finished = false;
    /// The first pump that may deliver it (see `HttpClient::request`).
    std::uint64_t deliverableFrom = 0;
    CURLcode result = CURLE_OK;
    // Curl writes into this buffer through a raw pointer, one reason why a `Transfer` must never
    // move in memory.
    char curlError[CURL_ERROR_SIZE] = {};
    std::uint64_t ownerHook = 0;

    // The easy handle must have left the multi handle by now; `remove` and `deliverFinished` see
    // to that. Discarding the file here means that a cancelled download leaves no temporary file
    // behind.
    ~Transfer() {
        if (headerList) curl_slist_free_all(headerList);
        if (easy) curl_easy_cleanup(easy);
        discardFile();
    }
    // May be called repeatedly, since both members are reset. After a successful rename `complete`
    // clears `tempPath` first, so nothing is deleted then.
    void discardFile() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!tempPath.empty()) {
            std::error_code ec;
            fs::remove(tempPath, ec);
            tempPath.clear();
        }
    }
};

// Returning any count other than `n` makes curl abort the transfer. The limit is inclusive: with
// `maxBytes` 100 and 90 bytes stored, a chunk of 10 is accepted and one of 11 is refused whole.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (std::size_t(t.response.bytes) + n > t.request.maxBytes) {
        t.tooLarge = true;
        return 0;
    }
    t.response.bytes += std::int64_t(n);
    if (t.fd < 0) {
        t.response.body.append(data, n);
        return n;
    }
    // A write may take only part of the data: of 1000 bytes the first call may store 600, and the
    // next then asks for the remaining 400. An interrupted call is simply repeated.
    for (std::size_t off = 0; off < n;) {
        const ssize_t w = ::write(t.fd, data + off, n - off);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            t.fileFailed = true;
            return 0;
        }
        off += std::size_t(w);
    }
    return n;
}

// Only the first colon splits the line, so a value may contain colons itself: "Host-Info: a:80"
// becomes "host-info" and "a:80". The blank line that ends the headers has no colon and is
// skipped. The full size is returned in every case, because curl would take less as an error.
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line; keep only the last one's headers.
    if (line.starts_with("HTTP/")) {
        t.response.headers.clear();
        return line.size();
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos)
        t.response.headers.emplace_back(lower(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
    return line.size();
}

// Curl passes each total before its count, while `HttpProgress` has the count first, so the pairs
// are swapped here. The user's callback is not run from here, as it may cancel the transfer that
// curl is still working on; returning 0 lets curl continue.
int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto& t = *static_cast<Transfer*>(user);
    t.now = {std::int64_t(dlNow), std::int64_t(dlTotal), std::int64_t(ulNow), std::int64_t(ulTotal)};
    return 0;
}

// The flags are tested before the curl code, because an abort from `onBody` reaches curl as a
// write error and would otherwise be reported as `Network`.
HttpError errorOf(const Transfer& t) {
    if (t.tooLarge) return HttpError::TooLarge;
    if (t.fileFailed) return HttpError::File;
    switch (t.result) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        // Curl gives this code when it finds the size over the limit itself, for instance from the
        // announced length; `onBody` catches bodies that announce none. Both end as the same
        // error.
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpError::Certificate;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::BadRequest;
        default:
            return HttpError::Network;
    }
}

bool isSuccessStatus(int status) { return status >= 200 && status < 300; }

}  // namespace

struct HttpClient::Impl {
    HttpOptions options;
    CURLM* multi = nullptr;
    // Owns the transfers. Curl and the callbacks hold raw pointers to them, so the map stores
    // pointers and the objects stay at a fixed address.
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::uint64_t nextId = 1;
    /// Pumps begun so far.
    std::uint64_t pumps = 0;

    bool configure(Transfer& t);
    bool openDownload(Transfer& t);
    void remove(std::uint64_t id, bool keepOwnerHook = false);
    void collectFinished();
    void deliverProgress();
    void deliverFinished();
    void complete(Transfer& t);
};

// Returns false for a malformed method or header, which `request` turns into `BadRequest`. Curl
// keeps pointers to the transfer, its body and its header list, so all of them must outlive the
// easy handle's work.
bool HttpClient::Impl::configure(Transfer& t) {
    const auto& r = t.request;
    CURL* e = t.easy;
    // This is how `collectFinished` gets from a finished easy handle back to its `Transfer`.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // The first URL and all redirects are held to these two schemes; a "file:" URL fails with
    // `CURLE_UNSUPPORTED_PROTOCOL`, which `errorOf` reports as `BadRequest`.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_USERAGENT, options.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // A negative limit is raised to 0, which curl takes as no limit at all.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(std::max<std::int64_t>(0, r.timeoutMs)));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.curlError);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    // Curl leaves progress reporting off by default, and `onProgress` would never run without
    // this.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);

    const std::string method = [&] {
        std::string m = r.method;
        std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return m;
    }();
    // Letters only, so no space or line break can get into the request line. Upper-casing came
    // first, so "post" passes and is treated as "POST" below.
    if (method.empty() || !std::all_of(method.begin(), method.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return false;
    // With `CURLOPT_CUSTOMREQUEST` alone, curl would wait for the body that a HEAD response
    // announces but never sends.
    if (method == "HEAD")
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    else if (method != "GET")
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    // A POST or PUT without a body still takes this path and sends a length of 0. The explicit
    // size lets the body contain zero bytes, and curl does not copy the data but reads it from
    // `t.request`.
    if (!r.body.empty() || method == "POST" || method == "PUT") {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    }
    for (const auto& [name, value] : r.headers) {
        // A line break would begin another header line, and a colon inside the name would move the
        // point where name and value split.
        if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
            return false;
        // "Name;" is curl's way of sending a header whose value is empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    return true;
}

bool HttpClient::Impl::openDownload(Transfer& t) {
    const HttpSaveTo& to = *t.request.saveTo;
    if (!options.folders || to.base == BaseDir::Resource) return false;
    const auto target = options.folders->resolve(to.path, to.base);
    if (!target || to.path.empty()) return false;
    t.target = *target;
    std::error_code ec;
    // The error is ignored because a missing folder makes the `open` below fail anyway.
    fs::create_directories(t.target.parent_path(), ec);
    t.tempPath = temporarySibling(t.target);
    t.fd = ::open(t.tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // With `O_EXCL` the open also fails when the file already exists. Forgetting the path keeps
    // `discardFile` from deleting a file that this transfer did not create.
    if (t.fd < 0) t.tempPath.clear();
    return t.fd >= 0;
}

// `keepOwnerHook` is true when the owner's own end hook makes the call, as there is then no hook
// left to cancel. The handle leaves the multi handle before `t` goes out of scope and frees it.
void HttpClient::Impl::remove(std::uint64_t id, bool keepOwnerHook) {
    auto it = transfers.find(id);
    if (it == transfers.end()) return;
    auto t = std::move(it->second);
    transfers.erase(it);
    if (!keepOwnerHook && t->ownerHook) t->done.owner().cancelOnEnd(t->ownerHook);
    if (t->easy) curl_multi_remove_handle(multi, t->easy);
}

// Only marks the transfers; removing them is left to `deliverFinished`, so progress can still be
// reported in between.
void HttpClient::Impl::collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        t->finished = true;
        t->result = msg->data.result;
    }
}

void HttpClient::Impl::deliverProgress() {
    std::vector<std::uint64_t> changed;
    for (auto& [id, t] : transfers)
        if (t->progress && (t->now.received != t->reported.received || t->now.total != t->reported.total ||
                            t->now.sent != t->reported.sent || t->now.sendTotal != t->reported.sendTotal))
            changed.push_back(id);
    for (auto id : changed) {
        auto it = transfers.find(id);  // an earlier callback may have cancelled it
        if (it == transfers.end()) continue;
        auto& t = *it->second;
        t.reported = t.now;
        const HttpProgress snapshot = t.now;
        // The callback and the counts are copied because the callback may cancel this very
        // transfer, which destroys `t` while it is still running.
        auto progress = t.progress;
        progress(snapshot);
    }
}

// Needs the easy handle alive, since status and final URL are read from it, but already out of the
// multi handle. The URL belongs to curl and is therefore copied.
void HttpClient::Impl::complete(Transfer& t) {
    long status = 0;
    if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    auto& res = t.response;
    res.status = int(status);
    char* answered = nullptr;
    if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &answered);
    res.url = answered ? std::string(answered) : t.request.url;
    // An error that `request` set before the start is kept; `errorOf` would see `CURLE_OK` there
    // and report success.
    if (res.error == HttpError::None) res.error = errorOf(t);
    if (res.error != HttpError::None && res.message.empty())
        res.message = t.tooLarge       ? "response larger than the limit"
                      : t.curlError[0] ? std::string(t.curlError)
                                       : std::string(curl_easy_strerror(t.result));
    if (!t.request.saveTo) return;
    // Only downloads reach this point. A 404 without `saveTo` stays `ok()` with status 404, while
    // with `saveTo` it becomes a `Status` error, so an error page never replaces the stored file.
    if (res.ok() && !isSuccessStatus(res.status)) {
        res.error = HttpError::Status;
        res.message = "status " + std::to_string(res.status);
    }
    const bool closed = t.fd >= 0 && ::fsync(t.fd) == 0 && ::close(t.fd) == 0;
    t.fd = -1;
    // The rename replaces the target in one step, so a reader sees either the old file or the
    // complete new one.
    if (res.ok() && (!closed || ::rename(t.tempPath.c_str(), t.target.c_str()) != 0)) {
        res.error = HttpError::File;
        res.message = "cannot store " + t.request.saveTo->path;
    }
    if (res.ok()) t.tempPath.clear();
    t.discardFile();
}

void HttpClient::Impl::deliverFinished() {
    std::vector<std::uint64_t> ready;
    for (auto& [id, t] : transfers)
        if (t->finished && pumps >= t->deliverableFrom) ready.push_back(id);
    for (auto id : ready) {
        auto it = transfers.find(id);
        if (it == transfers.end()) continue;
        // Taken out of the map before the callback runs, so `pending` no longer counts it and
        // cancelling its token from inside the callback does nothing.
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers.erase(it);
        if (t->ownerHook) t->done.owner().cancelOnEnd(t->ownerHook);
        if (t->easy) curl_multi_remove_handle(multi, t->easy);
        complete(*t);
        auto done = std::move(t->done);
        const HttpResponse response = std::move(t->response);
        // Frees the handle and buffers before the callback runs; `done` and `response` were moved
        // out for that reason.
        t.reset();
        done(response);
    }
}

HttpClient::HttpClient(HttpOptions options) : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->options = std::move(options);
    impl_->multi = curl_multi_init();
}

// The transfers go first: their easy handles must leave the multi handle before it is cleaned up,
// and their owner hooks hold a raw pointer to `impl_`.
HttpClient::~HttpClient() {
    cancelAll();
    curl_multi_cleanup(impl_->multi);
    curl_global_cleanup();
}

Token HttpClient::request(HttpRequest request, Callback<const HttpResponse&> done,
                          Callback<const HttpProgress&> progress) {
    const Token token{impl_->nextId++};
    // Read before `done` is moved into the transfer below.
    const Owner owner = done.owner();
    if (!owner.alive()) return token;  // nothing would ever hear of it
    auto t = std::make_unique<Transfer>();
    t->id = token.id;
    t->request = std::move(request);
    t->done = std::move(done);
    t->progress = std::move(progress);
    t->easy = curl_easy_init();
    // A request that cannot start still answers, from the next pump, like every other request.
    if (!t->easy || !impl_->configure(*t)) {
        t->response.error = HttpError::BadRequest;
        t->response.message = "invalid request";
        t->finished = true;
    } else if (t->request.saveTo && !impl_->openDownload(*t)) {
        t->response.error = HttpError::File;
        t->response.message = "cannot create " + t->request.saveTo->path;
        t->finished = true;
    } else if (curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
        t->response.error = HttpError::Network;
        t->response.message = "cannot start the transfer";
        t->finished = true;
    }
    // This handle never joined the multi handle. A null `easy` tells `remove` and `complete` to
    // leave curl alone.
    if (t->finished && t->easy) {
        curl_easy_cleanup(t->easy);
        t->easy = nullptr;
    }
    // A transfer under way is never delivered by the pump that first advances it: whether a quick peer's answer is
    // read in that very pump depends on how the threads of the machine were scheduled, and a frame's outcome must
    // not. A request that could not start involves no peer and answers from the next pump.
    t->deliverableFrom = impl_->pumps + (t->finished ? 1 : 2);
    auto* raw = t.get();
    impl_->transfers.emplace(token.id, std::move(t));
    if (!owner.isForever()) {
        Impl* impl = impl_.get();
        // Registered after the transfer is in the map, where `remove` looks for it. An owner that
        // lasts forever never ends and needs no hook.
        raw->ownerHook = owner.onEnd([impl, id = token.id] { impl->remove(id, true); });
    }
    return token;
}

void HttpClient::cancel(Token token) { impl_->remove(token.id); }

void HttpClient::cancelAll() {
    while (!impl_->transfers.empty()) impl_->remove(impl_->transfers.begin()->first);
}

// The count rises first because `deliverFinished` compares against the current pump. Progress goes
// before results, so the last counts arrive ahead of the final answer.
void HttpClient::pump() {
    ++impl_->pumps;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    impl_->collectFinished();
    impl_->deliverProgress();
    impl_->deliverFinished();
}

std::size_t HttpClient::pending() const { return impl_->transfers.size(); }

namespace {

// The character after the host must end it: "localhost:80/x" and a bare "localhost" count,
// "localhost.example" does not.
bool isLoopback(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::string_view rest = url.substr(scheme + 3);
    for (std::string_view host : {"127.0.0.1", "localhost"}) {
        if (!rest.starts_with(host)) continue;
        if (rest.size() == host.size() || std::string_view(":/?#").find(rest[host.size()]) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace

// Judges by the URL that was requested, not by where a redirect led.
std::size_t HttpClient::pendingLoopback() const {
    return std::size_t(std::count_if(impl_->transfers.begin(), impl_->transfers.end(),
                                     [](const auto& entry) { return isLoopback(entry.second->request.url); }));
}

}  // namespace ost::platform
