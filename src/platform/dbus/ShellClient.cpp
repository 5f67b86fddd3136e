/*
 * Carries one command line verb to the running app and turns the outcome into printed text and an
 * exit code. The arguments are parsed first; help, version and ready-made text are printed without
 * touching the bus. A real command becomes a blocking method call on either the actions object or
 * the debug object, and its reply or error comes back as a sentence. A Qt application is made just
 * before that call, so a normal launch leaves here without one.
 */
#include "platform/dbus/ShellClient.hpp"

#include "content/text/Localization.hpp"
#include "core/AppFolders.hpp"
#include "core/time/Calendar.hpp"
#include "platform/dbus/ShellBus.hpp"
#include "platform/dbus/debug/DebugBus.hpp"
#include "platform/instance/InstanceBus.hpp"
#include "platform/instance/InstanceLock.hpp"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>

namespace kobble::platform {

namespace {

// Gives each argument the Qt type whose D-Bus signature the called slot expects; a mismatch would
// make the bus find no such method.
QVariant busValue(const app::ShellCommand::Argument& argument) {
    return std::visit(
        [](const auto& value) -> QVariant {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return QString::fromStdString(value);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                // Where std::int64_t is `long`, it is a different type from qlonglong, which Qt's
                // D-Bus maps to the 64-bit integer that slots such as RemindMe take.
                return QVariant::fromValue(static_cast<qlonglong>(value));
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                QStringList words;
                for (const std::string& word : value) words << QString::fromStdString(word);
                return words;
            } else {
                return QVariant::fromValue(value);
            }
        },
        argument);
}

} // namespace

std::expected<QString, QString> ShellClient::call(const app::ShellCommand& command, QDBusConnection bus) {
    if (!bus.isConnected()) return std::unexpected(QStringLiteral("No session bus."));
    // The service is the same for both; the debug flag picks the object path and interface
    // together, which must match.
    auto message = QDBusMessage::createMethodCall(
        InstanceBus::serviceName, command.debug ? DebugBus::objectPath : ShellBus::objectPath,
        command.debug ? DebugBus::interfaceName : ShellBus::interfaceName, QString::fromStdString(command.method));
    for (const auto& argument : command.arguments) message << busValue(argument);
    // Blocks for at most `timeoutMs`, 30 seconds. A timeout comes back as an error message too,
    // and so leaves through the general error branch.
    const auto reply = bus.call(message, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // This error means nobody on this bus owns the app's name. The lock on the data folder
        // then tells an app that is out of reach from one that is not running.
        if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) {
            // Its bus is the login session's: a Kobble of this user's folder may run all the same.
            const auto folder = core::appDataPlace();
            if (folder && InstanceLock::isHeld(*folder)) {
                return std::unexpected(QString::fromStdString(content::L(
                    "Kobble is running, but not where this command can reach it: in another login session, or still "
                    "starting. Run the command in the session where Kobble runs.")));
            }
            return std::unexpected(QStringLiteral("Kobble isn't running."));
        }
        return std::unexpected(reply.errorMessage());
    }
    if (reply.type() != QDBusMessage::ReplyMessage) return std::unexpected(QStringLiteral("Kobble didn't answer."));
    // Void slots reply without arguments, which becomes an empty sentence rather than a failure.
    return reply.arguments().isEmpty() ? QString() : reply.arguments().front().toString();
}

std::optional<int> ShellClient::runVerb(const std::vector<std::string>& arguments) {
    const auto parsed = app::ShellCommand::parse(
        arguments, core::Date{static_cast<double>(QDateTime::currentSecsSinceEpoch())}, core::Calendar::current());
    // Parsing has two layers: no value at all means an ordinary launch, while a value holding an
    // error means a verb that was written wrongly.
    if (!parsed) return std::nullopt;
    if (!*parsed) {
        std::fprintf(stderr, "%s\n%s", parsed->error().c_str(), app::ShellCommand::shortUsage().c_str());
        // Wrong usage exits with 2 and a failed call with EXIT_FAILURE, so scripts can tell them
        // apart.
        return 2;
    }
    if (std::holds_alternative<app::ShellCommand::Help>(**parsed)) {
        std::fputs(app::ShellCommand::usage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    if (std::holds_alternative<app::ShellCommand::Version>(**parsed)) {
        std::puts("Kobble " KOBBLE_VERSION_TEXT);
        return EXIT_SUCCESS;
    }
    if (const auto* print = std::get_if<app::ShellCommand::Print>(&**parsed)) {
        std::fputs(print->text.c_str(), stdout);
        return EXIT_SUCCESS;
    }
    // QCoreApplication keeps references to argc and argv, so they must live at least as long as it
    // does; static storage ensures that.
    static int argc = 1;
    static char name[] = "kobble";
    static char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    // The other alternatives have returned above, so std::get finds a command here; an alternative
    // added to the parser needs its own branch first, or this throws.
    const auto answer = call(std::get<app::ShellCommand>(**parsed));
    if (!answer) {
        std::fprintf(stderr, "%s\n", answer.error().toStdString().c_str());
        return EXIT_FAILURE;
    }
    // An action with nothing to say prints nothing, not even an empty line.
    if (!answer->isEmpty()) std::printf("%s\n", answer->toStdString().c_str());
    return EXIT_SUCCESS;
}

} // namespace kobble::platform
