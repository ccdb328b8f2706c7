#pragma once
// What the frame needs to know of time, injected so that tests and the driver run on a virtual clock in any zone:
// the platform's millisecond timer and the wall clock, and the phone's local time zone.

#include <cstdint>

namespace ost::frame {

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds of the platform's timer since the process started; never goes back.
    virtual std::int64_t nowMs() const = 0;
    /// The phone's wall clock: whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t wallSeconds() const = 0;
};

/// The phone's local time zone, as the platform's date functions know it.
class LocalZone {
public:
    virtual ~LocalZone() = default;
    /// Seconds east of UTC at the moment `stamp`, daylight saving included.
    virtual std::int64_t offsetAt(std::int64_t stamp) const = 0;
    /// Whether daylight saving is in force at that moment; it adds one hour.
    virtual bool dstAt(std::int64_t stamp) const = 0;
    std::int64_t standardOffsetAt(std::int64_t stamp) const { return offsetAt(stamp) - (dstAt(stamp) ? 3600 : 0); }
};

/// A zone without daylight saving.
class FixedZone final : public LocalZone {
public:
    explicit FixedZone(std::int64_t secondsEast) : offset_(secondsEast) {}
    std::int64_t offsetAt(std::int64_t) const override { return offset_; }
    bool dstAt(std::int64_t) const override { return false; }

private:
    std::int64_t offset_;
};

/// A zone with European daylight saving: one hour more from the last Sunday of March to the last Sunday of October,
/// both at 01:00 UTC.
class EuropeanZone final : public LocalZone {
public:
    explicit EuropeanZone(std::int64_t standardSecondsEast) : standard_(standardSecondsEast) {}
    std::int64_t offsetAt(std::int64_t stamp) const override { return standard_ + (dstAt(stamp) ? 3600 : 0); }
    bool dstAt(std::int64_t stamp) const override;

private:
    std::int64_t standard_;
};

/// The zone of the process's environment (TZ or the system's local time).
class SystemZone final : public LocalZone {
public:
    std::int64_t offsetAt(std::int64_t stamp) const override;
    bool dstAt(std::int64_t stamp) const override;
};

}  // namespace ost::frame
