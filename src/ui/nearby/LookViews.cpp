/*
 * Reports a person met through look around, starting from the row the screen held for them. The
 * report is built from the row's own values, gives way to the live entry if they are still listed,
 * and ends with the outcome passed to `done`.
 */
#include "app/model/AppModel.hpp"
#include "app/services/household/Friends.hpp"
#include "app/services/household/LookAround.hpp"
#include "ui/nearby/NearbyViews.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <QByteArray>

namespace kobble::ui {

void reportLookPerson(app::LookAround& lookAround, const QVariantMap& person, const std::string& reason,
                      OutcomeFeedback::Done done) {
    const std::string id = QByteArray::fromBase64(person.value("key").toString().toLatin1()).toStdString();
    // Someone who left is reported as their row last showed them.
    const QString nick = person.value("nick").toString();
    app::LookPerson reported{.id = id, .look = {.kind = person.value("kind").toString().toStdString()}};
    if (!nick.isEmpty()) reported.nick = nick.toStdString();
    // The live entry replaces the rebuilt one whole, and can bring what the row doesn't hold, such
    // as the pet's coat and outfit.
    for (auto& seen : lookAround.lookPeople())
        if (seen.id == id) reported = seen;
    lookAround.reportLook(reported, reason, [done = std::move(done)](app::FriendsOutcome outcome) {
        done(social::actionOutcome(outcome));
    });
}

} // namespace kobble::ui
