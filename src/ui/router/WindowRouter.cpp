#include "ui/router/WindowRouter.hpp"

#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "core/FreedMemory.hpp"
#include "core/Log.hpp"
#include "render/paint/Painter.hpp"
#include "ui/router/PanelHost.hpp"
#include "ui/router/ViewEnums.hpp"

#include <QEvent>
#include <QFont>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmapCache>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

// The views' compiled QML sits in this static library: naming its loader keeps it linked. (The
// macro declares a function, which must be outside our namespace.)
static void loadCompiledViews() { Q_INIT_RESOURCE(qmlcache_kobble_ui); }

namespace kobble::ui {

namespace {

QString qText(const std::string& text) { return QString::fromStdString(text); }

void logRefusal(const std::string& what) { core::log(core::LogLevel::info, "windows", what); }

// Qt Quick keeps the images no item shows any more, for the next item to show them again, and lets
// go of them only when a window goes. A closed window goes before its view, so the view's images
// stay kept, as do the panel's spare view's, which is in no window: a window made and gone here
// lets go of them all. Qt's pixmap cache keeps what was drawn for the windows (their icons at
// each size) until its limit of some megabytes: emptied too.
void dropKeptImages() {
    QQuickWindow unseen;
    unseen.releaseResources();
    // Each image let go of leaves its texture, which holds its pixels, to be deleted once a window
    // next draws, and none may draw for hours: one frame of this one, drawn for nobody, deletes them.
    unseen.resize(1, 1);
    (void)unseen.grabWindow();
    QPixmapCache::clear();
}

// Qt keeps every font engine the main thread made, with the glyphs it drew, for the next text in
// that font; the views' many sizes and weights would stay after them for good. Letting go of the
// thread's font cache drops them: a text laid out since, such as a pet's card, keeps the engines
// it holds, and any other is made anew when next asked for, as after a change of the fonts.
void dropKeptFonts() { QFont::cleanup(); }

// The icons the views drew parsed their outlines into the painters' shared cache, each among the
// views' own blocks: kept, those few hundred small blocks would hold as many pages of the freed
// views resident. A picture drawn later parses what it needs again.
void dropKeptPaths() { render::Painter::cache().clear(); }

// What the window manager's frame (its title bar) takes of a screen's height, about.
constexpr int frameAllowance = 40;

// The size a window asks for, within what the screen it opens on has room for: a high-DPI scale
// leaves a screen fewer points than some windows ask, and a window kept bigger than the screen
// puts its top (Settings' tabs) or its foot out of reach.
QSize withinRoom(QSize size, const QScreen* screen) {
    if (!screen || !size.isValid()) return size;
    const QSize room = screen->availableGeometry().size() - QSize(0, frameAllowance);
    return size.boundedTo(room.expandedTo(QSize(1, 1)));
}

} // namespace

void fillWith(QQuickItem& view, QQuickWindow& window) {
    view.setParent(&window); // goes with the window
    view.setParentItem(window.contentItem());
    // The window's own size: its content item follows only once the window system has answered.
    view.setSize(window.size());
    QObject::connect(&window, &QWindow::widthChanged, &view, [&view](int width) { view.setWidth(width); });
    QObject::connect(&window, &QWindow::heightChanged, &view, [&view](int height) { view.setHeight(height); });
}

// A router window: tells the router when it has closed, so that the next request makes a new one.
class WindowRouter::Window final : public QQuickWindow {
public:
    Window(std::string id, std::function<void(const std::string&)> closed)
        : id_(std::move(id)), closed_(std::move(closed)) {}

    QQuickItem* content = nullptr;
    // The view it shows, by name.
    std::string view;

protected:
    bool event(QEvent* event) override {
        const bool handled = QQuickWindow::event(event);
        if (event->type() == QEvent::Close && event->isAccepted()) closed_(id_);
        return handled;
    }
    // Escape and Ctrl+W close the window as they close the panel, unless a field of the view takes
    // the key itself or a menu or sheet is open over it (Escape closes that first).
    void keyPressEvent(QKeyEvent* event) override {
        event->ignore();
        QQuickWindow::keyPressEvent(event);
        if (event->isAccepted() || popupOpen()) return;
        if (event->key() != Qt::Key_Escape && !event->matches(QKeySequence::Close)) return;
        event->accept();
        close();
    }

private:
    // Whether a popup shows on the window's overlay, the layer Qt Quick opens menus and sheets on.
    bool popupOpen() const {
        for (const QQuickItem* layer : contentItem()->childItems()) {
            if (!layer->inherits("QQuickOverlay")) continue;
            const auto shown = layer->childItems();
            if (std::ranges::any_of(shown, [](const QQuickItem* item) { return item->isVisible(); })) return true;
        }
        return false;
    }

    std::string id_;
    std::function<void(const std::string&)> closed_;
};

WindowRouter::WindowRouter(app::WindowDoor& door, QObject* parent) : QObject(parent), door_(door) {
    giveBack_.setSingleShot(true);
    giveBack_.setInterval(std::chrono::seconds(1));
    connect(&giveBack_, &QTimer::timeout, this, &WindowRouter::giveBackMemory);
    rest_.setSingleShot(true);
    rest_.setInterval(kRestAfter);
    connect(&rest_, &QTimer::timeout, this, &WindowRouter::restViews);
}

void WindowRouter::setPanel(PanelHost* panel) {
    panel_ = panel;
    if (context_) context_->setContextProperty(QStringLiteral("statusPanel"), dynamic_cast<QObject*>(panel));
}

// The engine and the views' context come with the first view: many runs never show one.
QQmlContext& WindowRouter::context() {
    if (context_) return *context_;
    loadCompiledViews();
    registerViewEnums();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->setIncubationController(&incubation_);
    // One context for every view, outliving each of them: a view's bindings never see it go.
    context_ = new QQmlContext(engine_->rootContext(), this);
    context_->setContextProperty(QStringLiteral("windowRouter"), this);
    context_->setContextProperty(QStringLiteral("routerState"), &state_);
    context_->setContextProperty(QStringLiteral("statusPanel"), dynamic_cast<QObject*>(panel_));
    for (const auto& [name, object] : provided_) context_->setContextProperty(name, object);
    for (const auto& [id, make] : images_) engine_->addImageProvider(id, make());
    return *context_;
}

void WindowRouter::provide(const QString& name, QObject* object) {
    provided_.emplace_back(name, object);
    if (context_) context_->setContextProperty(name, object);
}

void WindowRouter::provideImages(const QString& id, std::function<QQmlImageProviderBase*()> make) {
    if (engine_) engine_->addImageProvider(id, make());
    images_.emplace_back(id, std::move(make));
}

WindowRouter::~WindowRouter() {
    closeAll();
    // Before the state it names goes, so that no binding reads it gone.
    delete context_;
}

void WindowRouter::registerView(const std::string& view, const QUrl& component) {
    views_[view] = component;
    components_.erase(view);
}

QQmlComponent* WindowRouter::component(const std::string& view) {
    if (const auto made = components_.find(view); made != components_.end()) return made->second.get();
    const auto url = views_.find(view);
    if (url == views_.end()) return nullptr;
    auto loaded = std::make_unique<QQmlComponent>(context().engine(), url->second, QQmlComponent::PreferSynchronous);
    if (loaded->isError()) {
        logRefusal("The view " + view + " cannot be loaded: " + loaded->errorString().toStdString());
        return nullptr;
    }
    return components_.emplace(view, std::move(loaded)).first->second.get();
}

QQuickItem* WindowRouter::make(QQmlComponent& view, const QVariantMap& properties) {
    QObject* made = view.createWithInitialProperties(properties, &context());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (item == nullptr) {
        logRefusal("The view " + view.url().fileName().toStdString() + " could not be made: " + view.errorString().toStdString());
        delete made;
        return nullptr;
    }
    ++madeViews_;
    connect(item, &QObject::destroyed, this, [this] {
        --madeViews_;
        giveBackMemorySoon();
    });
    return item;
}

QQuickItem* WindowRouter::makeView(const std::string& view, const QVariantMap& properties) {
    QQmlComponent* component = this->component(view);
    if (component == nullptr) {
        logRefusal("No view " + view + " yet");
        return nullptr;
    }
    return make(*component, properties);
}

bool WindowRouter::incubateView(const std::string& view, QQmlIncubator& incubator) {
    QQmlComponent* component = this->component(view);
    if (component == nullptr) {
        logRefusal("No view " + view + " yet");
        return false;
    }
    component->create(incubator, &context());
    if (incubator.isError()) {
        const auto errors = incubator.errors();
        logRefusal("The view " + view + " could not be made: " + (errors.isEmpty() ? std::string() : errors.front().toString().toStdString()));
        return false;
    }
    return true;
}

bool WindowRouter::fill(Window& window, QQmlComponent& view, const QVariantMap& properties) {
    QQuickItem* item = make(view, properties);
    if (item == nullptr) return false;
    if (window.content != nullptr) {
        // Later, not now: the old view may be the one asking, inside its own click handler.
        window.content->setVisible(false);
        window.content->setParentItem(nullptr);
        window.content->deleteLater();
    }
    window.content = item;
    fillWith(*item, window);
    return true;
}

bool WindowRouter::present(const WindowSpec& spec, const QVariantMap& properties) {
    QQmlComponent* view = component(spec.view);
    if (view == nullptr) {
        logRefusal("No view for the window " + spec.id + " yet");
        return false;
    }
    if (panel_ != nullptr) panel_->closePanel();

    Window* window = nullptr;
    if (const auto open = windows_.find(spec.id); open != windows_.end()) {
        // Reused as the user left it: only the content is new.
        window = open->second;
        if (!fill(*window, *view, properties)) return false;
    } else {
        auto made = std::make_unique<Window>(spec.id, [this](const std::string& id) { forget(id); });
        made->setObjectName(qText(spec.id));
        made->setTitle(qText(spec.title));
        Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (spec.resizable) flags |= Qt::WindowMinMaxButtonsHint;
        if (spec.floating) flags |= Qt::WindowStaysOnTopHint;
        made->setFlags(flags);
        const QScreen* screen = made->screen();
        const QSize size = withinRoom(spec.size, screen);
        made->resize(size);
        if (!spec.resizable) {
            made->setMinimumSize(size);
            made->setMaximumSize(size);
        } else if (spec.minimum.isValid()) {
            made->setMinimumSize(withinRoom(spec.minimum, screen));
        }
        if (screen) {
            const QRect room = screen->availableGeometry();
            made->setPosition(room.center() - QPoint(size.width() / 2, size.height() / 2));
        }
        if (!fill(*made, *view, properties)) return false;
        window = made.release();
        windows_.emplace(spec.id, window);
        inSight_.track(*window);
    }
    window->view = spec.view;
    window->show();
    window->raise();
    window->requestActivate();
    return true;
}

void WindowRouter::forget(const std::string& id) {
    const auto open = windows_.find(id);
    if (open == windows_.end()) return;
    const std::string view = std::move(open->second->view);
    open->second->deleteLater();
    windows_.erase(open);
    // Made again when next shown, so that the engine can let go of its types meanwhile.
    if (std::ranges::none_of(windows_, [&view](const auto& shown) { return shown.second->view == view; }))
        components_.erase(view);
    giveBackMemorySoon();
}

void WindowRouter::giveBackMemorySoon() {
    giveBack_.start();
    rest_.start();
}

void WindowRouter::restViews() {
    if (!engine_ || madeViews_ > 0 || !windows_.empty() || (panel_ != nullptr && panel_->shown())) return;
    if (panel_ != nullptr) panel_->dropViews();
    components_.clear();
    delete std::exchange(context_, nullptr);
    engine_.reset();
    // The views' objects that were to be deleted later go with the next events: then the rest.
    giveBack_.start();
}

void WindowRouter::giveBackMemory() {
    if (!engine_) {
        // No view is left, nor is anything they drew: what Qt kept to draw them again goes too.
        dropKeptImages();
        dropKeptFonts();
        dropKeptPaths();
        return core::giveBackFreedAndCachedMemory();
    }
    // The script objects of the views gone first; what they owned is deleted with the next events,
    // after which nothing holds their types.
    engine_->collectGarbage();
    QMetaObject::invokeMethod(
        this,
        [this] {
            engine_->collectGarbage();
            engine_->trimComponentCache();
            core::giveBackFreedMemory();
        },
        Qt::QueuedConnection);
}

void WindowRouter::close(const std::string& id) {
    if (const auto open = windows_.find(id); open != windows_.end()) open->second->close();
}

void WindowRouter::closeAll() {
    if (panel_ != nullptr) panel_->dropViews();
    for (auto& [id, window] : windows_) delete window;
    windows_.clear();
}

QQuickWindow* WindowRouter::window(const std::string& id) const {
    const auto open = windows_.find(id);
    return open == windows_.end() ? nullptr : open->second;
}

bool WindowRouter::presentFixed(std::string_view id, const QVariantMap& properties) {
    return present(*windows::fixed(id), properties);
}

void WindowRouter::showPanel() {
    if (panel_ != nullptr) panel_->showPanel();
}

void WindowRouter::openApp(PanelApp app) {
    switch (app) {
    case PanelApp::settings:
        door_.open(app::windows::Settings{"general"});
        return;
    case PanelApp::phones:
        door_.open(app::windows::Phones{});
        return;
    case PanelApp::household: return orInPanel(presentFixed("household"), app);
    case PanelApp::wardrobe:
        door_.open(app::windows::Wardrobe{});
        return;
    case PanelApp::police:
        door_.open(app::windows::Police{}); return;
    case PanelApp::planner:
        door_.open(app::windows::Planner{"week"});
        return;
    default: return orInPanel(false, app);
    }
}

void WindowRouter::orInPanel(bool shown, PanelApp app) {
    if (shown) return;
    state_.setPanelApp(app);
    showPanel();
}

void WindowRouter::goHome() {
    state_.setPanelApp(std::nullopt);
    state_.setSportsGame(std::nullopt);
    state_.setNotesFriend(std::nullopt);
    state_.setHelperScreen(std::nullopt);
}

void WindowRouter::openSportsGame(const std::string& game) {
    state_.setSportsGame(game);
    openApp(PanelApp::sports);
}

void WindowRouter::showFriends() {
    state_.setPanelApp(PanelApp::friends);
    showPanel();
}

void WindowRouter::showHelperScreen(std::optional<HelperScreen> screen) {
    const bool fromHub = screen.has_value() && state_.panelApp() == PanelApp::helpers;
    state_.setHelperScreenFromHub(fromHub);
    state_.setHelperScreen(screen);
    openApp(PanelApp::helpers);
}

void WindowRouter::openNotes(std::optional<std::string> friendId) {
    state_.setNotesFriend(std::move(friendId));
    openApp(PanelApp::notes);
}

} // namespace kobble::ui

#include "moc_WindowRouter.cpp"
