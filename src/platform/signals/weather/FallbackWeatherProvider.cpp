#include "platform/signals/weather/FallbackWeatherProvider.hpp"

#include <mutex>
#include <utility>

namespace kobble::platform {

// One ask, answered once: by `first`, or by `then` once `first` failed or the patience ran out,
// whichever comes first. The timer and `first` may answer on different threads.
struct FallbackWeatherProvider::Ask {
    std::weak_ptr<WeatherProvider> then;
    double latitude = 0;
    double longitude = 0;
    std::mutex lock;
    Done done;

    // The answer's taker, once: empty for whoever comes second.
    Done take() {
        std::lock_guard hold(lock);
        return std::exchange(done, nullptr);
    }

    static void askThen(const std::shared_ptr<Ask>& ask, Done done) {
        const auto next = ask->then.lock();
        if (!next) return done(std::unexpected(Error::unreachable));
        next->weather(ask->latitude, ask->longitude, std::move(done));
    }
};

FallbackWeatherProvider::FallbackWeatherProvider(std::shared_ptr<WeatherProvider> first,
                                                 std::shared_ptr<WeatherProvider> then,
                                                 std::unique_ptr<friends::MonotonicTimer> timer,
                                                 std::chrono::steady_clock::duration patience)
    : first_(std::move(first)), then_(std::move(then)), timer_(std::move(timer)), patience_(patience) {}

void FallbackWeatherProvider::weather(double latitude, double longitude, Done done) {
    auto ask = std::make_shared<Ask>();
    ask->then = then_;
    ask->latitude = latitude;
    ask->longitude = longitude;
    ask->done = std::move(done);
    timer_->runAt(timer_->now() + patience_, [ask] {
        if (auto done = ask->take()) Ask::askThen(ask, std::move(done));
    });
    first_->weather(latitude, longitude, [ask](std::expected<signals::WeatherSummary, Error> summary) {
        auto done = ask->take();
        if (!done) return;
        if (summary || ask->then.expired()) return done(std::move(summary));
        Ask::askThen(ask, std::move(done));
    });
}

} // namespace kobble::platform
