#pragma once

#include "app/doors/Doors.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "ui/phones/PhoneNavigation.hpp"
#include "ui/phones/PhoneWaits.hpp"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kobble::brain {
struct Pet;
}

namespace kobble::ui {

class WindowHousehold;

// The phone window's view model (the context property `phones`): whose phone shows and where it
// stands, read afresh from the model's copy of the brain at every call; bindings name `revision`,
// which moves with every new copy and every step of the window. It only reads the household; its
// one write is the user's phones switch. While the window shows, a watch looks every 4 seconds for
// a new newest event and shows it for 5 seconds as a banner; an opened thread shows its last lines
// one by one. Ids are UUID text.
class PhonesModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static constexpr double watchSeconds = 4;
    static constexpr double bannerSeconds = 5;
    static constexpr double revealSeconds = 1.1;

    // Reads the household, a focus session and the phones switch through the model's doors and
    // stores the switch through them; the time, the locale and the desktop's motion setting
    // through the windows' `door`. The watch and the reveals wait on `wait`.
    PhonesModel(const app::Doors& doors, const WindowHousehold& door, phones::Wait wait = &phones::waitOnEventLoop, QObject* parent = nullptr);
    ~PhonesModel() override;

    int revision() const { return revision_; }
    const phones::PhoneNavigation& navigation() const { return navigation_; }
    // A new copy of the household: redrawn, and the watch follows the pet now shown.
    void refresh();

    Q_INVOKABLE QString text(const QString& english) const;
    // A new window on the pet (an id, or empty for none): every step of the last one forgotten.
    Q_INVOKABLE void begin(const QString& startPet);
    // The watch runs only while the window shows. Each view says when it comes and goes: a window
    // given new content makes the new view before the old one goes.
    Q_INVOKABLE void setShowing(bool showing);

    // {pets: [{id, name, label, current, ring}], pet ({id, name, label}, or null), app ("" on the
    // home screen), thread, showRecents, back, home, recents: [tile], banner (an event, or null),
    // petPhones, phonesLine}. A tile is {app, title, top, bottom, symbol, openLabel}; an event
    // {id, app, title, text, when, tile, label}.
    Q_INVOKABLE QVariantMap window() const;
    // {clock, owner, caption, glance (an event, or null), grid: [tile + badge (0: none)],
    // wallpaper: {colours, marks: [{symbol, x, y, size, colour}], friends: [id], owner, mood}}.
    Q_INVOKABLE QVariantMap home() const;
    // The status bar's time, as the locale writes hours and minutes.
    Q_INVOKABLE QString clock() const;
    // The open app's screen: {app, title, symbol, colour, note ("" when none), ...} with the app's
    // own list, see PhonesScreens.cpp.
    Q_INVOKABLE QVariantMap appScreen() const;

    Q_INVOKABLE void pick(const QString& pet);
    Q_INVOKABLE void open(const QString& app);
    // The home grid's: the thread and the switcher stay as they are.
    Q_INVOKABLE void openFromGrid(const QString& app);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void toggleRecents();
    Q_INVOKABLE void clearRecents();
    Q_INVOKABLE void homeBar();
    Q_INVOKABLE void openThread(const QString& thread);
    Q_INVOKABLE void closeThread();
    Q_INVOKABLE void bannerClicked();
    Q_INVOKABLE void setPetPhones(bool on);

Q_SIGNALS:
    void changed();

private:
    const brain::Pet* pet() const;
    std::optional<core::Uuid> shownId() const;
    bool shows() const { return viewsShown_ > 0; }
    // Runs a step of the window, then what follows from it: a new thread starts its reveal, a
    // new pet its watch.
    void step(const std::function<void(phones::PhoneNavigation&)>& change);
    void changedNow();
    void startWatch();
    void waitForNews();
    void lookForNews();
    void startReveal(const std::string& thread);
    void revealNext(const std::string& thread, int lines);

    QVariantMap event(const phones::PhoneEvent& event) const;
    QVariantMap feedScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const;
    QVariantMap chatsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const;
    QVariantMap callsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const;
    QVariantMap picsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const;
    QVariantMap palsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const;
    QVariantMap crumbsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const;

    const app::HouseholdReads& household_;
    app::HouseholdChanges& changes_;
    const WindowHousehold& door_;
    phones::Wait wait_;
    phones::PhoneNavigation navigation_;
    int revision_ = 0;
    int viewsShown_ = 0;
    // The pet the running watch is for, the id of the newest event it has seen, and its wait.
    std::optional<core::Uuid> watched_;
    std::optional<std::string> lastEvent_;
    phones::WaitHandle watch_;
    std::map<std::string, phones::WaitHandle> reveals_;
};

} // namespace kobble::ui
