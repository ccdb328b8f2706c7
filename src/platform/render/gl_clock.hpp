#pragma once
// The processor time that the drawing thread spends inside GL, for the benchmarks: a frame's own work is its
// processor time with this taken away. Off unless asked for, since each reading of the thread's clock is a system
// call.

#include <cstdint>
#include <ctime>

namespace ost::platform {

class GlClock {
public:
    void enable(bool on) { enabled_ = on; }
    /// Processor time of the calling thread spent in spans since the clock was made, in milliseconds.
    double totalMs() const { return totalMs_; }
    /// The spans counted so far: each costs two readings of the clock.
    std::uint64_t spans() const { return spans_; }

    /// Counts the processor time until its end into the clock, when the clock is on and no span of it is open
    /// already (a span inside another counts once, in the outer one).
    class Span {
    public:
        explicit Span(GlClock& clock) {
            if (!clock.enabled_ || clock.open_) return;
            clock_ = &clock;
            clock.open_ = true;
            start_ = threadMs();
        }
        ~Span() {
            if (!clock_) return;
            clock_->totalMs_ += threadMs() - start_;
            clock_->open_ = false;
            ++clock_->spans_;
        }
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;

    private:
        GlClock* clock_ = nullptr;
        double start_ = 0;
    };

    /// The processor time of the calling thread, in milliseconds.
    static double threadMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

private:
    bool enabled_ = false;
    bool open_ = false;
    double totalMs_ = 0;
    std::uint64_t spans_ = 0;
};

}  // namespace ost::platform
