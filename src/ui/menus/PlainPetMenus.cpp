#include "ui/menus/PlainPetMenus.hpp"

#include "ui/menus/PlainMenu.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace kobble::ui {

namespace {

// Dismisses the menu on a press outside it: a pop-up holds the pointer, so such presses come here.
class OutsidePress final : public QObject {
public:
    OutsidePress(QQuickWindow& window, PlainMenu& menu) : QObject(&window), window_(window), menu_(menu) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            !QRectF(QPointF(), window_.size()).contains(static_cast<QMouseEvent*>(event)->position())) {
            menu_.dismiss();
            return true;
        }
        return false;
    }

private:
    QQuickWindow& window_;
    PlainMenu& menu_;
};

// The menu's place: its corner at the pointer, kept on the pointer's screen.
QPoint placed(QPointF at, QSize size) {
    const QPoint point = at.toPoint();
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return point;
    const QRect area = screen->availableGeometry();
    return {std::clamp(point.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(point.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

} // namespace

PlainPetMenus::PlainPetMenus(WindowRouter& router, std::function<bool()> listening)
    : router_(router), listening_(std::move(listening)) {
    router_.registerView("PlainMenu", QUrl(QStringLiteral("qrc:/kobble/qml/menus/PlainMenu.qml")));
}

PlainPetMenus::~PlainPetMenus() { close(); }

bool PlainPetMenus::screenReaderActive() const { return listening_ ? listening_() : QAccessible::isActive(); }

void PlainPetMenus::popUp(const scene::PetMenu& menu, QPointF at) {
    close();
    auto* made = new PlainMenu(menu, [this] { close(); });
    QQuickItem* view = router_.makeView("PlainMenu", {{"menu", QVariant::fromValue<QObject*>(made)}});
    if (!view) {
        delete made;
        return;
    }
    window_ = std::make_unique<QQuickWindow>();
    window_->setFlags(Qt::Popup | Qt::FramelessWindowHint);
    window_->setTitle(made->title());
    made->setParent(window_.get());
    menu_ = made;
    const QSize size(static_cast<int>(view->implicitWidth()), static_cast<int>(view->implicitHeight()));
    window_->resize(size);
    window_->setPosition(placed(at, size));
    fillWith(*view, *window_);
    window_->installEventFilter(new OutsidePress(*window_, *made));
    window_->show();
    window_->requestActivate();
    // A pop-up holds the keyboard and the pointer while it is open, as the desktop's menus do;
    // the grabs take once the window is on the screen.
    QObject::connect(
        window_.get(), &QQuickWindow::frameSwapped, made,
        [window = window_.get()] {
            // Without a grab (another program holds one) Escape and a choice still close it.
            (void)window->setMouseGrabEnabled(true);
            (void)window->setKeyboardGrabEnabled(true);
        },
        Qt::SingleShotConnection);
    view->forceActiveFocus();
}

void PlainPetMenus::close() {
    if (!window_) return;
    // Dropped after the event that closed it has been handled: that event may come from the window.
    QQuickWindow* closing = window_.release();
    if (PlainMenu* open = menu_) {
        menu_ = nullptr;
        open->dismiss(); // a later choice on it does nothing
    }
    closing->hide();
    closing->deleteLater();
}

} // namespace kobble::ui
