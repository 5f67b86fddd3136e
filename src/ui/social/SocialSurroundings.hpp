#pragma once

#include "app/age/AgeGate.hpp"
#include "ui/kit/OutcomeFeedback.hpp"
#include "ui/social/AgeGateModel.hpp"

#include <QVariantMap>

#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {
class Friends;
}

namespace kobble::ui::social {

// What the shared social parts read and where they go: the friends service, whose badges they
// draw, and the way to the Friends app; the age question's stored answer, answering and leaving
// Friends; and where the report sheets send their reports (the
// friends service for a friend, look around and LAN Mode for someone met or seen nearby, each of
// which blocks them here first, then sends the report and answers how that went; `party` is the
// person or the peer as their list shows them) with the catalog's names of the kinds of pets.
// The report sheets' runs hold it while a report is under way. Main thread only; each call reads
// anew. The social views fill it over the application model, its services and the router
// (`ModelSocial`).
class SocialSurroundings {
public:
    virtual ~SocialSurroundings();

    virtual app::Friends& friends() = 0;
    // Opens the Friends app.
    virtual void openFriends() = 0;

    virtual app::AgeGate::Status ageStatus() const = 0;
    // Stores a valid first answer; gives the status of the stored one.
    virtual app::AgeGate::Status answerAge(int birthMonth, int birthYear) = 0;
    // The birth years offered, newest first.
    virtual std::vector<int> years() const = 0;
    virtual void leave(AgeGateModel::Left done) = 0;

    virtual void reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) = 0;
    virtual void reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) = 0;
    // The display name of a kind of pet; the kind's id where the catalog has none.
    virtual std::string kindName(std::string_view kind) const = 0;
};

} // namespace kobble::ui::social
