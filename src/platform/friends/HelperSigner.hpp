#pragma once

#include "core/executors/SerialQueue.hpp"
#include "core/time/Date.hpp"
#include "friends/client/IdentityStore.hpp"
#include "platform/signals/weather/HttpTransport.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform::friends {

// Who signs the helpers' requests to the household's service, which answers only a household it
// knows: the Friends household once the household has joined, else one registered for the helpers
// alone the first time a helper asks, with no name or summary and nothing of Friends. That
// registration's key is the household key Friends keeps, so joining Friends later registers the
// same key and the service makes it the Friends household, id kept; its id is kept apart, so
// Friends does not count the household as joined. After leaving Friends, whose key goes with the
// household, the next ask registers a new key. Every keyring read and write runs on a queue of
// its own, as they block on the session bus; without a keyring the requests go unsigned.
class HelperSigner : public std::enable_shared_from_this<HelperSigner> {
public:
    // The signature fields of one request; none when no household signs it. `busyFor`: the
    // seconds the service asked the registration to wait, when it turned one away as busy; the
    // request is better not sent before.
    struct Signature {
        HttpTransport::Headers fields;
        std::optional<double> busyFor;
    };
    using Signed = std::function<void(Signature signature)>;

    // How long after a registration that failed the helpers ask unsigned before another is tried,
    // unless the service said how long.
    static constexpr double kRetryAfterSeconds = 60;
    // A busy answer asking for a longer wait than this is taken to ask for the usual one.
    static constexpr double kLongestBusy = 3600;

    // `household`: the household key and the Friends id, as the friends client keeps them;
    // `helperIDs`: where the id of the helpers' registration is kept (its key is not used); the
    // registration is posted to the service through `registrations`, answered on any thread.
    HelperSigner(std::string serviceBase, std::shared_ptr<kobble::friends::IdentityStore> household,
                 std::shared_ptr<kobble::friends::IdentityStore> helperIDs,
                 std::shared_ptr<HttpPoster> registrations,
                 std::function<core::Date()> now = &core::Date::now);

    // Signs a bodiless request to `url` with `method`, registering first when the household has
    // neither registration; `then` runs once, on the signer's queue.
    void sign(std::string method, std::string url, Signed then);

private:
    class HelperIdentity;
    struct Waiting {
        std::string method;
        std::string url;
        Signed then;
    };

    std::optional<HttpTransport::Headers> signedBy(const kobble::friends::IdentityStore& store,
                                                   const Waiting& request) const;
    void registerHelpers();
    void registered(const std::expected<HttpReply, HttpTransport::Error>& reply);
    void failed(std::string_view why, std::optional<double> busyFor = std::nullopt);
    static double retryAfter(const HttpReply& reply);

    std::string serviceBase_;
    std::shared_ptr<kobble::friends::IdentityStore> household_;
    std::shared_ptr<HelperIdentity> helpers_;
    std::shared_ptr<HttpPoster> registrations_;
    std::function<core::Date()> now_;
    // Only on the queue.
    std::vector<Waiting> waiting_;
    bool registering_ = false;
    std::optional<core::Date> retryAt_;
    // The service turned the last registration away as busy until `retryAt_`.
    bool busy_ = false;
    // Last, so that it is gone, its waiting jobs run, before what they use.
    core::SerialQueue queue_{"helper-signer"};
};

} // namespace kobble::platform::friends
