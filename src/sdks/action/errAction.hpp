#pragma once
// Uploads of error texts to the publisher's log agent: first a check (act_id 1402), then the upload itself (act_id
// 1400). Every failure ends quietly and leaves the text where it was, so the local log is tried again next start.

#include <string>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "base/lifetime.hpp"

namespace ost::sdks {

class NetModule;
class SdkTools;
class ErrFile;

class ErrAction {
public:
    ErrAction(NetModule& net, SdkTools& tools, ErrFile& file) : net_(net), tools_(tools), file_(file) {}
    ErrAction(const ErrAction&) = delete;
    ErrAction& operator=(const ErrAction&) = delete;

    /// Uploads "error.log" when there is one (an empty file too) and deletes it once the agent has taken it.
    void upLoadErrorMsg();
    /// Uploads a crash text (an empty one too); `done` receives the agent's answer. The local log is not touched.
    void upCrashLog(const std::string& text, Callback<const json::object&> done);
    /// The completion of the local log's upload: deletes the file.
    void upLoadCallback(const json::object& answer);

private:
    void upload(std::string text, Callback<const json::object&> done);
    void send(json::object data, Callback<const json::object&> done);

    NetModule& net_;
    SdkTools& tools_;
    ErrFile& file_;
    Lifetime life_;
};

}  // namespace ost::sdks
