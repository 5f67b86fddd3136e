/*
 * Turns session bus calls into calls on the app's actions and spoken answers, and their results
 * into one sentence or an error reply. Arguments go from Qt strings to standard ones, with empty
 * optional words becoming none, and are checked here just as far as the interface itself sets
 * rules. Results then pass through a few shared helpers that choose between a sentence and a
 * refusal. Two slots answer later instead: they mark the reply as delayed and keep copies of the
 * call and its connection, because Qt's call context lasts no longer than the slot.
 */
#include "platform/dbus/ShellBus.hpp"

#include "app/shell/ShellActions.hpp"
#include "app/shell/SpokenAnswers.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "content/text/Localization.hpp"
#include "core/Log.hpp"
#include "core/Uuid.hpp"

#include <QDBusError>
#include <QDBusMessage>

#include <optional>
#include <string>

namespace kobble::platform {

namespace {

std::string text(const QString& value) { return value.toStdString(); }

// D-Bus has no absent argument, so an empty string stands for one left out. The view points into
// `value`, so the caller must keep that string in a named local until the action returns; passing
// `text(...)` straight in would leave the view dangling.
std::optional<std::string_view> given(const std::string& value) {
    if (value.empty()) return std::nullopt;
    return value;
}

QString sentence(const std::string& value) { return QString::fromStdString(value); }

} // namespace

// The actions and answers are held by reference and must outlive this object; the surroundings are
// owned by it.
ShellBus::ShellBus(app::ShellActions& actions, app::SpokenAnswers& answers,
                   std::unique_ptr<ShellBusSurroundings> surroundings, QObject* parent)
    : QObject(parent), actions_(actions), answers_(answers), surroundings_(std::move(surroundings)) {}

// Exports just the slots marked Q_SCRIPTABLE, so a new slot without that mark stays unreachable
// from the bus. False means the object could not be registered at that path.
bool ShellBus::registerOn(QDBusConnection bus) {
    return bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
}

// Said in the log too: a caller in the background (the shell hook) shows no answer.
void ShellBus::refuse(const QString& message, QDBusError::ErrorType type) {
    core::log(core::LogLevel::info, "shell", "Refused: " + message.toStdString());
    // A slot called directly from C++ has no message to reply to. On the bus, sendErrorReply also
    // stops Qt from sending the slot's return value, so callers can return an empty QString after
    // a refusal.
    if (calledFromDBus()) sendErrorReply(type, message);
}

// Success sends nothing from here: Qt replies with an empty message when the void slot returns.
void ShellBus::answer(const std::expected<void, std::string>& done) {
    if (!done) refuse(sentence(done.error()), QDBusError::NotSupported);
}

QString ShellBus::told(const std::expected<std::string, std::string>& done) {
    // The comma runs the refusal first and then yields an empty string, which never reaches a bus
    // caller.
    if (!done) return refuse(sentence(done.error()), QDBusError::NotSupported), QString();
    return sentence(*done);
}

// Tells three outcomes apart: an error is refused, a word such as until when something waits is
// returned, and no word becomes an empty string, which is still a successful reply.
QString ShellBus::sent(const std::expected<std::optional<std::string>, std::string>& handed) {
    if (!handed) return refuse(sentence(handed.error()), QDBusError::NotSupported), QString();
    return sentence(handed->value_or(""));
}

QString ShellBus::Say(const QString& said, const QString& pet, const QString& kind, const QString& link) {
    // An empty kind counts as "info", while an unknown one such as "warning" gives no value and is
    // refused with InvalidArgs before any action is asked.
    const auto parsedKind = core::enumFromId<signals::SayRequest::Kind>(kind.isEmpty() ? "info" : text(kind));
    if (!parsedKind) return refuse(QStringLiteral("The kind is info, success or failure.")), QString();
    // Named locals, since the views made by `given` point into them during the call below.
    const auto petText = text(pet);
    const auto linkText = text(link);
    return sent(actions_.say(text(said), given(petText), *parsedKind, given(linkText)));
}

QString ShellBus::RemindMe(const QString& reminder, qlonglong when) {
    // The double holds whole numbers exactly up to 2^53, far beyond any real time in seconds.
    return told(actions_.remindMe(text(reminder), core::Date{static_cast<double>(when)}));
}

QString ShellBus::StartFocus(const QString& task, int minutes) { return told(actions_.startFocus(text(task), minutes)); }

void ShellBus::SayBrb() { actions_.sayBrb(); }

QString ShellBus::AgentStatus(const QString& agent, const QString& status, const QString& task,
                              const QString& terminal) {
    // An empty status means "done", so a script that reports just the end of its work can leave it
    // out.
    const auto event =
        core::enumFromId<signals::AgentUpdate::Event>(status.isEmpty() ? "done" : text(status));
    if (!event)
        return refuse(QStringLiteral("The status is start, waiting, done, failed or stop.")), QString();
    const auto taskText = text(task);
    const auto terminalText = text(terminal);
    return sent(actions_.agentStatus(text(agent), *event, given(taskText), given(terminalText)));
}

QString ShellBus::CommandFinished(qlonglong seconds, int status, const QString& command) {
    const auto commandText = text(command);
    return sent(actions_.commandFinished(seconds, status, given(commandText)));
}

QString ShellBus::HoldCopied() { return told(actions_.holdCopied()); }

QString ShellBus::HoldSelection(const QString& paths) {
    std::vector<std::string> files;
    // Empty lines are dropped: "/a\n\n/b\n" gives two files, and an empty argument gives an empty
    // list, which is passed on. One relative path refuses the whole call, so nothing is held in
    // part.
    for (const auto& path : paths.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Held files are named absolutely; anything else is no file of the caller's.
        if (!path.startsWith(QLatin1Char('/'))) return refuse(QStringLiteral("Name the files by their full paths.")), QString();
        files.push_back(text(path));
    }
    return told(actions_.holdSelection(files));
}

QString ShellBus::HoldNote(const QString& note) { return told(actions_.holdNote(text(note))); }

void ShellBus::SitUp(int minutes, bool keepScreen) { answer(actions_.sitUp(minutes, keepScreen)); }

void ShellBus::ShowPets(bool show) { actions_.showPets(show); }

void ShellBus::SurpriseMe() {
    if (!calledFromDBus()) return actions_.surpriseMe([](const app::ShellActions::Done&) {});
    // The answer comes once the household has tried.
    setDelayedReply(true);
    // The message and connection are copied now, because neither can be asked for once the slot
    // has returned. The callback does not touch this object, and builds its error reply itself
    // since `refuse` depends on the current call.
    actions_.surpriseMe([call = message(), bus = connection()](const app::ShellActions::Done& done) {
        bus.send(done ? call.createReply() : call.createErrorReply(QDBusError::NotSupported, sentence(done.error())));
    });
}

void ShellBus::ShowPanel() {
    // A panel that did not open is reported as NotSupported, through the same path as a refused
    // action.
    if (!surroundings_->showPanel()) answer(std::unexpected(content::L("The panel isn't available yet.")));
}

QString ShellBus::Signals() { return sentence(answers_.signalsSeen()); }

QString ShellBus::Status() {
    // Having no stage is an ordinary answer here, not a refusal.
    if (auto summary = surroundings_->stageSummary()) return sentence(*summary);
    return sentence(content::L("No pets are shown: Kobble runs without a desktop to show them on."));
}

QString ShellBus::WhatsNext() { return sentence(answers_.whatsNext(surroundings_->now())); }

QString ShellBus::HowAreMyPets() { return sentence(answers_.petsUpdate()); }

QString ShellBus::Score() { return sentence(answers_.score(surroundings_->now())); }

QString ShellBus::StartShow(const QString& id, bool full, double speed) {
    const auto started = answers_.startShow(text(id), full, speed);
    // Refused with the default InvalidArgs, unlike the results that go through `told`.
    if (!started) return refuse(sentence(started.error())), QString();
    return sentence(*started);
}

QString ShellBus::Shows() { return sentence(answers_.recentShows()); }

// Resolves the pet first and runs `ask` just when exactly one is meant; otherwise the reason goes
// back as InvalidArgs. `ask` is called before this returns and is not kept, so the lambdas passed
// in may capture `this`.
QString ShellBus::askNamed(const QString& pet, const std::function<std::string(const core::Uuid&)>& ask) {
    const auto id = answers_.named(text(pet));
    if (!id) return refuse(sentence(id.error())), QString();
    return sentence(ask(*id));
}

QString ShellBus::GiveTreat(const QString& pet) {
    return askNamed(pet, [this](const core::Uuid& id) { return answers_.askTreat(id); });
}

QString ShellBus::PetThePet(const QString& pet) {
    return askNamed(pet, [this](const core::Uuid& id) { return answers_.askPet(id); });
}

QString ShellBus::Nap(const QString& pet) {
    return askNamed(pet, [this](const core::Uuid& id) { return answers_.askNap(id); });
}

QString ShellBus::SendPetHome(const QString& pet) {
    return askNamed(pet, [this](const core::Uuid& id) { return answers_.askSendHome(id); });
}

QString ShellBus::BringPetBack(const QString& pet) {
    const auto id = answers_.named(text(pet));
    if (!id) return refuse(sentence(id.error())), QString();
    if (!calledFromDBus()) {
        QString answered;
        answers_.askBringBack(*id, [&answered](std::string answer) { answered = sentence(answer); });
        return answered;
    }
    // The answer may come later, after the friend's household has answered.
    setDelayedReply(true);
    // The reply is created while the call is still at hand and filled in when the answer comes;
    // `mutable` lets the lambda append to its own copy.
    answers_.askBringBack(*id, [reply = message().createReply(), bus = connection()](std::string answer) mutable {
        reply << sentence(answer);
        bus.send(reply);
    });
    // Ignored on the bus, as the reply has been marked as delayed.
    return {};
}

} // namespace kobble::platform
