#pragma once

#include "DueDoors.hpp"
#include "FakeNearbyGlueSurroundings.hpp"
#include "app/nearby/LiveLook.hpp"

#include <deque>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app::test {

// One run as the glue sees it: it starts as told, keeps what it is told and answers each send
// with `sendAnswer`. Its deadline is ten minutes from its start on the rig's clock.
struct FakeLookRun final : LookRun {
    Setup setup;
    // Whom the glue wired the run to tell.
    std::shared_ptr<LookRunListener> listener;
    std::vector<std::string> reserved;
    bool starts = true;
    bool running = false;
    std::optional<bool> hidden;
    std::optional<core::Date> startedAt;
    std::expected<void, SendError> sendAnswer{};
    std::vector<std::pair<nearby::NearbyMessage, core::Bytes>> sent;
    std::vector<core::Bytes> blocked;
    std::function<core::Date()> clock;

    void wire(std::shared_ptr<LookRunListener> given) override { listener = std::move(given); }
    void setReservedNames(const std::vector<std::string>& names) override { reserved = names; }
    bool start() override;
    // Reports the end as the service does, from inside the call.
    void stop(Stop reason) override;
    void hide(bool hide) override { hidden = hide; }
    std::expected<void, SendError> send(const nearby::NearbyMessage& message, const core::Bytes& to) override;
    void block(const nearby::NearbyLookPerson& person) override { blocked.push_back(person.id); }
    std::optional<core::Date> deadline() const override;
};

// The friends client's side of look around. Passes are answered when the test says
// (`answerPass`); everything else at once.
struct HeldLookCalls final : LookCalls {
    bool registered = true;
    std::optional<core::ed25519::PrivateKey> identity = core::ed25519::generate().privateKey;
    std::deque<std::function<void(std::expected<Pass, PassRefused>)>> passAsks;
    std::vector<core::ed25519::PublicKey> passKeys;
    std::expected<std::string, FriendsOutcome> invite = std::string("INVITE42");
    bool reportReaches = true;
    struct Report {
        core::Bytes session;
        std::string reason;
        std::string pass;
        std::int64_t until;
        std::string certificate;
    };
    std::vector<Report> reports;

    void isRegistered(std::function<void(bool)> done) override { done(registered); }
    void nearbyIdentity(std::function<void(std::optional<core::ed25519::PrivateKey>)> done) override {
        done(identity);
    }
    void lookAroundPass(core::ed25519::PublicKey key,
                        std::function<void(std::expected<Pass, PassRefused>)> done) override {
        passKeys.push_back(key);
        passAsks.push_back(std::move(done));
    }
    void createInvite(std::function<void(std::expected<std::string, FriendsOutcome>)> done) override {
        done(invite);
    }
    void reportLook(core::Bytes session, std::string reason, std::string pass, std::int64_t until,
                    std::string certificate, std::function<void(bool)> done) override {
        reports.push_back({std::move(session), std::move(reason), std::move(pass), until, std::move(certificate)});
        done(reportReaches);
    }
    void answerPass(std::expected<Pass, PassRefused> answer);
};

// Look around's glue over the doors' fakes, on a clock that moves only when the test says, with a
// real pass key that signs the passes the test hands out, its dog Mochi shown. The pets keep out of
// sight while `doors.busy`.
struct LookRig : NearbyAnswers {
    LookRig();
    ~LookRig();

    DueDoors doors;
    bool runMade = true;
    bool runStarts = true;
    core::ed25519::KeyPair passKey = core::ed25519::generate();
    std::shared_ptr<HeldLookCalls> calls = std::make_shared<HeldLookCalls>();
    std::shared_ptr<FakeLookRun> run;

    std::unique_ptr<LiveLook> look;

    core::Date now() const { return doors.now(); }
    // The glue made afresh, its runs made by `makeRun` (by default, fake runs as the fields say).
    std::unique_ptr<LiveLook> make(LookRunMaker makeRun);
    std::unique_ptr<LiveLook> make();
    // A pass on this week's key of the household (or on `weekly`), signed by the pass key.
    std::string passFor(std::int64_t until, std::optional<core::ed25519::PrivateKey> weekly = std::nullopt) const;
    LookCalls::Pass newPass(double lasting) const;
    // The status line of the start, none when it went or gave up quietly.
    std::optional<std::string> start(const std::string& nickname = "Bee");
    void advance(double seconds) { doors.advance(seconds); }
    // A run on, its pass answered.
    void switchOn(const std::string& nickname = "Bee");
};

nearby::NearbyLookPerson stranger(std::uint8_t id, std::optional<std::string> nick, std::string kind = "cat");
LookEvent waved();
LookEvent invited(std::string code);

} // namespace kobble::app::test
