#pragma once

#include "ui/helpers/RevisionModel.hpp"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <string>
#include <vector>

namespace kobble::ui {

// The guide to talking with the pets (the context property `commandsGuide`): each thing the
// user can ask as its `kobble` command and its method on the session bus, filled with an example
// pet, and "Try it", which runs the very answer the command gives. The steps and which row shows
// an answer are the view's.
class CommandsGuide final : public RevisionModel {
    Q_OBJECT

public:
    struct Pet {
        std::string id; // UUID text
        std::string name;
        bool out = false;
    };
    struct Port {
        // The household's pets, strays left out, in its order.
        std::function<std::vector<Pet>()> pets = [] { return std::vector<Pet>{}; };
        // The answer of a row that answers at once, for the pet given (empty for rows without one).
        std::function<std::string(const std::string& row, const std::string& pet)> answer;
        // Bringing a pet back may wait for a friend's answer.
        std::function<void(const std::string& pet, std::function<void(std::string)> answered)> bringBack;
        std::function<void()> openKeyboardSettings = [] {};
        std::function<void()> close = [] {};
    };
    static constexpr const char* window = "commands";

    explicit CommandsGuide(Port port, QObject* parent = nullptr) : RevisionModel(parent), port_(std::move(port)) {}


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
    Q_INVOKABLE void openKeyboardSettings() { port_.openKeyboardSettings(); }
    Q_INVOKABLE void close() { port_.close(); }

Q_SIGNALS:
    void answered(const QString& row, const QString& text);

private:
    std::string petName(const QString& pet) const;

    Port port_;
};

} // namespace kobble::ui
