/*
 * Supplies network discovery from the Avahi module, or from one fallback object that fills all
 * three roles when the module gives no entry. The fallback refuses to publish or browse and
 * answers a resolve with none, so callers handle a missing module just as they handle a missing
 * daemon.
 */
#include "platform/nearby/AvahiNearby.hpp"

#include "platform/modules/LoadedModule.hpp"

#include <QObject>
#include <QTimer>

namespace kobble::platform {
namespace {

using nearby::NearbyStartError;

// What LAN Mode finds when Avahi's client cannot be loaded: no daemon to publish or browse with.
class NoDaemon final : public nearby::NearbyPublisher, public nearby::NearbyBrowser, public nearby::NearbyResolver {
public:
    std::expected<void, NearbyStartError> publish(const nearby::NearbyAdvert&) override {
        return std::unexpected(NearbyStartError::noDaemon);
    }
    void withdraw() override {}
    std::expected<void, NearbyStartError>
    start(std::function<void(const std::vector<nearby::NearbyBrowseResult>&)>) override {
        return std::unexpected(NearbyStartError::noDaemon);
    }
    void stop() override {}
    std::unique_ptr<nearby::NearbyResolving>
    resolve(const nearby::NearbyBrowseResult&, std::function<void(std::optional<nearby::NearbyResolved>)> done) override {
        return std::make_unique<Unresolved>(std::move(done));
    }

private:
    // Answers none in a later turn, unless dropped first.
    class Unresolved final : public nearby::NearbyResolving {
    public:
        explicit Unresolved(std::function<void(std::optional<nearby::NearbyResolved>)> done) {
            // The timer lets resolve return its handle before done runs. context_ is the timer's
            // receiver, so destroying the handle first cancels the call.
            QTimer::singleShot(0, &context_, [done = std::move(done)] { done(std::nullopt); });
        }

    private:
        QObject context_;
    };
};

} // namespace

avahi::Parts avahiNearby(std::string_view serviceType) {
    // A static local is set once, so a failed load is remembered too and not tried again.
    static const avahi::Entry* const loaded = loadModule<avahi::Entry>(
        KOBBLE_AVAHI_MODULE, avahi::entrySymbol, avahi::entryVersion, "LAN Mode's network discovery");
    // A string_view need not end in a NUL, hence the copy, which lives until parts returns.
    if (loaded) return loaded->parts(std::string(serviceType).c_str());
    auto none = std::make_shared<NoDaemon>();
    return {none, none, none};
}

} // namespace kobble::platform
