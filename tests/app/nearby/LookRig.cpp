#include "LookRig.hpp"

#include "nearby/look/NearbyLookIdentity.hpp"
#include "nearby/look/NearbyLookPass.hpp"

#include <cstdio>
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
    running = false;
    handlers.stopped(reason);
}

std::expected<void, LookRun::SendError> FakeLookRun::send(const nearby::NearbyMessage& message,
                                                          const core::Bytes& to) {
    if (sendAnswer) sent.emplace_back(message, to);
    return sendAnswer;
}

std::optional<core::Date> FakeLookRun::deadline() const {
    if (!startedAt) return std::nullopt;
    return startedAt->adding(600);
}

void HeldLookCalls::answerPass(std::expected<Pass, PassRefused> answer) {
    ASSERT_FALSE(passAsks.empty());
    auto done = std::move(passAsks.front());
    passAsks.pop_front();
    done(std::move(answer));
}

LookRig::LookRig() {
    settings.friendsDisplayName = "Ana";
    look = std::make_unique<LiveLook>(port());
}

LookRig::~LookRig() { look.reset(); }

LiveLook::Port LookRig::port() {
    return {
        .settings = [this]() -> const AppSettings& { return settings; },
        .setSettings = [this](AppSettings changed) { settings = std::move(changed); },
        .online = [this] { return online; },
        .oldEnough = [this] { return oldEnough; },
        .now = [this] { return now; },
        .newID =
            [this] {
                char text[37];
                std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", ++ids);
                return core::Uuid::parse(text).value();
            },
        .friends = [this] { return friendsList; },
        .identityPresent = [this] { return identityPresent; },
        .passKey = [this] { return configuredPassKey; },
        .carrierPet = [this] { return pet; },
        .firstPetName = [this] { return petName; },
        .kindName = [](const std::string& kind) -> std::optional<std::string> {
            if (kind == "dog") return "Dog";
            return std::nullopt;
        },
        .mustHide = [this](const signals::SignalSnapshot&) { return mustHide; },
        .snapshot = [] { return signals::SignalSnapshot{}; },
        .after =
            [this](double seconds, std::function<void()> job) {
                jobs.emplace(now.secondsSince1970 + seconds, std::move(job));
            },
        .announce = [this](const std::string& text) { announced.push_back(text); },
        .checkVersion =
            [this](std::function<void()> done) {
                if (answerVersionAtOnce) return done();
                versionChecks.push_back(std::move(done));
            },
        .lookRevoked = [](std::span<const std::uint8_t> weekly) { return weekly.size() == 32 && weekly[0] == 0xEE; },
        .makeRun =
            [this](LookRun::Setup setup) -> std::shared_ptr<LookRun> {
                if (!runMade) return nullptr;
                run = std::make_shared<FakeLookRun>();
                run->setup = std::move(setup);
                run->clock = [this] { return now; };
                run->starts = runStarts;
                return run;
            },
        .calls = calls,
    };
}

std::string LookRig::passFor(std::int64_t until, std::optional<core::ed25519::PrivateKey> weekly) const {
    const auto key = weekly.value_or(nearby::NearbyLookIdentity::derive(*calls->identity, now));
    const auto pub = core::ed25519::publicKeyOf(key).value();
    const nearby::NearbyLookPass::Payload payload{.key = core::base64Encode(pub), .until = until};
    const std::string text = payload.text();
    const std::string body = nearby::NearbyLookPass::encodeURL(core::Bytes(text.begin(), text.end()));
    const std::string signed_ = std::string(nearby::NearbyLookPass::passContext) + body;
    const auto signature = core::ed25519::sign(passKey.privateKey, core::Bytes(signed_.begin(), signed_.end()));
    return body + "." + nearby::NearbyLookPass::encodeURL(signature);
}

LookCalls::Pass LookRig::newPass(double lasting) const {
    const auto until = static_cast<std::int64_t>(now.secondsSince1970 + lasting);
    return {.token = passFor(until), .until = core::Date::fromSeconds(static_cast<double>(until))};
}

void LookRig::advance(double seconds) {
    const double until = now.secondsSince1970 + seconds;
    while (!jobs.empty() && jobs.begin()->first <= until) {
        auto job = std::move(jobs.begin()->second);
        now = core::Date::fromSeconds(jobs.begin()->first);
        jobs.erase(jobs.begin());
        job();
    }
    now = core::Date::fromSeconds(until);
}

std::optional<std::string> LookRig::start(const std::string& nickname) {
    // Shared: a start that waits for its pass answers after this returns.
    const auto refusal = std::make_shared<std::optional<std::string>>();
    look->startLookAround(nickname, [refusal](std::optional<std::string> said) { *refusal = std::move(said); });
    return *refusal;
}

void LookRig::switchOn(const std::string& nickname) {
    std::optional<std::string> refusal;
    bool told = false;
    look->startLookAround(nickname, [&](std::optional<std::string> said) {
        told = true;
        refusal = std::move(said);
    });
    if (!calls->passAsks.empty()) calls->answerPass(newPass(86400));
    ASSERT_TRUE(told);
    ASSERT_EQ(refusal, std::nullopt);
    ASSERT_TRUE(look->lookOn());
}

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
