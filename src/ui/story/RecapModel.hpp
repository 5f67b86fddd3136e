#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <map>
#include <memory>
#include <optional>
#include <string>

// Declared only: moc cannot read the standard headers theirs include.
namespace kobble::brain {
struct Household;
}
namespace kobble::episodes {
struct Episode;
}

namespace kobble::ui {

class StorySurroundings;
class WindowHousehold;

// The recap window's view model (the context property `recap`): one episode played beat by beat
// for 20 seconds. The playback keeps only its start: every frame is worked out afresh from the
// clock, so a late or skipped tick never leaves it behind. Bindings read `page()` by `revision`
// (a new episode, or a new copy of the household) and `frame` for the moving parts.
class RecapModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QVariantMap frame READ frame NOTIFY frameChanged)

public:
    // The priority of the opening announcement: not an interruption.
    static constexpr int announcePriority = 50;

    // `household` and `surroundings` outlive the view model.
    RecapModel(WindowHousehold& household, StorySurroundings& surroundings, QObject* parent = nullptr);
    ~RecapModel() override;

    int revision() const { return revision_; }
    // A new copy of the household: names and the talk button follow it.
    void refresh();
    // The episode playing; null before the first.
    const episodes::Episode* episode() const { return episode_.get(); }

    // Plays `episode` (its stored text, as the window carries it) from its start, with the pop and
    // the spoken summary; a null kicker or subtitle takes the usual one. False, and nothing
    // played, when the text is no episode.
    Q_INVOKABLE bool play(const QString& episode, const QVariant& kicker, const QVariant& subtitle);
    // The playback at the clock's now; the window's timer calls it.
    Q_INVOKABLE void tick();
    QVariantMap frame() const;

    // {kicker, subtitle, title, width, cardWidth, nextTime ("" for none), talk (the pet's current
    // name, "" when no talk waits), cards: [{id, tag, time, text, scene, labelFill, labelInk,
    // accessible, pets: [{source, size, flipped}]}]}.
    Q_INVOKABLE QVariantMap page() const;
    Q_INVOKABLE QString text(const QString& english, const QVariantMap& values = {}) const;

    Q_INVOKABLE void close();
    Q_INVOKABLE void share();
    Q_INVOKABLE void talk();

Q_SIGNALS:
    void changed();
    void frameChanged();

private:
    // The model's household; null before there is one.
    const brain::Household* currentHousehold() const;
    std::map<core::Uuid, std::string> names() const;
    QVariantList cards(const std::map<core::Uuid, std::string>& names) const;

    WindowHousehold& household_;
    StorySurroundings& surroundings_;
    std::shared_ptr<const episodes::Episode> episode_;
    std::optional<std::string> kicker_;
    std::optional<std::string> subtitle_;
    core::Date start_;
    double sinceStart_ = 0;
    int revision_ = 0;
};

} // namespace kobble::ui
