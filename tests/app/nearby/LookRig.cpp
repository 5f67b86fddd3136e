/*
 * Builds look around's glue over fakes and walks it through a start. The constructor sets up a
 * household that can start and makes the glue last; the glue calls back into the rig for its run,
 * and the rig keeps that run for tests to inspect. Pass asks queue up in HeldLookCalls until
 * `answerPass` releases them, usually with a pass that `newPass` signs with the rig's real key.
 * `switchOn` strings these steps together.
 */
#include "LookRig.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "nearby/look/NearbyLookIdentity.hpp"
#include "nearby/look/NearbyLookPass.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {

bool FakeLookRun::start() {
    if (!starts) return false;
    running = true;
    startedAt = clock();
    return true;
}

void FakeLookRun::stop(Stop reason) {
    if (!running) return;
    // Cleared before the listener is told, so a stop made from inside that callback returns at the
    // guard and the end is reported once.
    running = false;
    // The glue may drop this run as it hears of the end.
    const auto told = listener;
    told->stopped(reason);
}

std::expected<void, LookRun::SendError> FakeLookRun::send(const nearby::NearbyMessage& message,
                                                          const core::Bytes& to) {
    // A refused message is not kept, so `sent` lists just what went through.
    if (sendAnswer) sent.emplace_back(message, to);
    return sendAnswer;
}

std::optional<core::Date> FakeLookRun::deadline() const {
    // None before the first start. Stopping does not clear the start, so a stopped run still gives
    // its old deadline.
    if (!startedAt) return std::nullopt;
    return startedAt->adding(600);
}

void HeldLookCalls::answerPass(std::expected<Pass, PassRefused> answer) {
    ASSERT_FALSE(passAsks.empty());
    // Taken off the queue before it is called, because the answer may lead the glue to ask for
    // another pass, which is pushed onto the same queue.
    auto done = std::move(passAsks.front());
    passAsks.pop_front();
    done(std::move(answer));
}

namespace {

// The fixture's species with the dog named, as the catalog names its kinds.
std::shared_ptr<const content::ContentBundle> withDogNamed(const content::ContentBundle& content) {
    // A copy, as the fixture's bundle is const and may be shared.
    auto named = std::make_shared<content::ContentBundle>(content);
    for (auto& kind : named->species.kinds)
        if (kind.id == "dog") kind.name = "Dog";
    return named;
}

} // namespace

LookRig::LookRig() {
    pet = SenderPet{.name = "Mochi", .kind = "dog", .coat = "dog.brown", .outfit = {}};
    petName = "Mochi";
    configuredPassKey = passKey.publicKey;
    doors.f.clock->set(core::Date::fromSeconds(1'800'000'000));
    doors.f.brain.content = withDogNamed(*doors.f.brain.content);
    doors.settings.friendsDisplayName = "Ana";
    // Comes last, once the fakes it is made over hold their starting values.
    look = make();
}

// Lets the glue go while the whole rig still stands, since its run maker holds `this`.
LookRig::~LookRig() { look.reset(); }

std::unique_ptr<LiveLook> LookRig::make(LookRunMaker makeRun) {
    return std::make_unique<LiveLook>(doors.doors(), std::make_shared<FakeNearbyGlueSurroundings>(*this), calls,
                                      std::move(makeRun));
}

std::unique_ptr<LiveLook> LookRig::make() {
    return make([this](LookRun::Setup setup) -> std::shared_ptr<LookRun> {
        // `runMade` and `runStarts` are read when the run is made, so a test can set them any time
        // before it answers the pass.
        if (!runMade) return nullptr;
        run = std::make_shared<FakeLookRun>();
        run->setup = std::move(setup);
        run->clock = [this] { return now(); };
        run->starts = runStarts;
        return run;
    });
}

std::string LookRig::passFor(std::int64_t until, std::optional<core::ed25519::PrivateKey> weekly) const {
    // The argument of `value_or` is worked out even when `weekly` is given, so the identity has to
    // be present either way.
    const auto key = weekly.value_or(nearby::NearbyLookIdentity::derive(*calls->identity, now()));
    const auto pub = core::ed25519::publicKeyOf(key).value();
    const nearby::NearbyLookPass::Payload payload{.key = core::base64Encode(pub), .until = until};
    const std::string text = payload.text();
    const std::string body = nearby::NearbyLookPass::encodeURL(core::Bytes(text.begin(), text.end()));
    // The signature covers the context and the body, but the token carries only the body; whoever
    // verifies it has to put the same context in front again.
    const std::string signed_ = std::string(nearby::NearbyLookPass::passContext) + body;
    const auto signature = core::ed25519::sign(passKey.privateKey, core::Bytes(signed_.begin(), signed_.end()));
    return body + "." + nearby::NearbyLookPass::encodeURL(signature);
}

LookCalls::Pass LookRig::newPass(double lasting) const {
    // Cut to whole seconds once and used for both the token and `until`, so the two agree:
    // 1,800,000,000 plus 86,400 gives 1,800,086,400.
    const auto until = static_cast<std::int64_t>(now().secondsSince1970 + lasting);
    return {.token = passFor(until), .until = core::Date::fromSeconds(static_cast<double>(until))};
}

std::optional<std::string> LookRig::start(const std::string& nickname) {
    // Shared: a start that waits for its pass answers after this returns.
    const auto refusal = std::make_shared<std::optional<std::string>>();
    look->startLookAround(nickname, [refusal](std::optional<std::string> said) { *refusal = std::move(said); });
    // Holds only what was said by now; what a waiting start says later is lost to the caller and
    // shows in `lookStatus` at most.
    return *refusal;
}

void LookRig::switchOn(const std::string& nickname) {
    std::optional<std::string> refusal;
    bool told = false;
    look->startLookAround(nickname, [&](std::optional<std::string> said) {
        told = true;
        refusal = std::move(said);
    });
    // A start that goes on a pass it already has asks for none, and `answerPass` fails the test on
    // an empty queue.
    if (!calls->passAsks.empty()) calls->answerPass(newPass(86400));
    // The callback writes to locals of this call, so the start has to finish before it returns;
    // use this with version checks answered at once.
    ASSERT_TRUE(told);
    ASSERT_EQ(refusal, std::nullopt);
    ASSERT_TRUE(look->lookOn());
}

// The id byte fills the session key and the next byte the weekly key, so `stranger(1, ...)` has 32
// bytes of 1 and 32 of 2. An id of 255 wraps its weekly key to 0.
nearby::NearbyLookPerson stranger(std::uint8_t id, std::optional<std::string> nick, std::string kind) {
    return {.id = core::Bytes(32, id),
            .weekly = core::Bytes(32, static_cast<std::uint8_t>(id + 1)),
            .look = {.kind = std::move(kind), .coat = "cat.orange", .outfit = {}},
            .credential = {.pass = "pass-" + std::to_string(id), .until = 1'800'000'600, .signature = "sig"},
            .nick = std::move(nick),
            .resembles = std::nullopt};
}

LookEvent waved() { return {.kind = LookEvent::Kind::wave, .code = {}}; }
LookEvent invited(std::string code) { return {.kind = LookEvent::Kind::invite, .code = std::move(code)}; }

} // namespace kobble::app::test
