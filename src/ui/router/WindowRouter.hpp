#pragma once

#include "ui/home/HomeTile.hpp"
#include "ui/router/HelperScreen.hpp"
#include "ui/router/PanelApp.hpp"
#include "ui/router/ApplicationWindows.hpp"
#include "ui/router/InSight.hpp"
#include "ui/router/RouterState.hpp"
#include "ui/router/SlicedIncubation.hpp"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QQmlComponent;
class QQmlImageProviderBase;
class QQmlContext;
class QQmlIncubator;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
namespace kobble::app {
class WindowDoor;
}

namespace kobble::ui {

class PanelHost;

// How the application's windows are made and kept: the openers registered on the window door
// present them here. A window is kept under its id while it is open: asking for it again brings it
// forward with content built from the new request, at the size and place the user left it,
// instead of opening a second one. Views register themselves by name; a window whose view is not
// registered is refused with a log line. Main thread only.
//
// Every view gets the context properties `windowRouter` (this), `routerState` and `statusPanel`
// (the tray panel, null until there is one).
class WindowRouter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(kobble::ui::RouterState* routerState READ routerState CONSTANT)

public:
    // `door` opens the windows the views ask for; it outlives the router.

    explicit WindowRouter(app::WindowDoor& door, QObject* parent = nullptr);
    ~WindowRouter() override;

    app::WindowDoor& door() const { return door_; }

    RouterState& state() { return state_; }
    // Whether any of its windows or the panel can be seen; the views' watches on the model go
    // through it (`inSight().watch(...)`), so that they read again only then.
    InSight& inSight() { return inSight_; }
    RouterState* routerState() { return &state_; }
    // The panel is made after the router; until then nothing is shown or closed there.
    void setPanel(PanelHost* panel);

    void registerView(const std::string& view, const QUrl& component);
    bool hasView(const std::string& view) const { return views_.contains(view); }
    // Puts `object` into every view's context as `name`; it must outlive the router's views.
    void provide(const QString& name, QObject* object);
    // Serves "image://<id>/..." to every view: `make` makes the provider for each engine the
    // router makes, which owns it.
    void provideImages(const QString& id, std::function<QQmlImageProviderBase*()> make);
    // A view made with the router and its state in its context and `properties` set; null (and
    // logged) when the view is not registered or fails.
    QQuickItem* makeView(const std::string& view, const QVariantMap& properties = {});
    // Starts making the view a little at a time between events, through `incubator`, which says
    // when it is made; false (logged) when the view is not registered or fails.
    bool incubateView(const std::string& view, QQmlIncubator& incubator);
    // Every view still being made a little at a time, made now.
    void finishIncubating() { incubation_.finish(); }

    // Opens the window or brings the open one forward with fresh content; false (logged) when
    // its view is not registered or cannot be made.
    bool present(const WindowSpec& spec, const QVariantMap& properties = {});
    // The window with a fixed id (`windows::fixed`).
    bool presentFixed(std::string_view id, const QVariantMap& properties = {});
    void close(const std::string& id);
    // The open window with that id, or null.
    QQuickWindow* window(const std::string& id) const;
    // Every window and the panel's views, gone now. The program ends with this before the objects
    // it provided go: a view left open would read them gone.
    void closeAll();
    // A window or the panel went: a second later, once it has been deleted, the memory it freed
    // goes back to the system (the panel opens again from a spare made ahead, the windows anew).
    void giveBackMemorySoon();
    // What giveBackMemorySoon does, from now on: the engine lets go of the script objects and,
    // with the next events, of the types no view uses any more (a closed window's view is read
    // again when it next opens); then the freed memory goes back. Once the engine has gone, the
    // images Qt Quick kept from the views and the main thread's font engines go first.
    void giveBackMemory();
    // Once no view has been seen for `kRestAfter`: the engine and all it made go, the panel's spare
    // view among them, and a second later what giveBackMemory gives back with them; the next view
    // makes them anew (the panel then opens as at its first time). Nothing happens while a
    // window, the panel or another view made here is there.
    void restViews();
    static constexpr std::chrono::minutes kRestAfter{1};

    // The panel's apps. An app whose own window is not in this build yet, the settings and a
    // helper's options among them, shows its page in the panel instead, which says what it will hold.
    void openApp(PanelApp app);
    // `app`'s page in the panel when its window could not be shown.
    void orInPanel(bool shown, PanelApp app);
    void showPanel();
    void goHome();
    void openSportsGame(const std::string& game);
    void showFriends();
    void showHelperScreen(std::optional<HelperScreen> screen);
    void openNotes(std::optional<std::string> friendId);

private:
    class Window;

    QQmlContext& context();
    QQmlComponent* component(const std::string& view);
    QQuickItem* make(QQmlComponent& view, const QVariantMap& properties);
    bool fill(Window& window, QQmlComponent& component, const QVariantMap& properties);
    void forget(const std::string& id);

    // The engine's, outliving it.
    SlicedIncubation incubation_;
    // Before the components made with it, so that they go first.
    std::unique_ptr<QQmlEngine> engine_;
    app::WindowDoor& door_;
    RouterState state_;
    InSight inSight_;
    QQmlContext* context_ = nullptr;
    PanelHost* panel_ = nullptr;
    std::map<std::string, QUrl, std::less<>> views_;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components_;
    std::map<std::string, Window*, std::less<>> windows_;
    // What views get besides the router, kept for the engine made with the first view.
    std::vector<std::pair<QString, QObject*>> provided_;
    std::vector<std::pair<QString, std::function<QQmlImageProviderBase*()>>> images_;
    // The views made with `make` that are still there.
    int madeViews_ = 0;
    QTimer giveBack_;
    QTimer rest_;
};

// Puts `view` in the window, owned by it, and keeps it the window's size.
void fillWith(QQuickItem& view, QQuickWindow& window);

} // namespace kobble::ui
