/*
 * Produces signature headers for the helpers' requests and registers a household for them when no
 * stored one can sign. sign tries the Friends household, then the helpers' own registration;
 * failing both, it parks the request in waiting_ and starts a registration. The outcome arrives in
 * registered or failed, which answer the parked requests together. All of this runs on queue_,
 * which is why the shared members need no lock. After a failure retryAt_ holds off the next
 * attempt.
 */
#include "platform/friends/HelperSigner.hpp"

#include "core/Log.hpp"
#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "core/text/Url.hpp"
#include "friends/client/RequestSigner.hpp"
#include "friends/endpoints/HouseholdIdentity.hpp"
#include "friends/endpoints/RequestBodies.hpp"
#include "protocol/Routes.hpp"

#include <charconv>
#include <fmt/format.h>
#include <utility>

namespace kobble::platform::friends {

using kobble::friends::IdentityRead;
using kobble::friends::IdentityStore;

// The helpers' registration as the signer reads and writes it: the household's key, and the id
// the service issued for the helpers.
class HelperSigner::HelperIdentity final : public IdentityStore {
public:
    HelperIdentity(std::shared_ptr<IdentityStore> household, std::shared_ptr<IdentityStore> ids)
        : household_(std::move(household)), ids_(std::move(ids)) {}

    // Key calls go to the household's store and id calls to the helpers' store. Crossing them
    // would let the helpers' id overwrite the Friends id.
    std::optional<core::Bytes> loadKey() const override { return household_->loadKey(); }
    void saveKey(const std::optional<core::Bytes>& key) override { household_->saveKey(key); }
    std::optional<std::string> loadHouseholdID() const override { return ids_->loadHouseholdID(); }
    void saveHouseholdID(const std::optional<std::string>& id) override { ids_->saveHouseholdID(id); }

    IdentityRead<core::Bytes> readKey() const override { return household_->readKey(); }
    IdentityRead<std::string> readHouseholdID() const override { return ids_->readHouseholdID(); }
    bool writeKey(const std::optional<core::Bytes>& key) override { return household_->writeKey(key); }
    bool writeHouseholdID(const std::optional<std::string>& id) override { return ids_->writeHouseholdID(id); }

private:
    std::shared_ptr<IdentityStore> household_;
    std::shared_ptr<IdentityStore> ids_;
};

// The household pointer is copied into household_ before it is moved into the HelperIdentity; this
// relies on household_ being declared ahead of helpers_.
HelperSigner::HelperSigner(std::string serviceBase, std::shared_ptr<IdentityStore> household,
                           std::shared_ptr<IdentityStore> helperIDs,
                           std::shared_ptr<HttpPoster> registrations, std::function<core::Date()> now)
    : serviceBase_(std::move(serviceBase)), household_(household),
      helpers_(std::make_shared<HelperIdentity>(std::move(household), std::move(helperIDs))),
      registrations_(std::move(registrations)), now_(std::move(now)) {}

void HelperSigner::sign(std::string method, std::string url, Signed then) {
    queue_.post([this, request = Waiting{std::move(method), std::move(url), std::move(then)}]() mutable {
        // Checked first, so requests arriving during a registration join the queue instead of
        // starting a second one.
        if (registering_) return waiting_.push_back(std::move(request));
        // The order matters: a joined Friends household signs in preference to the helpers'
        // registration. The casts give both pointers the one type the list needs.
        for (const IdentityStore* store : {static_cast<const IdentityStore*>(household_.get()),
                                           static_cast<const IdentityStore*>(helpers_.get())}) {
            if (auto fields = signedBy(*store, request)) return request.then({.fields = std::move(*fields)});
        }
        // During the wait the request is answered without fields. If a busy answer asked for 120
        // seconds and this request comes 50 seconds later, busyFor is 70; after another kind of
        // failure it stays empty.
        if (retryAt_ && now_() < *retryAt_)
            return request.then({.busyFor = busy_ ? std::optional(retryAt_->since(now_())) : std::nullopt});
        // No registration could help sign an unreadable URL, so none is started for it.
        if (!core::Url::read(request.url)) return request.then({});
        // Parked before registerHelpers runs, since its early exits go through failed, which
        // answers only what is in waiting_.
        waiting_.push_back(std::move(request));
        registerHelpers();
    });
}

// Folds every reason for not signing into an empty result, so sign can simply try the next store.
std::optional<HttpTransport::Headers> HelperSigner::signedBy(const IdentityStore& store, const Waiting& request) const {
    const auto url = core::Url::read(request.url);
    if (!url) return std::nullopt;
    auto signature = kobble::friends::signRequest(store, request.method, *url, "", now_());
    if (!signature) return std::nullopt;
    return signature->fields();
}

void HelperSigner::registerHelpers() {
    // An unreadable keyring may hold the household's key: `keepKey` never makes another over it.
    const auto key = kobble::friends::household::keepKey(*helpers_);
    if (!key) return failed(key.error().errorDescription());
    // Drops the pattern's leading slash and adds one only if the base lacks it: bases ending in
    // "/api" and "/api/" both give "/api/" plus the route.
    const std::string url = serviceBase_ + (serviceBase_.ends_with('/') ? "" : "/") +
                            std::string(protocol::route::registerHelpers.pattern.substr(1));
    const auto body = core::encodeText(protocol::records::HelperRegistration{core::base64Encode(*key)});
    const auto parts = core::Url::read(url);
    if (!body || !parts) return failed("the service's address makes no registration");
    // Signs the same encoded text that is posted below; encoding it anew could break the match.
    const auto signature =
        kobble::friends::signRegistration(*helpers_, protocol::route::registerHelpers.method, *parts, *body, now_());
    if (!signature) return failed(signature.error().errorDescription());
    HttpTransport::Headers headers = signature->fields();
    headers.emplace_back("Content-Type", "application/json");
    registering_ = true;
    // The signer must be owned by a shared_ptr: otherwise the weak pointer is empty, the reply is
    // dropped and registering_ stays set. The callback may run on any thread, so it goes back to
    // queue_ before touching members.
    registrations_->post(url, headers, *body,
                         [weak = weak_from_this()](std::expected<HttpReply, HttpTransport::Error> reply) {
                             const auto self = weak.lock();
                             if (!self) return;
                             self->queue_.post([signer = self.get(), reply = std::move(reply)] {
                                 signer->registered(reply);
                             });
                         });
}

// The seconds of a busy answer's Retry-After; the usual wait when it names none that reads.
double HelperSigner::retryAfter(const HttpReply& reply) {
    const auto named = reply.headers.find("retry-after");
    double seconds = 0;
    if (named == reply.headers.end()) return kRetryAfterSeconds;
    const std::string& text = named->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be a number above 0 and at most 3600. "120" gives 120, while "120s",
    // "0", "7200" and a date give 60; the negated comparison also turns away NaN.
    if (error != std::errc{} || end != text.data() + text.size() || !(seconds > 0) || seconds > kLongestBusy)
        return kRetryAfterSeconds;
    return seconds;
}

void HelperSigner::registered(const std::expected<HttpReply, HttpTransport::Error>& reply) {
    registering_ = false;
    if (!reply) return failed("the service was not reached");
    if (reply->status == 429) return failed("the service is busy", retryAfter(*reply));
    if (reply->status != 200) return failed(fmt::format("the service answered {}", reply->status));
    auto answer = core::decodeText<kobble::friends::Registered>(reply->body);
    auto id = answer ? kobble::friends::issuedHouseholdID(std::move(*answer))
                     : std::expected<std::string, core::DecodeError>(std::unexpected(answer.error()));
    if (!id) return failed("the service's answer did not read");
    // Stored before the parked requests are answered, because signedBy reads the id back from this
    // store.
    if (!helpers_->writeHouseholdID(*id)) return failed("the keyring would not keep its id");
    retryAt_.reset();
    busy_ = false;
    // The exchange empties waiting_ before any callback runs. A request that still cannot be
    // signed gets empty fields, so its caller is answered too.
    for (Waiting& request : std::exchange(waiting_, {}))
        request.then({.fields = signedBy(*helpers_, request).value_or(HttpTransport::Headers{})});
}

void HelperSigner::failed(std::string_view why, std::optional<double> busyFor) {
    registering_ = false;
    core::log(core::LogLevel::warning, "helpers", "The helpers could not register with the service: " + std::string(why));
    // Without a busyFor the wait is 60 seconds and busy_ is false, so later requests go unsigned
    // rather than being told to wait.
    retryAt_ = now_().adding(busyFor.value_or(kRetryAfterSeconds));
    busy_ = busyFor.has_value();
    for (Waiting& request : std::exchange(waiting_, {}))
        request.then({.busyFor = busyFor});
}

} // namespace kobble::platform::friends
