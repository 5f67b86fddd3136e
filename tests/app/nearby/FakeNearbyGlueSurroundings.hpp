#pragma once

#include "app/nearby/NearbyGlueSurroundings.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app::test {

// What a rig answers for LAN Mode and look around beyond the doors, and what they did there.
struct NearbyAnswers {
    std::optional<SenderPet> pet;
    std::optional<std::string> petName;
    std::optional<core::ed25519::PublicKey> configuredPassKey;
    // Version checks waiting for their answer, unless they are answered at once.
    std::deque<std::function<void()>> versionChecks;
    bool answerVersionAtOnce = true;
    // "errand note", "errand treat", "counted <key>", "delivery <envelope> from <name>", in order,
    // among what the rig notes itself.
    std::vector<std::string> did;
};

// The surroundings answered from `answers`. A weekly look key starting 0xEE is withdrawn; every
// send is allowed and no allowance line shows.
class FakeNearbyGlueSurroundings final : public NearbyGlueSurroundings {
public:
    explicit FakeNearbyGlueSurroundings(NearbyAnswers& answers) : answers_(answers) {}

    std::optional<SenderPet> shownPet() const override { return answers_.pet; }
    std::optional<std::string> firstPetName() const override { return answers_.petName; }
    stage::StagePet stagePet(const core::Uuid& id, const std::string& name, const SenderPet&) const override {
        return stage::StagePet{.id = id, .name = name};
    }
    void errand(bool treat) override { answers_.did.push_back(treat ? "errand treat" : "errand note"); }
    void receiveDelivery(const std::string& envelope, const NearbyPeer& from) override {
        answers_.did.push_back("delivery " + envelope + " from " + from.name);
    }
    FriendsOutcome rateLimitedOutcome(const std::string&, core::Date) const override {
        return FriendsOutcome{.title = "Not sent", .detail = "Too fast."};
    }
    void recordSent(const std::string& key, core::Date) override { answers_.did.push_back("counted " + key); }
    std::optional<std::string> limitLine(const std::string&, const std::string&, core::Date) const override {
        return std::nullopt;
    }
    std::optional<core::ed25519::PublicKey> passKey() const override { return answers_.configuredPassKey; }
    void checkVersion(std::function<void()> done) override {
        if (answers_.answerVersionAtOnce) return done();
        answers_.versionChecks.push_back(std::move(done));
    }
    bool lookRevoked(std::span<const std::uint8_t> weekly) const override {
        return weekly.size() == 32 && weekly[0] == 0xEE;
    }

private:
    NearbyAnswers& answers_;
};

} // namespace kobble::app::test
