#pragma once
// The SDK's HTTP and timers backed by the platform: what the launcher hands the SDK.

#include "platform/net/http.hpp"
#include "platform/time/scheduler.hpp"
#include "sdks/sdkServices.hpp"

namespace ost::sdks {

class PlatformRequester final : public SdkRequester {
public:
    explicit PlatformRequester(platform::HttpClient& client) : client_(client) {}
    Token request(platform::HttpRequest request, Callback<const platform::HttpResponse&> done) override {
        return client_.request(std::move(request), std::move(done));
    }
    void cancel(Token token) override { client_.cancel(token); }

private:
    platform::HttpClient& client_;
};

/// One-shot timers of the scheduler; they survive nothing but their owner.
class SchedulerTimers final : public SdkTimers {
public:
    SchedulerTimers(platform::Scheduler& scheduler, Owner owner) : scheduler_(scheduler), owner_(std::move(owner)) {}
    Token after(double delayMs, std::function<void()> fn) override {
        return Token{scheduler_.timer(delayMs, std::move(fn), {.count = 1, .owner = owner_}).id};
    }
    void cancel(Token token) override { scheduler_.cancel(platform::TimerHandle{token.id}); }

private:
    platform::Scheduler& scheduler_;
    Owner owner_;
};

}  // namespace ost::sdks
