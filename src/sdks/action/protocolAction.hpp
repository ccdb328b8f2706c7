#pragma once
// The user-agreement check: compares the agreement versions that the publisher publishes with what this
// installation accepted ("protocol.json" in the documents folder).

#include <functional>
#include <string_view>

#include "base/json.hpp"
#include "base/lifetime.hpp"

namespace ost::sdks {

class NetModule;
class SdkTools;

/// What "protocol.json" holds once the player accepted: isAccept 1 and each agreement's version as published.
inline constexpr std::string_view kProtocolFile = "protocol.json";

/// `show`: an agreement view must open; `versionInfo`: agreement name -> published version; `isUpdate`: accepted
/// before, but a newer version is out.
using ProtocolAnswer = std::function<void(bool show, const json::object& versionInfo, bool isUpdate)>;

/// The decision itself, from the publisher's answer (empty when the query failed) and the acceptance record.
struct ProtocolDecision {
    bool show = false;
    bool isUpdate = false;
    json::object versionInfo;
};
ProtocolDecision decideProtocol(const json::object& answer, const json::object& accepted);

/// The region name the publisher keys its agreements by.
std::string_view protocolArea(std::int64_t appId);

class ProtocolAction {
public:
    ProtocolAction(NetModule& net, SdkTools& tools) : net_(net), tools_(tools) {}
    void isShowProtocol(ProtocolAnswer done);
    /// Stores the acceptance of these versions, so the check stops showing them.
    void accept(const json::object& versionInfo);

private:
    json::object acceptedRecord() const;

    NetModule& net_;
    SdkTools& tools_;
    Lifetime life_;
};

}  // namespace ost::sdks
