/*
 * Turns a report sheet's button press into work on that sheet's own runner. Each report method
 * cuts the reason, packs what it needs into a closure and passes it through runOn; the closure
 * later calls the shared surroundings and answers through the done callback. Friends are looked up
 * by id in the current list, while people met nearby are passed on as the map the sheet gave.
 */
#include "ui/social/ReportModel.hpp"

#include "app/services/household/Friends.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <algorithm>

namespace kobble::ui::social {
namespace {

// Cuts by grapheme rather than by byte, so an emoji built from several code points stays whole:
// 250 graphemes become 200, and 40 stay 40.
std::string cutReason(const QString& reason) { return core::firstGraphemes(stdUtf8(reason), ReportModel::reasonGraphemes); }

// Runs a report on the sheet's runner; a sheet already gone has no runner to show it on.
void runOn(OutcomeRunner* runner, OutcomeFeedback::Work work) {
    if (runner == nullptr) return;
    runner->feedback().run(std::nullopt, std::move(work));
}

} // namespace

ReportModel::ReportModel(std::shared_ptr<FriendsAppsSurroundings> surroundings, std::optional<OutcomeFeedback::Clock> clock,
                         QObject* parent)
    : QObject(parent), surroundings_(std::move(surroundings)), clock_(std::move(clock)) {}

OutcomeRunner* ReportModel::runner() const {
    // Without a parent, the sheet's QML owns it.
    return clock_ ? new OutcomeRunner(*clock_) : new OutcomeRunner();
}

QStringList ReportModel::reasons() const {
    QStringList reasons;
    // The keys are translated on each call, so the list isn't bound to the language in use when
    // the model was built.
    for (const char* reason : {content::LK("Offensive name"), content::LK("Harassment"), content::LK("Spam"),
                               content::LK("Something else")})
        reasons.push_back(qUtf8(content::L(reason)));
    return reasons;
}

QString ReportModel::lookTitle(const QVariantMap& person) const {
    const QString nick = person.value(QStringLiteral("nick")).toString();
    if (!nick.isEmpty()) return nick;
    const std::string kind = stdUtf8(person.value(QStringLiteral("kind")).toString());
    return qUtf8(content::L("Someone with a {kind}", {{"kind", surroundings_->kindName(kind)}}));
}

void ReportModel::reportFriend(OutcomeRunner* runner, const QString& friendID, const QString& reason) {
    // The list is read at the press, because the friend may have gone since the sheet opened. That
    // case still runs through the runner, so the sheet shows a failure instead of staying silent.
    const std::vector<friends::Friend> listed = surroundings_->friends().friendsList();
    const auto found = std::ranges::find(listed, stdUtf8(friendID), &friends::Friend::id);
    if (found == listed.end()) {
        runOn(runner, [](const OutcomeFeedback::Done& done) {
            done(ActionOutcome::failure(content::L("Not reported"), content::L("That household isn't among your friends anymore.")));
        });
        return;
    }
    // Everything is captured by value: the shared pointer keeps the surroundings alive until the
    // answer comes, and the copied friend stays usable when the list changes meanwhile.
    runOn(runner, [around = surroundings_, home = *found, reason = cutReason(reason)](OutcomeFeedback::Done done) {
        around->friends().reportFriend(home, reason, [around, home, done](const app::FriendsOutcome& report) {
            // A failed report ends here, with the friend left unblocked. After a success, done
            // waits for the block to answer, though that answer is dropped.
            if (report.kind != app::FriendsOutcome::Kind::success) return done(actionOutcome(report));
            // Blocked only once the report went through; the sheet tells of the report alone.
            around->friends().blockFriend(home, [done, report](const app::FriendsOutcome& /*block*/) { done(actionOutcome(report)); });
        });
    });
}

void ReportModel::reportLook(OutcomeRunner* runner, const QVariantMap& person, const QString& reason) {
    runOn(runner, [around = surroundings_, person, reason = cutReason(reason)](OutcomeFeedback::Done done) {
        around->reportLook(person, reason, std::move(done));
    });
}

void ReportModel::reportNearby(OutcomeRunner* runner, const QVariantMap& peer, const QString& reason) {
    runOn(runner, [around = surroundings_, peer, reason = cutReason(reason)](OutcomeFeedback::Done done) {
        around->reportNearby(peer, reason, std::move(done));
    });
}

} // namespace kobble::ui::social

#include "moc_ReportModel.cpp"
