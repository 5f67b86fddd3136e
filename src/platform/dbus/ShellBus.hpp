#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QObject>
#include <QString>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Declared only: moc cannot read the standard headers these include.
namespace kobble::core {
struct Date;
class Uuid;
} // namespace kobble::core

namespace kobble::app {
class ShellActions;
class SpokenAnswers;
} // namespace kobble::app

namespace kobble::platform {

// What the bus reads of the program around it.
class ShellBusSurroundings {
public:
    virtual ~ShellBusSurroundings() = default;
    virtual core::Date now() const = 0;
    // Whether the panel's window opened.
    virtual bool showPanel() = 0;
    // Where the pets are shown, and which windows they can see there; none without a stage.
    virtual std::optional<std::string> stageSummary() const = 0;
};

// The app's actions and spoken answers on the session bus, beside the instance's name: what
// scripts and the `kobble` command line's verbs call. Questions and pet requests answer with one
// sentence; actions answer nothing, but what a pet is handed to bring says when quiet hours hold it
// back. A word the interface does not know (a say kind, an agent status) or a pet that cannot be
// told apart is refused with InvalidArgs, an action the app refuses (its service absent, a pet not
// in the household, a text too short) with NotSupported, each with its sentence.
class ShellBus final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kobble.Kobble.Actions")

public:
    static constexpr const char* interfaceName = "app.kobble.Kobble.Actions";
    static constexpr const char* objectPath = "/app/kobble/Kobble/Actions";

    ShellBus(app::ShellActions& actions, app::SpokenAnswers& answers,
             std::unique_ptr<ShellBusSurroundings> surroundings, QObject* parent = nullptr);
    bool registerOn(QDBusConnection bus);

public Q_SLOTS:
    // What the pets are handed answers with the word saying until when quiet hours hold it back,
    // and with nothing when it goes at once.
    Q_SCRIPTABLE QString Say(const QString& text, const QString& pet, const QString& kind,
                             const QString& link);
    Q_SCRIPTABLE QString RemindMe(const QString& text, qlonglong when);
    Q_SCRIPTABLE QString StartFocus(const QString& task, int minutes);
    Q_SCRIPTABLE void SayBrb();
    Q_SCRIPTABLE QString AgentStatus(const QString& agent, const QString& status, const QString& task,
                                     const QString& terminal);
    // What the shell hook reports: a command that ran `seconds` and ended with `status`.
    Q_SCRIPTABLE QString CommandFinished(qlonglong seconds, int status, const QString& command);
    Q_SCRIPTABLE QString HoldCopied();
    // Absolute paths, one a line; none holds the text selected now.
    Q_SCRIPTABLE QString HoldSelection(const QString& paths);
    Q_SCRIPTABLE QString HoldNote(const QString& text);
    Q_SCRIPTABLE void SitUp(int minutes, bool keepScreen);
    Q_SCRIPTABLE void ShowPets(bool show);
    Q_SCRIPTABLE void SurpriseMe();
    Q_SCRIPTABLE void ShowPanel();

    Q_SCRIPTABLE QString WhatsNext();
    Q_SCRIPTABLE QString HowAreMyPets();
    Q_SCRIPTABLE QString Score();
    Q_SCRIPTABLE QString Signals();
    Q_SCRIPTABLE QString Status();
    // Puts on the show with that id and says the curtain went up; a show that cannot start (no
    // show has the id, the pets or the stage are not free) is refused with why.
    Q_SCRIPTABLE QString StartShow(const QString& id, bool full, double speed);
    Q_SCRIPTABLE QString Shows();
    Q_SCRIPTABLE QString GiveTreat(const QString& pet);
    Q_SCRIPTABLE QString PetThePet(const QString& pet);
    Q_SCRIPTABLE QString Nap(const QString& pet);
    Q_SCRIPTABLE QString SendPetHome(const QString& pet);
    // Answers once a visiting pet's friend has.
    Q_SCRIPTABLE QString BringPetBack(const QString& pet);

private:
    void refuse(const QString& message, QDBusError::ErrorType type = QDBusError::InvalidArgs);
    // Refuses an action that could not be done.
    void answer(const std::expected<void, std::string>& done);
    // The sentence saying what was done, or the refusal.
    QString told(const std::expected<std::string, std::string>& done);
    // Refuses what could not be handed on; else the word of what waits, empty when nothing does.
    QString sent(const std::expected<std::optional<std::string>, std::string>& handed);
    // The sentence of `ask` for the pet a caller named, or why no pet is meant.
    QString askNamed(const QString& pet, const std::function<std::string(const core::Uuid&)>& ask);

    app::ShellActions& actions_;
    app::SpokenAnswers& answers_;
    std::unique_ptr<ShellBusSurroundings> surroundings_;
};

} // namespace kobble::platform
