#pragma once

#include "brain/mind/BrainFwd.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace kobble::ui {

// Declared only: moc cannot read the standard headers its functions include.
class StorySurroundings;
class WindowHousehold;

// The story panel app's view model (the context property `story`): the open talk prompt, this
// morning's episode, the household's mood, the chaos level, the rumour mill, truces, crews, the
// borrowed things and two story settings, read afresh from the model's copy of the brain at every
// `revision`. It keeps nothing: every answer goes to the model and shows when its household
// comes back.
class StoryModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // The rumour mill shows the ones told most recently, this many at most.
    static constexpr int rumorsShown = 4;

    // `household` and `surroundings` outlive the view model.
    StoryModel(WindowHousehold& household, StorySurroundings& surroundings, QObject* parent = nullptr)
        : QObject(parent), household_(household), surroundings_(surroundings) {}

    int revision() const { return revision_; }
    void refresh();

    // {talk: {pet, line, resolve, dismiss} (empty without a cliffhanger to answer),
    //  episode: {available, text}, household: {label, reason, accessible},
    //  chaos: {level, hint, options: [{value, label, bg, fg}]},
    //  rumors: [{sentence, teller, chip, chipBg, chipFg}], truces and crews: [{pets, title, detail}],
    //  borrowed: [{id, icon, text, answers: [{choice, label, kind}]}],
    //  stepIn, episodeStyle, styles: [{value, label}]}. Sections without data are empty lists.
    Q_INVOKABLE QVariantMap page() const;
    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;

    Q_INVOKABLE void talk(bool resolve);
    Q_INVOKABLE void watch();
    Q_INVOKABLE void share();
    Q_INVOKABLE void openHousehold();
    Q_INVOKABLE void setChaos(const QString& level);
    // "askBack", "extend", "letGo", "officer" or "decide".
    Q_INVOKABLE void answerLoan(const QString& belonging, const QString& choice);
    Q_INVOKABLE void setStepIn(bool on);
    // "window", "card" or "off".
    Q_INVOKABLE void setEpisodeStyle(const QString& style);

Q_SIGNALS:
    void changed();

private:
    QVariantList borrowed(const brain::Brain& brain) const;

    WindowHousehold& household_;
    StorySurroundings& surroundings_;
    int revision_ = 0;
};

} // namespace kobble::ui
