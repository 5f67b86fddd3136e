#include "ui/panel/StatusPanel.hpp"

#include "ui/panel/PanelSize.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QGuiApplication>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace kobble::ui {

namespace {

// Made hidden: its timers and animations stand still until it is shown.
class HiddenView final : public QQmlIncubator {
public:
    HiddenView() : QQmlIncubator(Asynchronous) {}

protected:
    void setInitialState(QObject* made) override {
        if (auto* item = qobject_cast<QQuickItem*>(made)) item->setVisible(false);
    }
};

// The view `incubator` made, taken from it; null while it is still making it or failed.
QQuickItem* takeMade(QQmlIncubator& incubator) {
    if (!incubator.isReady()) return nullptr;
    QObject* made = incubator.object();
    auto* view = qobject_cast<QQuickItem*>(made);
    if (view == nullptr) delete made;
    return view;
}

// The screen the tray was clicked on, else the primary one.
QScreen* screenFor(std::optional<QPoint> click) {
    if (click) {
        if (QScreen* clicked = QGuiApplication::screenAt(*click)) return clicked;
    }
    return QGuiApplication::primaryScreen();
}

// Its size is the program's alone: a tiling window manager (sway) floats a window whose least and
// greatest sizes agree, where it would otherwise tile it over the whole output. The greatest size
// is let go first (to Qt's own bound), so the least never exceeds it on the way.
void setFrame(QWindow& window, const QRect& frame) {
    constexpr int unbounded = (1 << 24) - 1;
    window.setMaximumSize(QSize(unbounded, unbounded));
    window.setMinimumSize(frame.size());
    window.setMaximumSize(frame.size());
    window.setGeometry(frame);
}

} // namespace

StatusPanel::StatusPanel(WindowRouter& router, std::function<void(const QWindow&, QRect)> placeWindow,
                         UsableArea usableArea, QObject* parent)
    : QObject(parent), router_(router), placeWindow_(std::move(placeWindow)), usableArea_(std::move(usableArea)) {
    router_.setPanel(this);
}

StatusPanel::~StatusPanel() {
    dropSpare();
    router_.setPanel(nullptr);
}

void StatusPanel::dropSpare() {
    if (spare_) delete takeMade(*spare_);
    spare_.reset();
}

bool StatusPanel::shown() const { return window_ != nullptr && window_->isVisible(); }

QQuickWindow* StatusPanel::window() const { return window_.get(); }

void StatusPanel::showAt(std::optional<QPoint> click) {
    if (shown()) return;
    // Hidden by the window manager, its closing still to come: this opening replaces it.
    if (window_) window_.release()->deleteLater();
    const QScreen* screen = screenFor(click);
    std::optional<QRect> free = screen && usableArea_ ? usableArea_(*screen) : std::nullopt;
    if (!free && screen) free = screen->availableGeometry();
    const int available = PanelSize::available(free, free ? PanelSize::anchorEdge(*free, click) : 0);
    if (available != availableHeight_) {
        availableHeight_ = available;
        Q_EMIT availableHeightChanged();
    }
    QQuickItem* view = takeView();
    if (view == nullptr) return;

    free_ = free;
    click_ = click;
    const int height = PanelSize::opening(available, homeHeight_);
    window_ = std::make_unique<QQuickWindow>();
    window_->setObjectName(QStringLiteral("panel"));
    window_->setTitle(QStringLiteral("Kobble"));
    window_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window_->setColor(Qt::transparent);
    const QRect frame = free ? PanelSize::placed(*free, click, height) : QRect(0, 0, PanelSize::width, height);
    setFrame(*window_, frame);
    fillWith(*view, *window_);
    router_.inSight().track(*window_);
    // A click elsewhere takes the focus and closes it, as a popover does.
    connect(window_.get(), &QWindow::activeChanged, this, [this] {
        if (window_ && !window_->isActive() && window_->isExposed()) QMetaObject::invokeMethod(this, &StatusPanel::closePanel, Qt::QueuedConnection);
    });
    // Closed by the window manager (Alt+F4): hidden, not gone, so it closes here too and opens again.
    connect(window_.get(), &QWindow::visibleChanged, this, [this, window = window_.get()](bool visible) {
        if (window_.get() != window || visible) return;
        QMetaObject::invokeMethod(
            this, [this, window] {
                if (window_.get() == window) closePanel();
            },
            Qt::QueuedConnection);
    });
    window_->show();
    if (placeWindow_) placeWindow_(*window_, frame);
    window_->raise();
    window_->requestActivate();
}

void StatusPanel::closePanel() {
    if (!window_) return;
    window_.release()->deleteLater();
    closed();
    // From the next turn of the event loop on, a little at a time: the closing goes first.
    QTimer::singleShot(0, this, &StatusPanel::makeSpare);
    router_.giveBackMemorySoon();
}

void StatusPanel::dropViews() {
    dropSpare();
    window_.reset();
}

void StatusPanel::makeSpare() {
    if (spare_ || shown()) return;
    spare_ = std::make_unique<HiddenView>();
    if (!router_.incubateView("PanelView", *spare_)) spare_.reset();
}

QQuickItem* StatusPanel::takeView() {
    const std::unique_ptr<QQmlIncubator> spare = std::move(spare_);
    // Made for the home page: a page asked for since opens in a view made with it.
    if (spare && !router_.state().panelApp()) {
        spare->forceCompletion();
        // Its lists' rows too.
        router_.finishIncubating();
        if (QQuickItem* view = takeMade(*spare)) {
            QMetaObject::invokeMethod(view, "freshen");
            view->setVisible(true);
            return view;
        }
    }
    if (spare) delete takeMade(*spare); // what is still being made goes with the incubator
    return router_.makeView("PanelView");
}

void StatusPanel::toggle(std::optional<QPoint> click) {
    if (shown()) return closePanel();
    showAt(click);
}

void StatusPanel::resizePanel(int height) {
    if (!window_) return;
    const auto wanted = PanelSize::resized(window_->height(), height, availableHeight_);
    if (!wanted) return;
    // Placed again from where it opened: on a bottom panel it grows upward, its foot on the tray.
    place(free_ ? PanelSize::placed(*free_, click_, *wanted) : QRect(window_->position(), QSize(PanelSize::width, *wanted)));
}

void StatusPanel::place(const QRect& frame) {
    setFrame(*window_, frame);
    if (placeWindow_) placeWindow_(*window_, frame);
}

void StatusPanel::closed() {
    // The next opening shows the home page.
    router_.state().setPanelApp(std::nullopt);
}

} // namespace kobble::ui

#include "moc_StatusPanel.cpp"
