/*
 * Sends error texts to the log gateway in two steps, where the upload starts from the accepted
 * answer to a check request. Both steps go through send, which decides what counts as success and
 * calls the completion for nothing else. The local log and crash texts share this path and differ
 * in their completion: the local log's deletes the file, while a crash text's belongs to the
 * caller.
 */
#include "sdks/action/errAction.hpp"

#include "platform/native/native_bridge.hpp"
#include "sdks/configs/sdkConfig.hpp"
#include "sdks/file/errFile.hpp"
#include "sdks/net/netModule.hpp"
#include "sdks/sdkServices.hpp"
#include "sdks/tools/sdkTools.hpp"

namespace ost::sdks {

namespace {
constexpr int kCheckAct = 1402;
constexpr int kUploadAct = 1400;
}  // namespace

void ErrAction::upLoadErrorMsg() {
    // No value means there is no log; an empty file still gives a value and is uploaded.
    auto text = file_.readMsg();
    if (!text) return;
    upload(std::move(*text), Callback<const json::object&>(
                                 [this](const json::object& answer) { upLoadCallback(answer); }, life_.owner()));
}

// Reached after the upload itself succeeded, not after the check, so a text refused at either step
// stays on disk.
void ErrAction::upLoadCallback(const json::object&) { file_.removeMsg(); }

void ErrAction::upCrashLog(const std::string& text, Callback<const json::object&> done) {
    upload(text, std::move(done));
}

void ErrAction::upload(std::string text, Callback<const json::object&> done) {
    auto& config = net_.config();
    json::object check{{"act_id", kCheckAct},
                       {"app_id", config.getAppId()},
                       {"retail_id", config.getRetailId()},
                       {"client_version", config.getVersion()}};
    // The text moves into the check's completion and waits there; if the check is not accepted, it
    // is dropped with that completion.
    send(std::move(check), Callback<const json::object&>(
                               [this, text = std::move(text), done](const json::object&) {
                                   auto& cfg = net_.config();
                                   auto& bridge = net_.services().bridge;
                                   // Compression depends on the native bridge offering it; without
                                   // it the plain text goes into stack_info.
                                   const auto stack = bridge.has("gzipCompress") ? bridge.gzipCompress(text) : text;
                                   json::object data{{"act_id", kUploadAct},
                                                     {"app_id", cfg.getAppId()},
                                                     {"retail_id", cfg.getRetailId()},
                                                     {"device_id", tools_.getDeviceId()},
                                                     {"device_os", net_.services().device.platformName},
                                                     {"device_type", net_.services().device.model},
                                                     {"client_version", cfg.getVersion()},
                                                     {"stack_info", stack}};
                                   send(std::move(data), done);
                               },
                               life_.owner()));
}

void ErrAction::send(json::object data, Callback<const json::object&> done) {
    SdkRequest request;
    request.url = net_.config().getLogFrontendUrl();
    if (request.url.empty()) return;  // no log gateway for this application
    request.noLoading = true;
    request.data = std::move(data);
    // The log agent answers in its own way: success is `stat` 1402 or 1, in the decoded `data` when the outer
    // `stat` is 1, else in the outer record itself. Anything else, and every failure, calls nothing.
    const AnswerHandler handler = [done](NetModule&, const platform::HttpResponse& response, const SdkRequest&,
                                         const std::string&) {
        if (!response.ok()) return;
        const auto answer = readSdkAnswer(response.body);
        if (!answer.isJson) return;
        const json::object* body = &answer.outer;
        if (answer.stat == 1) {
            // An outer stat of 1 promises a decoded inner record. Without one there is nothing to
            // judge, so the completion is not called.
            if (!answer.inner) return;
            body = &*answer.inner;
        }
        // With outer stat 1 and inner stat 1402, the inner record is passed on; with outer stat
        // 1402, the outer record is. A missing stat matches neither value.
        const auto stat = integerField(*body, "stat");
        if (stat == kCheckAct || stat == 1) done(*body);
    };
    net_.networkRequest(std::move(request), std::string(act::errAgent), handler);
}

}  // namespace ost::sdks
