/*
 * Fetches exchange rates in one request for all chosen currencies and writes them to the snapshot.
 * start() and reconfigure() store what to ask for under the lock, and fetch() runs on the loop
 * with its own copy. The reply comes back through a writer tied to the run's ticket.
 */
#include "platform/signals/travel/RatesSource.hpp"

#include "platform/signals/travel/ServiceQuery.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <utility>

namespace kobble::platform {

RatesSource::RatesSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock)
    : transport_(std::move(transport)), loop_("rates", clock) {}

RatesSource::~RatesSource() {
    loop_.stop();
}

signals::SignalKinds RatesSource::kinds() const {
    return {signals::SignalKind::rates};
}

void RatesSource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        std::scoped_lock hold(lock_);
        asked_ = {config.ratesURL, config.rateCurrencies, config.ratesBase};
    }
    ticket_ = loop_.start(std::move(hub), interval, [this](SourceLoop::Ticket t) { fetch(t); });
}

void RatesSource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(lock_);
    // Compared before asked_ is overwritten, or no change would be seen.
    const bool otherRates = asked_.currencies != config.rateCurrencies || asked_.base != config.ratesBase;
    asked_ = {config.ratesURL, config.rateCurrencies, config.ratesBase};
    if (otherRates) loop_.post(ticket_, [this](SourceLoop::Ticket t) { fetch(t); });
}

void RatesSource::stop() {
    loop_.stop();
}

void RatesSource::fetch(SourceLoop::Ticket ticket) {
    Asked asked;
    {
        std::scoped_lock hold(lock_);
        asked = asked_;
    }
    // Returns without touching the snapshot, so rates published earlier stay.
    if (!asked.address || asked.currencies.empty()) return;
    std::string symbols;
    // A comma goes before each code but the first: USD and EUR give "USD,EUR".
    for (const std::string& code : asked.currencies) symbols += (symbols.empty() ? "" : ",") + code;
    const auto url = withQuery(*asked.address, {{"base", asked.base}, {"symbols", symbols}});
    if (!url) return;
    // Captures the writer and not `this`, so the reply may come after the source is gone.
    transport_->get(*url, [writer = loop_.run().writer(ticket)](std::expected<HttpReply, HttpTransport::Error> reply) {
        if (!reply || reply->status != 200) return;
        auto rates = core::decodeText<signals::ExchangeRates>(reply->body);
        // A body that does not decode is dropped like a failed request, keeping the old rates.
        if (!rates) return;
        writer.update([&](signals::SignalSnapshot& s) { s.rates = *std::move(rates); });
    });
}

} // namespace kobble::platform
