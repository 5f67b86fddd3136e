#pragma once

#include "ui/kit/OutcomeFeedback.hpp"

#include <QVariantMap>

#include <string>
#include <string_view>

namespace kobble::app {
class Friends;
}

namespace kobble::ui::social {

// Where the report sheets send their reports: the friends service for a friend, look around and
// LAN Mode for someone met or seen nearby (each blocks them here first, then sends the report and
// answers how that went; `party` is the person or the peer as their list shows them), and the
// catalog's names of the kinds of pets. The sheets' runs hold it while a report is under way.
// Main thread only.
class ReportSurroundings {
public:
    virtual ~ReportSurroundings() = default;

    virtual app::Friends& friends() = 0;
    virtual void reportLook(const QVariantMap& person, const std::string& reason, OutcomeFeedback::Done done) = 0;
    virtual void reportNearby(const QVariantMap& peer, const std::string& reason, OutcomeFeedback::Done done) = 0;
    // The display name of a kind of pet; the kind's id where the catalog has none.
    virtual std::string kindName(std::string_view kind) const = 0;
};

} // namespace kobble::ui::social
