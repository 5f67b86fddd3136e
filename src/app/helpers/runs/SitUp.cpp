#include "app/helpers/runs/SitUp.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::app {

namespace {

using signals::AwakeEnd;
using signals::AwakeKind;

std::string_view endLine(AwakeEnd end) {
    switch (end) {
    case AwakeEnd::lowBattery:
    case AwakeEnd::lowPowerMode: return "awake.end.battery";
    case AwakeEnd::tooHot: return "awake.end.hot";
    case AwakeEnd::tooLong: return "awake.end.long";
    case AwakeEnd::workEnded:
    case AwakeEnd::manualEnded: break;
    }
    return "awake.end.done";
}

} // namespace

SitUp::~SitUp() {
    if (lockHeld_ && port_.blocker) port_.blocker->release();
}

std::string SitUp::noteFor(AwakeKind kind, std::optional<std::string> untilText) {
    using content::L;
    switch (kind) {
    case AwakeKind::download: return L("Staying awake while a download finishes");
    case AwakeKind::agent: return L("Staying awake while an AI agent works");
    case AwakeKind::manual: break;
    }
    if (untilText) return L("Staying awake until {time}", {{"time", *untilText}});
    return L("Staying awake");
}

void SitUp::tick(const signals::SignalSnapshot& snapshot, core::Date now) {
    const signals::AwakeInputs inputs{.now = now,
                                      .automatic = port_.automatic(),
                                      .downloads = snapshot.downloadsInProgress,
                                      .agents = port_.liveAgents(now),
                                      .manualUntil = manualUntil_,
                                      .manualKeepsScreen = manualKeepsScreen_,
                                      .power = snapshot.power,
                                      .thermal = snapshot.thermal};
    apply(session_.update(inputs), now);
    if (manualUntil_ && *manualUntil_ <= now) manualUntil_.reset();
    if (!session_.holding()) return;
    keepPetSitting();
    maybeYawn(snapshot, now);
    refreshNote();
}

bool SitUp::start(int minutes, bool keepScreen) {
    const core::Date now = port_.now();
    manualUntil_ = now.adding(std::clamp(minutes, 1, maxMinutes) * 60.0);
    manualKeepsScreen_ = keepScreen;
    session_.askedByHand();
    tick(port_.snapshot(), now);
    return session_.holding() == signals::AwakeKind::manual && lockHeld_;
}

void SitUp::letGo() {
    manualUntil_.reset();
    apply(session_.letGo(), port_.now());
}

void SitUp::apply(const signals::AwakeSession::Change& change, core::Date now) {
    if (const auto* start = std::get_if<signals::AwakeSession::Started>(&change)) return started(*start, now);
    if (std::holds_alternative<signals::AwakeSession::Switched>(change)) return refreshNote();
    if (const auto* stop = std::get_if<signals::AwakeSession::Stopped>(&change)) return stopped(stop->end);
}

void SitUp::started(const signals::AwakeSession::Started& start, core::Date now) {
    const auto held = port_.blocker
                          ? port_.blocker->hold(content::L("Kobble: a pet is sitting up with the computer"),
                                                start.keepsScreen)
                          : std::unexpected(signals::SleepRefusal{"No sleep lock on this desktop"});
    lockHeld_ = held.has_value();
    lastYawn_ = now;
    refreshNote();
    // Only a computer that really stays awake gets a pet sitting up with it.
    if (!lockHeld_) return;
    keepPetSitting();
    if (pet_ && !port_.quiet(port_.snapshot())) {
        port_.speak(*pet_, std::string("awake.start.") + std::string(core::enumId(start.kind)));
    }
}

void SitUp::stopped(AwakeEnd end) {
    if (lockHeld_ && port_.blocker) port_.blocker->release();
    lockHeld_ = false;
    const auto sat = pet_;
    if (sat) port_.setSittingUp(*sat, false);
    pet_.reset();
    note_.reset();
    manualUntil_.reset();
    if (sat && !port_.quiet(port_.snapshot())) port_.speak(*sat, endLine(end));
}

void SitUp::keepPetSitting() {
    if (!lockHeld_) return;
    if (pet_ && !port_.isOut(*pet_)) {
        port_.setSittingUp(*pet_, false);
        pet_.reset();
    }
    if (pet_) return;
    pet_ = port_.pickPet();
    if (pet_) port_.setSittingUp(*pet_, true);
}

void SitUp::maybeYawn(const signals::SignalSnapshot& snapshot, core::Date now) {
    if (!pet_ || now.since(lastYawn_) <= yawnEvery || port_.quiet(snapshot)) return;
    lastYawn_ = now;
    port_.yawn(*pet_);
    if (port_.oneInThree()) port_.speak(*pet_, "awake.yawn");
}

void SitUp::refreshNote() {
    const auto kind = session_.holding();
    if (!kind) return note_.reset();
    if (!lockHeld_) {
        note_ = content::L("The computer wouldn't stay awake: the desktop refused");
        return;
    }
    std::optional<std::string> until;
    if (*kind == AwakeKind::manual && manualUntil_) until = port_.shortTime(*manualUntil_);
    note_ = noteFor(*kind, until);
}

} // namespace kobble::app
