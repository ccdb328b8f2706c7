#pragma once
// Operations that screens and modules of every kind share: the check of names typed by the player, device queries,
// chance and a seeded generator, a stable sort, an activity window test, the recursive decoding of JSON texts in
// table fields, the stack-trace filter for error logs, downloads into the documents folder, Base64, look-ups in JSON
// files and tables, the frame-rate monitor and a value dump for logs.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/callback.hpp"
#include "base/json.hpp"
#include "frame/module.hpp"

namespace ost::frame {

class FileUtils;

/// What names the nickname check knows, by kind.
enum NameKind : int { kRoleName = 0, kChildName = 1, kAllianceName = 2 };

struct NicknameCheck {
    bool ok = false;
    std::string message;  ///< the dictionary text of the failed step; empty when ok
};

/// Model names that `deviceType` reports as they stand.
inline constexpr std::string_view kKnownDeviceTypes[] = {"iPhone", "iPad",    "iPhone Simulator", "Nexus One",
                                                         "Droid",  "myTouch", "Galaxy Tab"};

/// The session's share of the common utilities: the nickname check, which reads the constants table and the texts,
/// and the seeded generator, whose state starts at 1 with every session.
class Common : public Module {
public:
    /// Checks a name the player typed. Unless `silent`, a failure is also shown as a toast.
    NicknameCheck checkNickname(std::optional<std::string_view> name, int kind, bool silent = false,
                                bool checkSame = false);

    void setLCRandomSeed(std::optional<std::int64_t> seed = std::nullopt) { lcState_ = seed.value_or(1); }
    /// The next state of the linear congruential generator, or, with `n`, a whole number from 1 to n.
    std::int64_t lcRandom(std::optional<std::int64_t> n = std::nullopt);

    /// Downloads `url` into the documents folder under `fileName` (see ReLib::download): a refused name or a status
    /// other than 2xx calls `onFail` and leaves no file; the finished transfer calls `onDone`.
    void downloadItemPic(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone);
    void downloadMusic(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone) {
        downloadItemPic(std::move(url), std::move(fileName), std::move(onFail), std::move(onDone));
    }

private:
    std::pair<std::int64_t, std::int64_t> lengthLimits(int kind);
    NicknameCheck fail(std::string message, bool silent);
    std::int64_t lcState_ = 1;
};

/// The platform name of the device ("android", "ios", or the desktop's own name).
std::string deviceOS();
bool isIphoneOS();
/// The model name when it is one of `kKnownDeviceTypes`, else nothing.
std::optional<std::string> deviceType(std::string_view model);

/// True with a chance of `percent` in a hundred (two decimals count; absent counts 0).
bool probability(std::optional<double> percent, std::mt19937_64& random);

/// Sorts in place, keeping equal elements in their order; `before(a, b)` is true when a comes strictly first.
template <class T, class F>
std::vector<T>& sort(std::vector<T>& list, F&& before) {
    if (list.size() > 1) std::stable_sort(list.begin(), list.end(), std::forward<F>(before));
    return list;
}

/// For the first record of `table` (a list, or an object of records) whose `field` equals `value`: its
/// `resultField` when given, else its key (1-based position in a list). Nothing when none matches.
std::optional<json::value> GetTableDataFunc(const json::value* table, std::string_view field, const json::value* value,
                                            std::optional<std::string_view> resultField = std::nullopt);
/// Reads a JSON file of the documents folder; with field, value and resultField given, looks a record up as above,
/// otherwise gives the whole value. Nothing for a missing or unreadable file.
std::optional<json::value> GetLocalDataFunc(const FileUtils& files, std::optional<std::string_view> fileName,
                                            std::optional<std::string_view> field = std::nullopt,
                                            const json::value* value = nullptr,
                                            std::optional<std::string_view> resultField = std::nullopt);

/// Replaces, in place and at every depth, each text field that is bracketed as a whole ("[...]" or "{...}") by its
/// JSON decoding: "[]" and "{}" become an empty list and object. A bracketed text that is not JSON stays as it is.
/// Decoded values are not walked again.
json::value& jsonDecode(json::value& table);

/// The state of an activity window at `now`: 2 running (0 s), 1 not started (seconds to go, or 0), 3 ended (86400
/// minus the seconds since the start).
std::pair<int, std::int64_t> isInActivity(std::int64_t tStart, std::int64_t tEnd, std::int64_t now);

/// Standard Base64 with "=" padding.
std::string str2base64(std::string_view text);
/// A trace through a patched module is cut to its first 100 characters; any other comes back whole.
std::string getStackTrace(std::string_view trace);
/// The wall-clock time in seconds since 1970, with its fraction.
double getMsec();

/// A dump of `value` for the log, one line a field, each line also handed to `printer`.
std::string createLog(std::optional<std::string_view> title, const json::value& value,
                      const std::function<void(std::string_view)>& printer);

}  // namespace ost::frame
