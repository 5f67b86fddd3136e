/*
 * Turns the model's view state and the current inbox, settings and friends into the nested maps
 * that the QML page reads. page() gathers the rows and hands each visible one to rowMap, and an
 * open sheet to reportMap. Nothing is cached here: each call builds the whole answer anew, so
 * labels and the friends' names are looked up at that moment.
 */
#include "app/deliveries/InboxReaders.hpp"
#include "app/deliveries/UnsentDelivery.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/services/Service.hpp"
#include "app/services/household/Deliveries.hpp"
#include "app/services/household/Friends.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "ui/deliveries/DeskAppModel.hpp"
#include "ui/deliveries/InboxWhen.hpp"
#include "ui/kit/Utf8.hpp"

#include <QStringList>

namespace kobble::ui {
namespace {

using content::L;

// The switch has no default, so compilers that check for unhandled enumerators can point here when
// a mode is added. A value outside the enumerators falls through to an empty label.
std::string modeLabel(app::DeliveryReceiveMode mode) {
    switch (mode) {
    case app::DeliveryReceiveMode::play: return L("Play them");
    case app::DeliveryReceiveMode::ask: return L("Ask first, every time");
    case app::DeliveryReceiveMode::panel: return L("Only show them in the panel");
    case app::DeliveryReceiveMode::off: return L("Off");
    }
    return {};
}

// The order here is the order of the list the page gets. The modes are listed by hand, so a new
// one is not offered until it is added. The ids come from core::enumId, as page()'s "mode" does,
// so the page can match the current mode to its entry.
QVariantList modes() {
    QVariantList list;
    for (const auto mode : {app::DeliveryReceiveMode::play, app::DeliveryReceiveMode::ask,
                            app::DeliveryReceiveMode::panel, app::DeliveryReceiveMode::off})
        list.append(QVariantMap{{QStringLiteral("id"), qUtf8(core::enumId(mode))},
                                {QStringLiteral("label"), qUtf8(modeLabel(mode))}});
    return list;
}

// The table holds fixed labels, and L is applied on each call. The ids go out unchanged because
// report() compares the one it gets back with this same table.
QVariantList reasonList() {
    QVariantList list;
    for (const auto& reason : DeskAppModel::reasons)
        list.append(QVariantMap{{QStringLiteral("id"), QString::fromLatin1(reason.id)},
                                {QStringLiteral("label"), qUtf8(L(reason.label))}});
    return list;
}

// A delivery an earlier run kept that failed for good once it went again, and why.
std::string unsentLine(const app::UnsentDelivery& unsent) {
    // The detail is optional: without it the line ends after the name's full stop, with it one
    // space joins the two sentences.
    std::string line = L("Not sent to {name}.", {{"name", unsent.friendName}});
    if (unsent.answer.detail) line += " " + *unsent.answer.detail;
    return line;
}

} // namespace

QVariantMap DeskAppModel::rowMap(const InboxRow& row, const core::Calendar& calendar) const {
    const QString id = qUtf8(row.item.id.text());
    return {
        {QStringLiteral("id"), id},
        // A delivery's pet never changes, so its picture can be kept.
        {QStringLiteral("avatar"), row.script ? QStringLiteral("image://inboxpets/") + id : QString()},
        {QStringLiteral("title"), qUtf8(row.title)},
        {QStringLiteral("mood"), qUtf8(row.moodName.value_or(""))},
        {QStringLiteral("when"), inboxWhen(row.sent, clock_.now(), calendar)},
        {QStringLiteral("words"), qUtf8(row.words)},
        {QStringLiteral("played"), row.item.played},
        {QStringLiteral("canPlay"), row.canPlay},
        {QStringLiteral("muted"), row.muted},
        {QStringLiteral("autoNote"), qUtf8(row.autoPlayNote.value_or(""))},
        {QStringLiteral("expired"), row.expired},
    };
}

QVariantMap DeskAppModel::reportMap(const ReportSheet& sheet) const {
    const std::string name = app::senderName(sheet.item, friends_->friendsList());
    QStringList words;
    for (const auto& line : app::inboxLines(app::inboxScript(sheet.item, household_.content().deliveries)))
        words.append(qUtf8(line));
    return {
        {QStringLiteral("id"), qUtf8(sheet.item.id.text())},
        {QStringLiteral("words"), words.join(QLatin1Char('\n'))},
        {QStringLiteral("blockLabel"), qUtf8(L("Also block {name}", {{"name", name}}))},
        {QStringLiteral("reasons"), reasonList()},
        {QStringLiteral("sending"), sheet.sending},
        {QStringLiteral("problem"), qUtf8(sheet.problem.value_or(""))},
    };
}

QVariantMap DeskAppModel::page() const {
    const auto all = rows();
    const core::Calendar calendar = clock_.calendar();
    QVariantList shown;
    // The loop indexes `all` directly, so the visible count must not exceed its size. With 30 rows
    // and a count of 20, indexes 0 to 19 are mapped.
    const std::size_t visible = capped_.visible(all.size());
    const auto unsent = deliveries_->unsentDelivery();
    for (std::size_t i = 0; i < visible; ++i)
        shown.append(rowMap(all[i], calendar));
    QVariantMap page{
        {QStringLiteral("rows"), shown},
        {QStringLiteral("more"), int(capped_.hidden(all.size()))},
        {QStringLiteral("message"), qUtf8(message_.value_or(""))},
        {QStringLiteral("unsent"), unsent ? qUtf8(unsentLine(*unsent)) : QString()},
        {QStringLiteral("mode"), qUtf8(core::enumId(household_.settings().deliveryMode))},
        {QStringLiteral("modes"), modes()},
    };
    // The key is missing while no sheet is open, whereas an absent message or unsent line becomes
    // an empty string.
    if (report_) page.insert(QStringLiteral("report"), reportMap(*report_));
    return page;
}

} // namespace kobble::ui
