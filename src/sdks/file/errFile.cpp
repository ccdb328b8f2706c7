/*
 * Appends each error to one log by reading the whole file, adding the entry in memory and writing
 * everything back.
 */
#include "sdks/file/errFile.hpp"

#include "frame/tools/clock.hpp"
#include "frame/tools/timeUtils.hpp"
#include "platform/files/folders.hpp"
#include "sdks/configs/sdkState.hpp"
#include "sdks/sdkServices.hpp"

namespace ost::sdks {

void ErrFile::writeMsg(std::string_view message, std::string_view stack) {
    const auto& folders = services_.folders;
    // A missing log reads as empty text, so the first error needs no separate path.
    std::string text = folders.read(kName, platform::BaseDir::Documents).value_or("");
    if (text.size() >= kSoftLimit) text.clear();
    const auto now = services_.clock.wallSeconds();
    // The zone offset is added before the UTC breakdown, so the stamp shows local time: 23:30 UTC
    // with an offset of 3600 seconds is logged as 00:30 of the next day.
    const auto local = frame::utcTable(now + services_.zone.offsetAt(now));
    text += "\n[" + frame::formatTable("%Y-%m-%d %H:%M:%S", local) + "]";
    text += state_.getErrorLogInfo().value_or("");
    text += "\n";
    text += message;
    text += stack;
    folders.write(kName, text, platform::BaseDir::Documents);
}

std::optional<std::string> ErrFile::readMsg() const {
    return services_.folders.read(kName, platform::BaseDir::Documents);
}

void ErrFile::removeMsg() { services_.folders.remove(kName, platform::BaseDir::Documents); }

}  // namespace ost::sdks
