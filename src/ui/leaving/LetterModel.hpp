#pragma once

#include "brain/mind/BrainInput.hpp"
#include "core/time/Date.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <string>

namespace kobble::brain {
struct Household;
}

namespace kobble::ui {

// The leaving letter's view model (the context property `letters`): the letter of a pet that
// moved into its box and the win-back card beside it, read afresh from the model's household on
// every copy (bindings name `revision`). It keeps nothing of its own: a step or a treat goes to
// the brain, and the card changes once the household comes back.
class LetterModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    struct Port {
        // The model's copy of the household; null before there is one.
        std::function<const brain::Household*()> household = [] { return static_cast<const brain::Household*>(nullptr); };
        std::function<void(const brain::BrainInput&)> act = [](const brain::BrainInput&) {};
        // A time of day, short, in the user's locale: "14:30".
        std::function<std::string(core::Date)> time = [](core::Date) { return std::string(); };
        // The sound player's switch, its chime, and the user's own setting.
        std::function<void(bool)> setSoundsEnabled = [](bool) {};
        std::function<void()> chime = [] {};
        std::function<bool()> soundsOn = [] { return true; };
        // Work for the main thread `seconds` from now.
        std::function<void(double, std::function<void()>)> later = [](double, std::function<void()>) {};
    };

    // The lofi step's chimes: this many, this far apart; the user's sound setting comes back after.
    static constexpr int chimes = 5;
    static constexpr double chimeSpacing = 1.2;
    static constexpr double soundsRestoredAfter = 7;

    explicit LetterModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

    int revision() const { return revision_; }
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // {found, name, signature, inBox, title, since ("" when home), trust, trustNumber, trustLabel,
    //  winTitle, note, steps: [{id, label, done}]}; {found: false} for a pet not in the household.
    Q_INVOKABLE QVariantMap letter(const QString& pet) const;
    // A step not done yet ("tuna", "lofi", "note"); the lofi step plays its chimes too.
    Q_INVOKABLE void doStep(const QString& pet, const QString& step);
    Q_INVOKABLE void treat(const QString& pet);

Q_SIGNALS:
    void changed();

private:
    void playChimes();

    Port port_;
    int revision_ = 0;
};

} // namespace kobble::ui
