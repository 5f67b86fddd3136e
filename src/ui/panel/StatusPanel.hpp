#pragma once

#include "ui/router/PanelHost.hpp"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QQmlIncubator;
class QQuickItem;
class QQuickWindow;
class QScreen;

namespace kobble::ui {

class WindowRouter;

// The tray panel: a frameless window by the tray icon holding the panel's root view ("PanelView"),
// 580 wide and as tall as the screen and its home page allow. It closes when it loses focus, and
// every closing returns it to its home page. Each closing starts making the next opening's view,
// unseen and a little at a time, so that an opening at the home page only reads the models again
// and shows it. Opened by a click on the tray icon, and where no tray shows the icon by the hot
// key, `kobble panel` and the bus. Main thread only.
//
// The panel view reaches it as the context property `statusPanel`.
class StatusPanel final : public QObject, public PanelHost {
    Q_OBJECT
    Q_PROPERTY(int availableHeight READ availableHeight NOTIFY availableHeightChanged)

public:
    // What of a screen the panel may take, where Qt's available geometry does not know the bars
    // (a Wayland desktop's); none: Qt's.
    using UsableArea = std::function<std::optional<QRect>(const QScreen&)>;
    // `placeWindow` puts the shown panel where it is to stand where setting its frame does not.
    explicit StatusPanel(WindowRouter& router, std::function<void(const QWindow&, QRect)> placeWindow = {},
                         UsableArea usableArea = {}, QObject* parent = nullptr);
    ~StatusPanel() override;

    // Opens it below (or above) the point the tray was clicked at.
    void showAt(std::optional<QPoint> click);
    void showPanel() override { showAt(std::nullopt); }
    // Also Escape on the home page.
    Q_INVOKABLE void closePanel() override;
    void dropViews() override;
    void toggle(std::optional<QPoint> click);

    // The view made ahead goes, before the models and the theme its bindings read go.
    void dropSpare();

    bool shown() const override;
    int availableHeight() const { return availableHeight_; }
    // The panel's window while it is open, else null.
    QQuickWindow* window() const;

    // The panel view asks for the height it wants; dropped while the panel is closed.
    Q_INVOKABLE void resizePanel(int height);
    // The measured height of the home page, which the next opening starts at.
    Q_INVOKABLE void setHomeHeight(int height) { homeHeight_ = height; }

Q_SIGNALS:
    void availableHeightChanged();

private:
    void closed();
    // The view made ahead, else a new one.
    QQuickItem* takeView();
    void makeSpare();

    // Sets the window's frame, and has it placed there where that alone does not.
    void place(const QRect& frame);

    WindowRouter& router_;
    std::function<void(const QWindow&, QRect)> placeWindow_;
    UsableArea usableArea_;
    std::unique_ptr<QQuickWindow> window_;
    int availableHeight_ = 0;
    // Where it was opened, to place it again when it grows or shrinks.
    std::optional<QRect> free_;
    std::optional<QPoint> click_;
    std::optional<int> homeHeight_;
    // The next opening's view being made, hidden and in no window; none while the panel is open.
    std::unique_ptr<QQmlIncubator> spare_;
};

} // namespace kobble::ui
