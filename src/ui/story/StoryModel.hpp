#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Declared only: moc cannot read the standard headers theirs include.
namespace kobble::app {
struct AppSettings;
}
namespace kobble::brain {
enum class LoanChoice;
}
namespace kobble::content {
struct Belonging;
}
namespace kobble::episodes {
struct Episode;
}

namespace kobble::ui {

// The story panel app's view model (the context property `story`): the open talk prompt, this
// morning's episode, the household's mood, the chaos level, the rumour mill, truces, crews, the
// borrowed things and two story settings, read afresh from the model's copy of the brain at every
// `revision`. It keeps nothing: every answer goes to the model and shows when its household
// comes back.
class StoryModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    // Which case answers a late loan offers.
    struct LoanCases {
        bool officer = false;
        bool judge = false;
    };
    struct Port {
        // The model's copy of the brain; null before there is a household.
        std::function<const brain::Brain*()> brain = [] { return static_cast<const brain::Brain*>(nullptr); };
        // The last episode, else the sample cast from the present pets; none with neither.
        std::function<std::optional<episodes::Episode>()> episode;
        std::function<const app::AppSettings&()> settings;
        std::function<void(const std::function<void(app::AppSettings&)>&)> changeSettings;
        std::function<void(const brain::BrainInput&)> act;
        std::function<void(const episodes::Episode&)> watch;
        std::function<void(std::optional<core::Uuid> episode)> share;
        std::function<void()> openHousehold;
        // Whether the belongings catalogue knows the item, and its name in English.
        std::function<std::optional<std::string>(std::string_view item)> itemName;
        // The overdue sentence of a loan that waits for an answer; none when it cannot be made.
        std::function<std::optional<std::string>(const content::Belonging&)> loanFact;
        std::function<LoanCases(const content::Belonging&)> loanCases;
        std::function<void(const core::Uuid& belonging, brain::LoanChoice)> answerLoan;
    };

    // The rumour mill shows the ones told most recently, this many at most.
    static constexpr int rumorsShown = 4;

    explicit StoryModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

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
    Q_INVOKABLE void openHousehold() { port_.openHousehold(); }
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

    Port port_;
    int revision_ = 0;
};

} // namespace kobble::ui
