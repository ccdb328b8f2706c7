#pragma once
// Reading the date texts of the server and the design tables ("2019-07-17 10:00:00", server wall-clock time) and
// writing stamps, durations and large numbers as the short texts the screens show. Words come from the dictionary;
// the Chinese unit characters of some formats are written directly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "frame/dictionaries.hpp"
#include "frame/tools/timeUtils.hpp"
#include "frame/utils/logUtils.hpp"

namespace ost::frame {

/// A moment given as a stamp, a date text or a date table.
using DateInput = std::variant<std::int64_t, std::string, DateTable>;
/// An hour given as a number, a numeric text or a date table.
using HourInput = std::variant<double, std::string, DateTable>;

class DateFormats {
public:
    DateFormats(const TimeUtils& time, const Dictionaries& texts, Logger& log);

    /// The true stamp of a server wall-clock text; with `raw` the stamp whose local reading is the text. Absent or
    /// unreadable text gives 0.
    std::int64_t dateToSec(std::optional<std::string_view> text, bool raw = false) const;
    /// The fields of a date text (the reader's mode "t").
    std::optional<DateTable> dateTable(std::string_view text) const { return parseDateText(text); }
    /// YYYYMMDDhhmmss as a number, cut to "year", "month", "day", "hour" or "min".
    std::int64_t dateToNumber(std::string_view text, std::string_view unit = "") const;
    /// Same year, month and day as `reference` (the phone's local date now by default).
    bool isTheSameDay(const std::optional<DateTable>& table, const std::optional<DateTable>& reference = {}) const;

    /// The server wall-clock date and time: "YYYY-MM-DD HH:MM:SS", or the date followed by `timeFormat`.
    std::string secToDate(std::int64_t stamp, std::string_view separator = "-",
                          std::optional<std::string_view> timeFormat = {}) const;
    /// "2019年07月17日08时05分09秒" from `largest` down to `smallest`; "error" for an unknown unit.
    std::string dataToOther(std::string_view text, std::string_view largest = "year",
                            std::string_view smallest = "sec") const;
    /// "HH:MM:SS", or days and hours once the hours pass `maxHours`.
    std::string formatTime(std::int64_t seconds, std::int64_t maxHours = 48) const;
    /// "0分59秒", "1时1分", "1天1时", "2月3天", "1年2月"; nothing for a negative duration.
    std::optional<std::string> simpleCountDownShowTime(std::int64_t seconds) const;
    std::string simplifyShowTime(const std::optional<DateInput>& when,
                                 const std::optional<DateInput>& reference = {}) const;
    /// How long ago, from `now` (the server clock by default).
    std::string showOnlineTime(std::int64_t then, std::optional<std::int64_t> now = {}) const;
    std::string showPlayerChatTime(std::string_view dateText) const;
    /// Chat-list times, long and short. A stamp is first written by `secToDate`.
    std::string formatWechatTime(const std::optional<std::variant<std::int64_t, std::string>>& time) const;
    std::string formatWechatTime2(const std::optional<std::variant<std::int64_t, std::string>>& time) const;
    /// The double-hour name ("子时" for hours 0 and 1); "" for an hour outside 0..23.
    std::string formatModernTime(const HourInput& hour) const;
    /// The time "HH:MM:SS" when the text's date is the local date today, else its weekday name.
    std::string showTime(std::string_view dateText) const;

private:
    DateTable toServerTable(const DateInput& input) const;
    std::int64_t nextLocalMidnight() const;
    std::string ago(std::string_view key, std::int64_t count) const;
    std::string wechat(const std::optional<std::variant<std::int64_t, std::string>>& time, bool shortForm) const;

    const TimeUtils& time_;
    const Dictionaries& texts_;
    Logger& log_;
};

/// Large whole numbers in Chinese units, digits cut: 12345 gives "1.23万", 123456789 "1.23亿"; below 5 digits as is.
std::optional<std::string> numericConversion(std::optional<std::int64_t> number);

}  // namespace ost::frame
