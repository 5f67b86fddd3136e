/*
 * Turns one parcel into a GET and its reply, or the failure to get one, into a single call of
 * `done`.
 */
#include "platform/signals/travel/ParcelLookup.hpp"

#include "platform/signals/travel/ServiceQuery.hpp"

namespace kobble::platform {

void ServerParcelLookup::answer(const signals::TrackedParcel& parcel, const std::string& endpoint, Done done) {
    QueryItems items{{"number", parcel.number}};
    if (parcel.carrier) items.emplace_back("carrier", *parcel.carrier);
    const auto url = withQuery(endpoint, items);
    if (!url) {
        // Answered even though nothing was sent: a round of lookups moves on only when `done` is
        // called.
        done({});
        return;
    }
    transport_->get(*url, [done = std::move(done)](std::expected<HttpReply, HttpTransport::Error> reply) {
        if (!reply) {
            done({});
            return;
        }
        const auto stale = reply->headers.find("x-data-stale");
        // A reply without the header passes null.
        done(signals::ParcelAnswer::of(reply->status, reply->body,
                                       stale == reply->headers.end() ? nullptr : &stale->second));
    });
}

} // namespace kobble::platform
