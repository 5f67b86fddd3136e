#pragma once

#include "service/store/Store.hpp"
#include "service/store/StoreTransaction.hpp"

#include <memory>

namespace kobble::service::store {

// What every store keeps in its database, written once over the database's transactions: SQLite
// and PostgreSQL each stand behind it (SqliteStore, PostgresStore), adding what they keep their own
// way (a request's nonce, the limits' buckets, the live links).
class SqlStore : public Store {
public:
    Result<std::string> registerHousehold(const HouseholdRow& household) final;
    Result<std::optional<HouseholdRow>> household(std::string_view id) final;
    Result<bool> updateProfile(std::string_view id, std::string_view displayName,
                               std::string_view summary) final;
    Result<bool> deleteHousehold(std::string_view id) final;
    // Clears a batch of what ran out, in one transaction.
    Result<bool> sweep(Millis now) override;
    Result<void> addInvite(const InviteRow& invite) final;
    Result<std::optional<std::string>> inviteOwner(std::string_view code, Millis now) final;
    Result<AcceptedInvite> acceptInvite(std::string_view code, std::string_view household, Millis now) final;
    Result<bool> confirmFriend(std::string_view household, std::string_view friendId) final;
    Result<bool> removeFriend(std::string_view household, std::string_view friendId) final;
    Result<bool> blockFriend(std::string_view household, std::string_view friendId, Millis now) final;
    Result<std::vector<FriendView>> friends(std::string_view household) final;
    Result<std::optional<FriendshipRow>> friendship(std::string_view owner, std::string_view friendId) final;
    Result<void> addReport(const ReportRow& report) final;
    Result<void> addVisit(const VisitRow& visit) final;
    Result<std::vector<VisitRow>> visits(std::string_view household, bool incoming, Millis since) final;
    Result<std::optional<VisitRow>> visit(std::string_view id) final;
    Result<std::vector<VisitRow>> openVisits(std::string_view household) final;
    Result<std::vector<std::pair<std::string, std::string>>> visitLabels(std::string_view household) final;
    Result<VisitChange> extendVisit(std::string_view id, std::string_view host, Millis by, Millis now) final;
    Result<VisitChange> treatVisit(std::string_view id, std::string_view host, Millis now) final;
    Result<VisitChange> endVisit(std::string_view id, std::string_view household, std::string_view labels,
                                 Millis now) final;
    Result<bool> setAcceptsDeliveries(std::string_view household, bool accepts) final;
    Result<PostedDelivery> addDelivery(const DeliveryRow& delivery, std::string_view prekey,
                                       const DeliveryLimits& limits, Millis now) final;
    Result<DeliveryAnswer> deliveryAllowance(std::string_view from, std::string_view to, const DeliveryLimits& limits,
                                             Millis now) final;
    Result<std::optional<std::string>> postedDelivery(std::string_view sender, std::string_view nonce) final;
    Result<std::vector<DeliveryRow>> waitingDeliveries(std::string_view recipient, Millis now) final;
    Result<bool> ackDelivery(std::string_view recipient, std::string_view id) final;
    Result<std::int64_t> publishPrekeys(std::string_view household, const std::vector<PrekeyRow>& prekeys,
                                        Millis now) final;
    Result<std::int64_t> prekeysKept(std::string_view household, Millis now) final;
    Result<std::optional<PrekeyRow>> claimPrekey(std::string_view owner, std::string_view claimer,
                                                 Millis now) final;
    Result<bool> prekeyClaimed(std::string_view owner, std::string_view id, std::string_view claimer) final;

protected:
    explicit SqlStore(std::unique_ptr<Database> database) : database_(std::move(database)) {}

    [[nodiscard]] Database& database() { return *database_; }

private:
    std::unique_ptr<Database> database_;
};

} // namespace kobble::service::store
