/*
 * Turns two fixed tables of English texts into the lists the connection chooser shows, translating
 * as it goes. Both list methods build a new list at each call, so nothing is cached here. The
 * tables are compiled in; what varies is the translation and, for the online list, the answer of
 * the comingSoon_ callback. The mode texts don't use the tables and depend on the mode string
 * alone.
 */
#include "ui/settings/ConnectionRows.hpp"

#include "content/text/Localization.hpp"
#include "ui/router/WindowRouter.hpp"

#include <array>

namespace kobble::ui {

namespace {

// The views point into constexpr data that lives as long as the program, so a Row can be copied or
// passed around without owning its text.
struct Row {
    std::string_view symbol;
    std::string_view title;
    std::string_view detail;
    // Empty means the row doesn't depend on the callback and is listed at each call.
    std::string_view helper = {}; // left out while this helper is coming soon
};

// Listed in this order. everywhere() doesn't look at `helper`, so naming one in a row here would
// hide nothing.
constexpr std::array everywhereRows{
    Row{"pawprint.fill", content::LK("Your pets"), content::LK("The drama, episodes, memories and outfits.")},
    Row{"bell", content::LK("Everyday helpers"),
        content::LK("Meetings, battery, focus, breaks, downloads, builds, reminders.")},
    Row{"memorychip", content::LK("AI agents and scripts"),
        content::LK("Coding agents and your own scripts, all local.")},
    Row{"sparkles", content::LK("Facts and tips"), content::LK("Built in, no feed needed.")},
};

// A helper name goes to the callback exactly as spelled here, so it has to match what the callback
// knows. The details tell the user what leaves the computer: change them together with what a
// feature sends.
constexpr std::array onlineRows{
    Row{"soccerball", content::LK("Live scores"),
        content::LK(
            "Your teams' games, acted out. Asks our server for public scores; your teams stay here.")},
    Row{"doc.text", content::LK("Headlines"),
        content::LK("Starts with a news site for your region, fetched straight from it. You choose more.")},
    Row{"sun.max.fill", content::LK("Weather heads-up"),
        content::LK("A weather service, with your rough location."), "weather"},
    Row{"paperplane", content::LK("Flight tracker"),
        content::LK("Asks our server about the flights you add. Only the flight number and date are sent."),
        "flight"},
    Row{"shippingbox.fill", content::LK("Parcel tracker"),
        content::LK(
            "Asks our server about the parcels you add. Only the tracking number and the carrier are sent."),
        "parcel"},
    Row{"pencil.and.list.clipboard", content::LK("Service status"),
        content::LK("Asks our server how the services you rely on are doing: the same question for everyone; "
                    "the ones you pick stay here.")},
    Row{"dollarsign.arrow.circlepath", content::LK("Exchange rates"),
        content::LK("Asks our server for the currencies you pick.")},
    Row{"globe", content::LK("Site down checks"), content::LK("Visits your own URLs every few minutes.")},
    Row{"wifi.exclamationmark", content::LK("Laggy connection"), content::LK("A tiny ping to measure lag.")},
    Row{"square.grid.2x2.fill", content::LK("New pets, outfits and animations"),
        content::LK(
            "Content packs come from our server and are checked against our key before they are used.")},
    Row{"list.number", content::LK("Usage counts"),
        content::LK("Only if you turn them on. A random number that changes monthly.")},
};

QString translated(std::string_view english) { return QString::fromStdString(content::L(english)); }

// The keys are the names a reader of the list looks up. The symbol is an identifier and stays
// untranslated; its size is passed because a string_view promises no closing NUL.
QVariantMap shown(const Row& row) {
    return {{"symbol", QString::fromUtf8(row.symbol.data(), static_cast<qsizetype>(row.symbol.size()))},
            {"title", translated(row.title)},
            {"detail", translated(row.detail)}};
}

} // namespace

QString ConnectionRows::text(const QString& english) const { return translated(english.toStdString()); }

// The callback has to be callable: onlineOnly() calls it without a test, and an empty
// std::function would throw there.
ConnectionRows::ConnectionRows(ComingSoon comingSoon, QObject* parent) : QObject(parent), comingSoon_(std::move(comingSoon)) {}

// Passes on the address of the caller's object, so `rows` has to live as long as the router may
// use it.
void ConnectionRows::registerWith(WindowRouter& router, ConnectionRows& rows) {
    router.provide(QStringLiteral("connectionRows"), &rows);
}

QVariantList ConnectionRows::everywhere() const {
    QVariantList list;
    for (const auto& row : everywhereRows) list.append(shown(row));
    return list;
}

QVariantList ConnectionRows::onlineOnly() const {
    QVariantList list;
    for (const auto& row : onlineRows) {
        // The empty test comes first, so the callback is never asked about a nameless helper. If
        // it holds back "flight" alone, 10 of the 11 rows are listed.
        if (!row.helper.empty() && comingSoon_(row.helper)) continue;
        list.append(shown(row));
    }
    return list;
}

// Any mode but exactly "offline" counts as online, an empty string included; summary() follows the
// same rule, so the two agree.
QString ConnectionRows::title(const QString& mode) const {
    return mode == QStringLiteral("offline") ? translated("Offline") : translated("Online");
}

QString ConnectionRows::summary(const QString& mode) const {
    return mode == QStringLiteral("offline")
               ? translated("Nothing leaves your computer. No requests to us or anyone else.")
               : translated("Kobble also brings you live scores, headlines and weather. Only what each feature needs leaves your "
                      "computer.");
}

} // namespace kobble::ui

#include "moc_ConnectionRows.cpp"
