#pragma once
// "error.log" in the documents folder: the errors that nobody caught, kept until the next start uploads them. Each
// entry is "\n[YYYY-MM-DD HH:MM:SS]<info>\n<message><stack>". The file is emptied before a write once it has reached
// `kSoftLimit` bytes, so it may exceed the limit by one entry.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ost::sdks {

struct SdkServices;
class SdkState;

class ErrFile {
public:
    static constexpr std::string_view kName = "error.log";
    static constexpr std::size_t kSoftLimit = 30000;

    ErrFile(SdkServices& services, const SdkState& state) : services_(services), state_(state) {}

    void writeMsg(std::string_view message, std::string_view stack);
    /// The whole file (an empty file gives ""); nullopt when there is none.
    std::optional<std::string> readMsg() const;
    void removeMsg();

private:
    SdkServices& services_;
    const SdkState& state_;
};

}  // namespace ost::sdks
