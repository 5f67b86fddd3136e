#include "core/Ed25519.hpp"
#include "core/fixtures/Patience.hpp"
#include "friends/client/MemoryIdentityStore.hpp"
#include "friends/client/RequestSigner.hpp"
#include "platform/friends/HelperSigner.hpp"
#include "platform/friends/SigningTransport.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace kobble::platform::friends {
namespace KOBBLE_TEST_UNIT {

using Headers = HttpTransport::Headers;

// The service as the signer meets it: each registration posted is kept until the test answers it.
struct HeldPosts final : HttpPoster {
    std::mutex lock;
    std::condition_variable posted;
    std::vector<std::string> urls;
    // Runs parallel to `urls`: index n in both belongs to the nth post. Nothing is erased, so
    // indexes stay valid after an answer.
    std::vector<HttpTransport::Done> waiting;

    void post(const std::string& url, const Headers&, std::string, HttpTransport::Done done) override {
        {
            // The lock ends with this block, before the notification, so a woken waitFor() can
            // take the mutex at once.
            std::lock_guard hold(lock);
            urls.push_back(url);
            waiting.push_back(std::move(done));
        }
        posted.notify_all();
    }
    std::size_t count() {
        std::lock_guard hold(lock);
        return urls.size();
    }
    // Whether `n` registrations came within the patience.
    bool waitFor(std::size_t n) {
        // The count runs from the start of the test and answers don't lower it: waitFor(2) after
        // one answered post waits for one more, not for two.
        std::unique_lock hold(lock);
        return posted.wait_for(hold, kobble::test::patienceTime, [&] { return urls.size() >= n; });
    }
    void answer(std::size_t which, int status, std::string body, std::map<std::string, std::string> headers = {}) {
        HttpTransport::Done done;
        {
            std::lock_guard hold(lock);
            // The callback is moved out under the lock but called after it is released, since one
            // that led to another post() would block on this same mutex. An index not yet posted
            // throws from at(), so waitFor() comes first. An index can be answered once.
            done = std::move(waiting.at(which));
        }
        done(HttpReply{status, std::move(body), std::move(headers)});
    }
};

// What the signer handed one ask: the household its fields name, empty when it signed nothing.
struct Asked {
    std::promise<std::string> household;
    // Declared after the promise because members are initialised in order and this one takes its
    // future from it.
    std::future<std::string> signedAs = household.get_future();

    // Set before the promise is fulfilled, so it may be read once wait() has returned.
    std::optional<double> busyFor;

    HelperSigner::Signed then() {
        // The callback keeps the address of this Asked, which must therefore stay where it is
        // until the answer comes. It serves one answer: a second would make set_value throw.
        return [this](HelperSigner::Signature signature) {
            std::string who;
            for (const auto& [name, value] : signature.fields)
                if (name == kobble::friends::RequestSigner::householdHeader) who = value;
            busyFor = signature.busyFor;
            household.set_value(who);
        };
    }
    std::string wait() {
        // The future gives up its value in get(), so wait() is called once for each ask.
        EXPECT_EQ(signedAs.wait_for(kobble::test::patienceTime), std::future_status::ready)
            << "the signer never answered";
        return signedAs.get();
    }
};

struct HelperSignerRig {
    std::shared_ptr<kobble::friends::MemoryIdentityStore> household =
        std::make_shared<kobble::friends::MemoryIdentityStore>();
    std::shared_ptr<kobble::friends::MemoryIdentityStore> ids = std::make_shared<kobble::friends::MemoryIdentityStore>();
    std::shared_ptr<HeldPosts> service = std::make_shared<HeldPosts>();
    // Atomic, so that the signer may read the clock on another thread while the test moves it.
    std::atomic<double> seconds = 1'800'000'000;
    // Comes after the members it is built from. Being declared last, it is also released first,
    // while the clock its lambda reads still exists.
    std::shared_ptr<HelperSigner> signer = std::make_shared<HelperSigner>(
        "https://friends.example.org/", household, ids, service,
        [this] { return core::Date{seconds.load()}; });

    static constexpr const char* rates = "https://friends.example.org/v1/rates?base=USD&symbols=EUR";
};

TEST(HelperSigner, AsksWhileTheHelpersRegisterWaitForTheOneRegistrationAndAreSignedByIt) {
    HelperSignerRig rig;
    // Made at full size before the first ask, because growing the vector would move the elements
    // whose addresses the callbacks hold.
    std::vector<Asked> asked(3);
    for (Asked& ask : asked)
        rig.signer->sign("GET", HelperSignerRig::rates, ask.then());
    ASSERT_TRUE(rig.service->waitFor(1));
    rig.service->answer(0, 200, R"({"id": "h-helpers"})");
    for (Asked& ask : asked)
        EXPECT_EQ(ask.wait(), "h-helpers");
    // One URL for three asks shows that they shared a registration. The base ends in a slash, and
    // the path still joins it with a single one.
    EXPECT_EQ(rig.service->urls, std::vector<std::string>{"https://friends.example.org/v1/households/helpers"});
    EXPECT_EQ(rig.ids->loadHouseholdID(), "h-helpers");
    EXPECT_TRUE(rig.household->loadKey()) << "the household key is the one registered";
    EXPECT_FALSE(rig.household->loadHouseholdID()) << "the household has not joined Friends";
}

TEST(HelperSigner, AHouseholdThatJoinedFriendsSignsAsItselfAndRegistersNothing) {
    HelperSignerRig rig;
    // A key together with an id in the household's store is what counts as having joined. The
    // other id, "h-before", is there to show that the household's own comes first.
    const auto key = core::ed25519::generate().privateKey;
    rig.household->saveKey(core::Bytes(key.begin(), key.end()));
    rig.household->saveHouseholdID("h-friends");
    rig.ids->saveHouseholdID("h-before");
    Asked ask;
    rig.signer->sign("GET", HelperSignerRig::rates, ask.then());
    EXPECT_EQ(ask.wait(), "h-friends");
    EXPECT_EQ(rig.service->count(), 0u);
}

// A refused registration leaves the asks unsigned, as without a keyring, and is not tried again for
// a minute, however often the helpers ask.
TEST(HelperSigner, ARefusedRegistrationIsTriedAgainOnlyAfterAMinute) {
    HelperSignerRig rig;
    Asked first;
    rig.signer->sign("GET", HelperSignerRig::rates, first.then());
    ASSERT_TRUE(rig.service->waitFor(1));
    rig.service->answer(0, 429, R"({"error": "Too many."})");
    EXPECT_EQ(first.wait(), "");
    Asked soon;
    // One second short of the pause, so the ask is answered unsigned at once and the count stays
    // at 1. The two seconds added further down put the clock one second past it.
    rig.seconds = rig.seconds + HelperSigner::kRetryAfterSeconds - 1;
    rig.signer->sign("GET", HelperSignerRig::rates, soon.then());
    EXPECT_EQ(soon.wait(), "");
    EXPECT_EQ(rig.service->count(), 1u);

    rig.seconds = rig.seconds + 2;
    Asked later;
    rig.signer->sign("GET", HelperSignerRig::rates, later.then());
    // The second try holds the ask until its answer, which signs it.
    ASSERT_TRUE(rig.service->waitFor(2));
    // A wait of zero only looks: timeout means that the ask is still held while its registration
    // is open.
    EXPECT_EQ(later.signedAs.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    rig.service->answer(1, 200, R"({"id": "h-helpers"})");
    EXPECT_EQ(later.wait(), "h-helpers");
}

// A registration turned away as busy, with how long to wait, holds the helpers back that long, not
// the usual minute: each ask hears it is busy and for how long, a helper's request is answered as
// busy without going out, and the first ask after the wait registers.
TEST(HelperSigner, ABusyRegistrationWaitsAsLongAsTheServiceAsksAndSaysSo) {
    HelperSignerRig rig;
    Asked first;
    rig.signer->sign("GET", HelperSignerRig::rates, first.then());
    ASSERT_TRUE(rig.service->waitFor(1));
    // The wait of 300 s counts from the refusal, so an ask 100 s later hears of 200 s, and the
    // same 200 goes into the reply that SigningTransport makes.
    rig.service->answer(0, 429, R"({"error": "Too many."})", {{"retry-after", "300"}});
    EXPECT_EQ(first.wait(), "");
    EXPECT_EQ(first.busyFor, 300.0);

    rig.seconds = rig.seconds + 100;
    Asked waiting;
    rig.signer->sign("GET", HelperSignerRig::rates, waiting.then());
    EXPECT_EQ(waiting.wait(), "");
    EXPECT_EQ(waiting.busyFor, 200.0);

    // Counts what reaches it and never replies, so a reply seen below can only have come from the
    // signing layer.
    struct Unused final : HttpTransport {
        std::atomic<int> asked = 0;
        void get(const std::string&, const Headers&, Done) override { ++asked; }
    };
    const auto inner = std::make_shared<Unused>();
    SigningTransport signing(inner, rig.signer);
    std::promise<HttpReply> replied;
    // An error becomes a default reply, so the promise is fulfilled either way and the checks on
    // status and header decide.
    signing.get(HelperSignerRig::rates, [&](std::expected<HttpReply, HttpTransport::Error> reply) {
        replied.set_value(reply.value_or(HttpReply{}));
    });
    // The future may be taken after the callback has run, as the promise keeps the value for it.
    auto answer = replied.get_future();
    ASSERT_EQ(answer.wait_for(kobble::test::patienceTime), std::future_status::ready);
    const HttpReply busy = answer.get();
    EXPECT_EQ(busy.status, 429);
    EXPECT_EQ(busy.headers.at("retry-after"), "200");
    EXPECT_EQ(inner->asked.load(), 0);
    EXPECT_EQ(rig.service->count(), 1u);

    // 100 + 201 puts the clock 301 s after the refusal, one second past the wait it named.
    rig.seconds = rig.seconds + 201;
    Asked later;
    rig.signer->sign("GET", HelperSignerRig::rates, later.then());
    ASSERT_TRUE(rig.service->waitFor(2));
    rig.service->answer(1, 200, R"({"id": "h-helpers"})");
    EXPECT_EQ(later.wait(), "h-helpers");
    EXPECT_EQ(later.busyFor, std::nullopt);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform::friends
