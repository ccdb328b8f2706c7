#include "sdks/event.hpp"

#include "platform/unhandled.hpp"
#include "sdks/sdkContext.hpp"

namespace ost::sdks {

void SdkEvent::init(StackTraceFormatter getStackTrace) {
    getStackTrace_ = std::move(getStackTrace);
    if (auto* sink = ctx_.core.services.errors) installErrorHook(*sink);
    keyHook_ = !ctx_.core.tools.isiOSDevice();
}

bool SdkEvent::unhandledError(std::string_view message, const std::string& trace) {
    ctx_.core.errFile.writeMsg(message, getStackTrace_ ? getStackTrace_(trace) : trace);
    return true;
}

void SdkEvent::systemEvent(std::string_view type) {
    if (type == "applicationSuspend") ctx_.withAdapter("appSuspend", [](SdkAdapter& a) { a.appSuspend(); });
    if (type == "applicationResume") ctx_.withAdapter("appResume", [](SdkAdapter& a) { a.appResume(); });
}

bool SdkEvent::key(std::string_view keyName, std::string_view phase) {
    if (!keyHook_ || keyName != "back" || phase != "up") return false;
    const auto& back = ctx_.core.state.getBackKeyCallback();
    if (ctx_.core.config.getIsCustomerKeyEvent()) {
        if (back) back();
    } else {
        ctx_.withAdapter("appExit", [](SdkAdapter& a) { a.appExit(); });
    }
    return true;
}

void SdkEvent::installErrorHook(platform::ErrorSink& sink) {
    sink.setLog([this](const std::string& line) { unhandledError(line, ""); }, life_.owner());
}

}  // namespace ost::sdks
