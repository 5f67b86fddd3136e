#pragma once

#include "app/friends/FriendsCalls.hpp"

#include <memory>

namespace kobble::platform::friends {

class FriendsClient;

// The app's friends calls on the one friends client.
class ClientFriendsCalls final : public app::FriendsCalls {
public:
    explicit ClientFriendsCalls(std::shared_ptr<FriendsClient> client);
    ~ClientFriendsCalls() override;

    void isRegistered(std::function<void(bool)> done) override;
    void registerHousehold(std::string displayName, kobble::friends::HouseholdSummary summary,
                           Done<void> done) override;
    void updateMe(std::string displayName, kobble::friends::HouseholdSummary summary, Done<void> done) override;
    void sync(Done<kobble::friends::FriendsSnapshot> done) override;
    void deleteEverything(Done<void> done) override;
    void createInvite(Done<kobble::friends::Invite> done) override;
    void acceptInvite(std::string code, std::optional<std::string> fingerprint,
                      Done<kobble::friends::Friend> done) override;
    void confirm(std::string friendID, Done<void> done) override;
    void remove(std::string friendID, Done<void> done) override;
    void block(std::string friendID, Done<void> done) override;
    void report(std::string friendID, std::string reason, Done<void> done) override;
    void sendVisit(std::string friendID, kobble::friends::VisitingPet pet, Done<kobble::friends::Visit> done) override;
    void visits(bool incoming, Done<std::vector<kobble::friends::Visit>> done) override;
    void extend(std::string visitID, Done<kobble::friends::Visit> done) override;
    void sendTreat(std::string visitID, Done<void> done) override;
    void endVisit(std::string visitID, std::vector<kobble::friends::CrossLabel> labels, Done<void> done) override;
    void securityCode(std::string friendID, std::function<void(std::optional<std::string>)> done) override;
    void liveRequest(std::function<void(std::optional<kobble::friends::LiveRequest>)> done) override;
    void prepareDeliveryEncryption(core::Date now, std::function<bool()> mayConnect,
                                   std::function<void()> done) override;

private:
    std::shared_ptr<FriendsClient> client_;
};

} // namespace kobble::platform::friends
