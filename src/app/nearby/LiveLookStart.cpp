/*
 * Takes a start from the user's nickname to a running look around. Control passes through a chain
 * of answers: registration, identity key, pass, version check and at last `install`, which alone
 * sets `run_`. Until then the state lives in the `Start` value handed along, so a start that ends
 * early leaves no half-made run behind. The steps that wait are wrapped in `guarded`, which drops
 * an answer that comes after this object has gone. `RunListener` then carries the run's reports
 * back.
 */
#include "app/nearby/LiveLook.hpp"
#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/nearby/LiveNearby.hpp"
#include "app/nearby/LookBlocklistRecord.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Trimmed.hpp"
#include "nearby/look/NearbyLookPass.hpp"

namespace kobble::app {

void LiveLook::refuse(const Refusal& done, std::string status) {
    // Copied here because the text is moved into `done` below. The watchers hear of it first, so
    // the status line is current when the caller gets its answer.
    status_ = status;
    changed();
    done(std::move(status));
}

// Every check that can fail before the network is asked comes first; each wait is followed by the
// checks again, since the age, the mode or another start may have changed meanwhile.
void LiveLook::startLookAround(const std::string& nickname, Refusal done) {
    // A run that is already on is no refusal, so the caller gets none.
    if (run_) return done(std::nullopt);
    if (!online_.oldEnough())
        return refuse(done,
                      content::L("Friends and LAN Mode are for people aged 13 and over, so they aren't available right now."));
    if (!online_.online())
        return refuse(done, content::L("Look around is off while Kobble is in Offline mode (Settings \u203A Privacy)."));
    if (!household_.settings().friendsDisplayName || !online_.identityPresent())
        return refuse(done, content::L("Join Friends first."));
    // Both the registration and the key are asked for, as the settings can name a user whose
    // registration or key is gone. The two cases get the same words.
    calls_->isRegistered(guarded([this, nickname, done](bool registered) {
        if (!registered) return refuse(done, content::L("Join Friends first."));
        calls_->nearbyIdentity(guarded([this, nickname, done](std::optional<core::ed25519::PrivateKey> key) {
            if (!key) return refuse(done, content::L("Join Friends first."));
            const auto passKey = surroundings_->passKey();
            if (!passKey) return refuse(done, content::L("Look around isn't available in this version yet."));
            installNearbyTextRules();
            // Blanks at the ends don't count: " Mo " is checked as "Mo", and a field of spaces
            // counts as empty.
            const std::string typed(core::trimmed(nickname, " \t\r\n\v\f"));
            if (!typed.empty() && !lookNameIsValid(typed))
                return refuse(done, content::L("Pick a nickname of up to 20 letters or numbers, without links, numbers "
                                               "that look like a phone number, or words we don't allow."));
            // `typed` stays empty when the default is used. `install` then stores no name, so the
            // default is worked out anew next time and can follow a renamed pet.
            startWithIdentity({.typed = typed,
                               .nick = typed.empty() ? lookDefaultNickname() : typed,
                               .household = *key,
                               .passKey = *passKey},
                              done);
        }));
    }));
}

void LiveLook::startWithIdentity(Start start, Refusal done) {
    // Copied out first, because `start` is moved into the callback within the same call that needs
    // both keys.
    const auto household = start.household;
    const auto passKey = start.passKey;
    lookAroundPass(household, passKey, guarded([this, start = std::move(start), done](std::optional<Pass> pass) {
        // `lookAroundPass` has set the reason in the status line, or left the line alone where age
        // or mode forbids.
        if (!pass) return done(status_);
        // Ends quietly. Of two starts under way at once, the later one finds `run_` set and stops
        // here or after the version check.
        if (!mayGoOn()) return done(std::nullopt);
        startWithPass(start, std::move(*pass), done);
    }));
}

void LiveLook::startWithPass(Start start, Pass pass, Refusal done) {
    // A new key pair for each start, so the identity in one run is not that of the next. The
    // credential ties it to the pass through the week's key.
    const core::ed25519::KeyPair identity = core::ed25519::generate();
    const auto weekly = core::ed25519::publicKeyOf(pass.weekly);
    const auto credential =
        weekly ? nearby::NearbyLookPass::credential(pass.token, pass.weekly, identity.publicKey, clock_.now())
               : std::nullopt;
    std::shared_ptr<LookRun> run;
    // Without a credential no run is made, and `run` stays null.
    if (credential)
        run = makeRun_({.identity = identity,
                             .weekly = core::Bytes(weekly->begin(), weekly->end()),
                             .credential = *credential,
                             .passKey = core::Bytes(start.passKey.begin(), start.passKey.end()),
                             .nick = start.nick,
                             .look = lookCarrierLook(),
                             .blocklist = lookBlocklistOf(household_.settings().lookBlocklist),
                             .friends = lookFriends(start.household)});
    if (!run) return refuse(done, content::L("Pick a different nickname for Look around."));
    // The check keeps the withdrawn look keys fresh; its verdict is not this run's business.
    surroundings_->checkVersion(guarded([this, start = std::move(start), run = std::move(run), done]() mutable {
        if (!mayGoOn()) return done(std::nullopt);
        install(std::move(start), std::move(run), done);
    }));
}

// What a run tells the glue, only while the glue lives; a stranger's weekly key is checked against
// the withdrawn ones even after.
class LiveLook::RunListener final : public LookRunListener {
public:
    // Holds a weak mark of the glue's life and its own share of the surroundings. The reference
    // `look_` may be used only while the mark can be locked.
    explicit RunListener(LiveLook& look) : look_(look), alive_(look.alive_), surroundings_(look.surroundings_) {}

    // Goes through the listener's own share and doesn't touch `look_`, so it needs no life check.
    bool isRevoked(std::span<const std::uint8_t> weekly) const override { return surroundings_->lookRevoked(weekly); }
    void peopleChanged(const std::vector<nearby::NearbyLookPerson>& people) override {
        if (alive_.lock()) look_.peopleChanged(people);
    }
    void event(const nearby::NearbyLookPerson& person, const LookEvent& event) override {
        if (alive_.lock()) look_.receiveLook(person, event);
    }
    void blocklistChanged(const nearby::NearbyLookBlocklist& blocklist) override {
        if (!alive_.lock()) return;
        // Saved at each change rather than at the end of the run; the next start reads it back
        // into its new run.
        AppSettings settings = look_.household_.settings();
        settings.lookBlocklist = storedLookBlocklist(blocklist);
        look_.changes_.setSettings(std::move(settings));
    }
    void stopped(LookRun::Stop reason) override {
        if (alive_.lock()) look_.lookStopped(reason);
    }

private:
    LiveLook& look_;
    std::weak_ptr<char> alive_;
    std::shared_ptr<NearbyGlueSurroundings> surroundings_;
};

void LiveLook::install(Start start, std::shared_ptr<LookRun> run, Refusal done) {
    // The listener and the reserved names go in before `start`, so that the run's first reports
    // are heard and the first names are compared.
    run->wire(std::make_shared<RunListener>(*this));
    run->setReservedNames(lookReservedNames());
    // Nothing has been stored or reset yet, so a failed start leaves the settings and the earlier
    // items as they were.
    if (!run->start()) return refuse(done, content::L("Look around couldn't start on this network."));
    AppSettings settings = household_.settings();
    settings.lookAroundName = start.typed.empty() ? std::nullopt : std::optional(start.typed);
    changes_.setSettings(std::move(settings));
    // From here on `lookOn` is true and other starts stop at `mayGoOn`. What an earlier run left
    // in the items, status and flags is cleared.
    run_ = std::move(run);
    status_.reset();
    items_.clear();
    hiddenByUser_ = false;
    paused_ = false;
    deadline_ = run_->deadline();
    // The pause is worked out before the watchers are told, so a run begun during a call shows as
    // paused from the first. The flags must be reset before this, or the reset would undo it.
    updateLookPause(desktop_.snapshot());
    pauseTick(run_);
    changed();
    done(std::nullopt);
}

} // namespace kobble::app
