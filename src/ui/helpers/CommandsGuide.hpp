#pragma once

#include "app/doors/Doors.hpp"
#include "ui/helpers/PetCommands.hpp"
#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <string>

namespace kobble::ui {

// The guide to talking with the pets (the context property `commandsGuide`): each thing the
// user can ask as its `kobble` command and its method on the session bus, filled with an example
// pet, and "Try it", which runs the very answer the command gives. The steps and which row shows
// an answer are the view's.
class CommandsGuide final : public RevisionModel {
    Q_OBJECT

public:
    using Pet = PetCommands::Pet;
    static constexpr const char* window = "commands";

    // Opens the keyboard's settings and closes its window through the window door of `doors`,
    // and tries the commands through `commands`; both outlive it.
    CommandsGuide(const app::Doors& doors, PetCommands& commands, QObject* parent = nullptr)
        : RevisionModel(parent), windows_(doors.windows), commands_(commands) {}

    // [{id, name}], for the pet chips.
    Q_INVOKABLE QVariantList pets() const;
    // The example pet: the picked one while it is in the household, else the first that is out,
    // else the first; empty without pets.
    Q_INVOKABLE QString example(const QString& picked) const;
    // A row ("whatsNext", "treat", "pat", ...): {command, method, detail}, the command filled with
    // the pet's name.
    Q_INVOKABLE QVariantMap phrase(const QString& row, const QString& pet) const;
    // Runs the row's answer now.
    Q_INVOKABLE QString tryIt(const QString& row, const QString& pet);
    // Runs the row's answer, which may take a while; `answered` tells it.
    Q_INVOKABLE void tryLater(const QString& row, const QString& pet);
    Q_INVOKABLE void openKeyboardSettings();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void answered(const QString& row, const QString& text);

private:
    std::string petName(const QString& pet) const;

    app::WindowDoor& windows_;
    PetCommands& commands_;
};

} // namespace kobble::ui
