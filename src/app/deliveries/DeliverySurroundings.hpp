#pragma once

#include "content/bundle/ContentFwd.hpp"
#include "core/Uuid.hpp"
#include "deliveries/inbox/DeliveryInbox.hpp"
#include "friends/records/Friend.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::app {

// What the special deliveries reach beyond the model's doors: whether there is a desktop at all
// and how it moves, the content they are made of, the friends, the inbox's file, the friends
// service's answers and LAN Mode's peers. Main thread only.
class DeliverySurroundings {
public:
    // A report as the service takes it: the stored envelope, the reason id and the user's note.
    struct Report {
        std::string envelope;
        std::string reason;
        std::string note;
    };
    // None when the service took it, else the sentence to show.
    using Reported = std::function<void(std::optional<std::string> problem)>;

    virtual ~DeliverySurroundings();

    // The content the deliveries are drawn and checked with.
    virtual std::shared_ptr<const content::ContentBundle> content() const = 0;
    // The desktop asks for less motion.
    virtual bool reduceMotion() const = 0;
    // The friends whose friendship both sides accepted.
    virtual std::vector<friends::Friend> friends() const = 0;
    virtual core::Uuid newID() = 0;
    // The model loop's tick count, which paces the mailbox question.
    virtual std::int64_t tickCount() const = 0;
    // Writes the whole inbox; a failure is left for the next write to mend.
    virtual void saveInbox(const deliveries::DeliveryInbox& inbox) = 0;
    virtual void eraseInboxFile() = 0;

    // This household's id at the friends service; none when it is not registered.
    virtual void householdID(std::function<void(std::optional<std::string>)> done) = 0;
    // Without a friends service `done` hears that Friends isn't set up, and nothing is deleted.
    virtual void report(const Report& report, Reported done) = 0;
    // Tells the service whether this household takes deliveries; the outcome is not awaited.
    virtual void setAcceptsDeliveries(bool accepts) = 0;

    // LAN Mode: whether it runs, and whether the friend's computer is among its peers now.
    virtual bool nearbyOn() const = 0;
    virtual bool nearbyFriendSeen(const std::string& friendID) const = 0;
};

} // namespace kobble::app
