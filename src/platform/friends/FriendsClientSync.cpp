/*
 * Fetches the friends snapshot with a conditional GET and has the friends' identities pinned
 * before handing it over. A reply either brings back the snapshot remembered with its tag, or is
 * checked, decoded, pinned and then remembered in lastSync_. A failure at any step goes out
 * through done and leaves lastSync_ as it was.
 */
#include "platform/friends/EndpointResults.hpp"
#include "platform/friends/FriendsClient.hpp"
#include "protocol/Routes.hpp"

namespace kobble::platform::friends {

void FriendsClient::sync(EndpointDone<kobble::friends::FriendsSnapshot> done) {
    run([this, done = onMain(*this, std::move(done))]() mutable {
        Call call{.method = "GET",
                  .path = std::string(protocol::route::sync.pattern),
                  .replyLimit = kobble::friends::maxSyncReplyBytes};
        auto url = resolve(call.path);
        if (!url) return done(endpointFailure(std::move(url.error())));
        // A 304 stands for the snapshot of the tag asked with, whatever happened to the cache since.
        std::optional<LastSync> asked = lastSync_;
        if (asked) call.headers.emplace_back("If-None-Match", asked->etag);
        FriendsRequest request = requestFor(*url, call);
        request.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                     QNetworkRequest::AlwaysNetwork);
        perform(std::move(request), {}, call.signer, call.replyLimit,
                [this, asked = std::move(asked), done = std::move(done)](
                    std::expected<kobble::friends::HttpAnswer, kobble::friends::FriendsError> reply) mutable {
                    if (!reply) return done(endpointFailure(std::move(reply.error())));
                    // Tested before check, as a 304 brings no snapshot to decode. Without a tag
                    // sent, a 304 falls through to check like other statuses.
                    if (reply->status == 304 && asked) return done(std::move(asked->snapshot));
                    if (auto checked = check(*reply); !checked)
                        return done(endpointFailure(std::move(checked.error())));
                    auto snapshot = kobble::friends::readAnswer<kobble::friends::FriendsSnapshot>(
                        *reply, kobble::friends::maxSyncReplyBytes);
                    if (!snapshot) return done(endpointFailure(std::move(snapshot.error())));
                    // Pinning comes before the snapshot is remembered, so a later 304 hands out
                    // friends that already went through it.
                    auto pinned = deliverySecurity().pinFriendIdentities(std::move(snapshot->friends));
                    if (!pinned) return done(endpointFailure(std::move(pinned.error())));
                    snapshot->friends = std::move(*pinned);
                    // Header names are looked up in lower case, the way FriendsSession files them.
                    // Without a tag the old entry goes, so the next sync asks unconditionally.
                    if (const auto tag = reply->headers.find("etag"); tag != reply->headers.end())
                        lastSync_ = LastSync{.etag = tag->second, .snapshot = *snapshot};
                    else
                        lastSync_.reset();
                    done(std::move(*snapshot));
                });
    });
}

} // namespace kobble::platform::friends
