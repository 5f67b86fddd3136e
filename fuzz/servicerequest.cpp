// Bytes from a connection to the friends service, read as its request reader reads them, one
// request after another, each answered by the service's router over a store of its own. Two
// friends live in the store, "oak" and "elm" (Ed25519 seeds 32 × 0x03 and 32 × 0x04; the pass key's
// is 32 × 0x01, the look key's 32 × 0x02), with prekeys of Elm's, at a clock that stands at
// 1800000000 s. A request that carries no X-Signature is signed as its X-Household says ("elm" for
// Elm, Oak otherwise) at that clock with a fresh nonce, so that it reaches its route. A request
// read keeps to the reader's bounds; an answer has a status the service gives, a refusal says why,
// and only a household that signed is named for the log.

#include "FuzzCheck.hpp"
#include "core/Ed25519.hpp"
#include "core/codec/Json.hpp"
#include "core/text/Base64.hpp"
#include "protocol/signing/RequestSignature.hpp"
#include "service/auth/RequestSignature.hpp"
#include "service/http/RequestReader.hpp"
#include "service/routes/Router.hpp"
#include "service/store/SqliteStore.hpp"

#include <QTemporaryDir>
#include <fmt/format.h>
#include <memory>

namespace {

using namespace kobble::service;
using kobble::fuzz::require;
namespace ed25519 = kobble::core::ed25519;

constexpr std::int64_t kNow = 1'800'000'000'000;

ed25519::KeyPair keysOf(std::uint8_t seedByte) {
    ed25519::PrivateKey seed{};
    seed.fill(seedByte);
    return {seed, *ed25519::publicKeyOf(seed)};
}

struct Household {
    std::string id;
    ed25519::KeyPair keys;
};

// The service's routes over a store made once, in a folder that goes at exit.
struct Service {
    QTemporaryDir folder;
    std::unique_ptr<store::SqliteStore> store;
    std::unique_ptr<routes::ServiceContext> context;
    std::unique_ptr<routes::Router> router;
    Household oak{"oak", keysOf(3)};
    Household elm{"elm", keysOf(4)};
    std::uint64_t nonces = 0;

    Service() : store(store::SqliteStore::open(folder.path().toStdString()).value()) {
        context =
            std::make_unique<routes::ServiceContext>(routes::ServiceContext{.store = *store,
                                                                            .now = [] { return kNow; },
                                                                            .deliveryPassKey = keysOf(1),
                                                                            .lookPassKey = keysOf(2)});
        router = std::make_unique<routes::Router>(*context);
        restore();
        publishPrekeys();
    }

    // The two households and their friendship, as an input before may have left them (left,
    // blocked, removed).
    void restore() {
        for (const Household* h : {&oak, &elm}) {
            const std::string key = kobble::core::base64Encode(h->keys.publicKey);
            (void)store->registerHousehold({.id = h->id,
                                            .publicKey = key,
                                            .displayName = h->id,
                                            .summary = R"({"zida":[],"mood":"calm","beefs":0})"});
        }
        const auto accepted = [&](const Household& owner, const Household& other) {
            const auto side = store->friendship(owner.id, other.id);
            return side && *side && (*side)->status == store::FriendStatus::accepted;
        };
        if (accepted(oak, elm) && accepted(elm, oak)) return;
        (void)store->removeFriend(oak.id, elm.id);
        (void)store->removeFriend(elm.id, oak.id);
        (void)store->addInvite({"FUZZINVITE", oak.id, kNow * 2});
        (void)store->acceptInvite("FUZZINVITE", elm.id, kNow);
        (void)store->confirmFriend(oak.id, elm.id);
    }

    // Elm's prekeys "000…001" to "000…008", good for a day.
    void publishPrekeys() {
        std::vector<store::PrekeyRow> rows;
        const std::int64_t until = kNow / 1000 + 24 * 3600;
        for (int n = 1; n <= 8; ++n) {
            const std::string id = fmt::format("{:032x}", n);
            const std::string key =
                kobble::core::base64Encode(keysOf(static_cast<std::uint8_t>(0x10 + n)).publicKey);
            const std::string message =
                fmt::format("KOBBLE-DELIVERY-PREKEY-1\n{}\n{}\n{}\n{}", elm.id, id, key, until);
            const std::string sig = kobble::core::base64Encode(
                ed25519::sign(elm.keys.privateKey, kobble::core::bytesOf(message)));
            const kobble::core::Json body = {{"household", elm.id}, {"id", id},       {"key", key},
                                             {"sig", sig},          {"until", until}, {"v", 1}};
            rows.push_back({elm.id, id, body.dump(), until * 1000});
        }
        (void)store->publishPrekeys(elm.id, rows, kNow);
    }

    void sign(http::HttpRequest& request) {
        if (request.header("x-signature")) return;
        const Household& signer = request.header("x-household") == elm.id ? elm : oak;
        std::erase_if(request.headers, [](const auto& header) { return header.first.starts_with("x-"); });
        const std::string timestamp = std::to_string(kNow / 1000);
        const std::string nonce = fmt::format("{:032x}", ++nonces);
        const std::string message = kobble::protocol::signedMessage(
            request.method, kobble::protocol::signedHost(request.header("host").value_or("")), request.signedPath(),
            timestamp, nonce, request.body);
        request.headers.emplace_back("x-household", signer.id);
        request.headers.emplace_back("x-timestamp", timestamp);
        request.headers.emplace_back("x-nonce", nonce);
        request.headers.emplace_back(
            "x-signature", kobble::core::base64Encode(
                               ed25519::sign(signer.keys.privateKey, kobble::core::bytesOf(message))));
    }

    void checkAnswer(const routes::Answered& answered) const {
        const http::HttpResponse& response = answered.response;
        require(response.status >= 200 && response.status <= 599, "an answer has a status the service gives");
        if (response.status >= 400) {
            const auto problem = kobble::core::Json::parse(response.body, nullptr, false);
            require(problem.is_object() && problem.contains("error") && problem["error"].is_string(),
                    "a refusal says why");
        }
        require(answered.household.empty() || answered.household == oak.id || answered.household == elm.id,
                "only a household that signed is named");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Service service;
    service.restore();
    std::string_view bytes = kobble::fuzz::textOf(data, size);
    const auto limit = [](std::string_view method, std::string_view rawPath) {
        return service.router->bodyLimit(method, rawPath);
    };
    while (!bytes.empty()) {
        const auto read = http::readRequest(bytes, limit);
        if (!read || !*read) break;
        http::HttpRequest request = (*read)->request;
        require((*read)->consumed > 0 && (*read)->consumed <= bytes.size(), "a request takes bytes it had");
        require(request.body.size() <= limit(request.method, request.rawPath), "a body keeps to its limit");
        require(request.headers.size() <= http::ReadLimits{}.headerCount, "headers keep to their count");
        require(!request.path.empty() && request.path.front() == '/', "a path begins with a slash");
        require(request.signedPath().starts_with(request.path), "the signed path begins with the path");
        service.sign(request);
        service.checkAnswer(service.router->answer(request));
        bytes.remove_prefix((*read)->consumed);
    }
    return 0;
}
