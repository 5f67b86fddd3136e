/*
 * Turns each ask into a portal request and matches the later Response signal to it by object path.
 * choose() files the ask in pending_ under a fresh id, listens on the path foreseen from its token
 * and then sends the call. The call's reply only confirms the request or corrects its path; the
 * choice itself comes through responded(). Both a failed call and a Response end in finish(),
 * which removes the ask before running its callback, so each ask is answered at most once.
 */
#include "platform/portal/PortalFileChooser.hpp"

#include "platform/dbus/WhenAnswered.hpp"
#include "platform/portal/PortalNames.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QFile>
#include <QUrl>

#include <unistd.h>
#include <utility>

namespace kobble::platform::portal {

// A filter as the portal takes it, (sa(us)): a name and its rules, 0 for a glob pattern.
struct Rule {
    uint type = 0;
    QString pattern;
};
struct Filter {
    QString name;
    QList<Rule> rules;
};

// The order of the members gives the D-Bus signature (us), so writing and reading must keep the
// same order.
QDBusArgument& operator<<(QDBusArgument& out, const Rule& rule) {
    out.beginStructure();
    out << rule.type << rule.pattern;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Rule& rule) {
    in.beginStructure();
    in >> rule.type >> rule.pattern;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const Filter& filter) {
    out.beginStructure();
    out << filter.name << filter.rules;
    out.endStructure();
    return out;
}
// Nothing here reads filters back, but registering a type with QtDBus takes both operators.
const QDBusArgument& operator>>(const QDBusArgument& in, Filter& filter) {
    in.beginStructure();
    in >> filter.name >> filter.rules;
    in.endStructure();
    return in;
}

} // namespace kobble::platform::portal

Q_DECLARE_METATYPE(kobble::platform::portal::Rule)
Q_DECLARE_METATYPE(kobble::platform::portal::Filter)

namespace kobble::platform {

namespace {

const QString chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");

QString qText(const std::string& text) { return QString::fromStdString(text); }

// The portal takes folders as NUL-terminated bytes.
QByteArray portalBytes(const std::string& path) { return QFile::encodeName(qText(path)) + '\0'; }

// A filter "Calendars" with the pattern "*.ics" becomes ("Calendars", [(0, "*.ics")]).
QVariant filtersOf(const std::vector<app::FileFilter>& filters) {
    QList<portal::Filter> list;
    for (const app::FileFilter& filter : filters) {
        portal::Filter made{.name = qText(filter.name), .rules = {}};
        for (const std::string& pattern : filter.patterns) made.rules.append({0, qText(pattern)});
        list.append(made);
    }
    return QVariant::fromValue(list);
}

// The token must be the one choose() builds the request path from, as the portal names the request
// after it. Options the ask leaves empty are left out, and a suggested name counts only for
// saving.
QVariantMap optionsOf(const app::FileAsk& ask, const QString& token) {
    QVariantMap options{{QStringLiteral("handle_token"), token}, {QStringLiteral("modal"), true}};
    if (!ask.acceptLabel.empty()) options.insert(QStringLiteral("accept_label"), qText(ask.acceptLabel));
    if (ask.kind == app::FileAsk::Kind::folder) options.insert(QStringLiteral("directory"), true);
    if (ask.startFolder) options.insert(QStringLiteral("current_folder"), portalBytes(*ask.startFolder));
    if (ask.kind == app::FileAsk::Kind::saveFile && ask.suggestedName)
        options.insert(QStringLiteral("current_name"), qText(*ask.suggestedName));
    if (!ask.filters.empty()) options.insert(QStringLiteral("filters"), filtersOf(ask.filters));
    return options;
}

} // namespace

PortalFileChooser::PortalFileChooser(QDBusConnection bus) : bus_(std::move(bus)) {
    // QtDBus can only send types it knows, and the nested lists count as types of their own, so
    // each level is registered before the first call.
    qDBusRegisterMetaType<portal::Rule>();
    qDBusRegisterMetaType<QList<portal::Rule>>();
    qDBusRegisterMetaType<portal::Filter>();
    qDBusRegisterMetaType<QList<portal::Filter>>();
}

// Choosers still open are closed: nobody is left to take their answer.
PortalFileChooser::~PortalFileChooser() {
    for (const auto& [ask, pending] : pending_) {
        if (pending.paths.empty()) continue;
        // The last path is the portal's own name for the request where that differed from the
        // foreseen one.
        bus_.asyncCall(QDBusMessage::createMethodCall(portal::service, pending.paths.back(),
                                                      portal::requestInterface, QStringLiteral("Close")));
    }
}

std::optional<std::string> PortalFileChooser::chosenPath(const QVariantMap& results) {
    for (const QString& uri : results.value(QStringLiteral("uris")).toStringList()) {
        const QUrl url(uri, QUrl::StrictMode);
        if (url.isValid() && url.isLocalFile() && url.host().isEmpty()) {
            const QString path = url.toLocalFile();
            if (path.startsWith(QLatin1Char('/'))) return path.toStdString();
        }
    }
    return std::nullopt;
}

void PortalFileChooser::choose(const app::FileAsk& ask, std::function<void(app::FileChosen)> done) {
    if (!bus_.isConnected()) {
        done(std::unexpected(app::FileChooserError::unavailable));
        return;
    }
    // Ids are not reused, so a late reply for a finished ask finds no entry instead of another
    // ask's.
    const std::uint64_t id = ++asks_;
    // The third ask of process 4711 gets "kobble_4711_3", so asks open at the same time have
    // different request paths.
    const QString token = QStringLiteral("kobble_%1_%2").arg(getpid()).arg(id);
    // The entry has to exist before listen(), which looks it up with at() and would throw.
    pending_.emplace(id, Pending{.done = std::move(done), .paths = {}});
    // Listened to before the call: the portal may answer before its reply arrives.
    listen(portal::requestPath(bus_, token), id);
    // A folder is chosen through OpenFile too; the "directory" option tells the two apart.
    const QString method = ask.kind == app::FileAsk::Kind::saveFile ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile");
    QDBusMessage call =
        QDBusMessage::createMethodCall(portal::service, portal::path, chooserInterface, method);
    call.setArguments({QString(), qText(ask.title), optionsOf(ask, token)});
    // The user takes their time: the call itself only starts the chooser.
    whenAnswered(this, bus_.asyncCall(call, 25'000), [this, id](const QDBusMessage& answer) {
        // The Response may have come first and finished the ask.
        if (!pending_.contains(id)) return;
        if (!repliedWithValue(answer)) {
            finish(id, std::unexpected(app::FileChooserError::unavailable));
            return;
        }
        // Older portals name the request otherwise than foreseen.
        const QString handle = qvariant_cast<QDBusObjectPath>(answer.arguments().front()).path();
        const auto& paths = pending_.at(id).paths;
        // The foreseen path stays listened to as well, so a Response on either one finds the ask.
        if (!handle.isEmpty() && std::ranges::find(paths, handle) == paths.end()) listen(handle, id);
    });
}

void PortalFileChooser::listen(const QString& path, std::uint64_t ask) {
    bus_.connect(portal::service, path, portal::requestInterface, portal::responseSignal, this,
                 SLOT(responded(QDBusMessage)));
    pending_.at(ask).paths.push_back(path);
}

// One slot serves all open asks; the path the signal came from tells whose it is.
void PortalFileChooser::responded(const QDBusMessage& message) {
    const auto pending = std::ranges::find_if(pending_, [&message](const auto& entry) {
        return std::ranges::find(entry.second.paths, message.path()) != entry.second.paths.end();
    });
    const QVariantList arguments = message.arguments();
    // A signal for no open ask, or without exactly a code and results, is dropped and leaves
    // pending_ as it was.
    if (pending == pending_.end() || arguments.size() != 2) return;
    std::optional<std::string> path;
    // Code 0 without a usable local path gives none as well, the same answer as a cancelled
    // chooser.
    if (arguments.front().toUInt() == 0) path = chosenPath(propertiesOf(arguments.back()));
    finish(pending->first, std::move(path));
}

void PortalFileChooser::finish(std::uint64_t ask, app::FileChosen chosen) {
    auto found = pending_.find(ask);
    if (found == pending_.end()) return;
    // Moved out and erased before the callback runs, so `done` can start another ask without
    // meeting this one, and a second finish() for the same id returns above.
    Pending pending = std::move(found->second);
    pending_.erase(found);
    for (const QString& path : pending.paths)
        bus_.disconnect(portal::service, path, portal::requestInterface, portal::responseSignal, this,
                        SLOT(responded(QDBusMessage)));
    pending.done(std::move(chosen));
}

} // namespace kobble::platform
