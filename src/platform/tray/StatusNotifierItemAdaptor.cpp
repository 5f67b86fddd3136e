/*
 * Passes bus requests on to the tray: property reads fetch its current values, and clicks become
 * calls to its activate. Nothing is cached here, so a read reflects the tray at that moment.
 */
#include "platform/tray/StatusNotifierItemAdaptor.hpp"

#include "platform/tray/StatusNotifierTray.hpp"

namespace kobble::platform {

// The tray is also the QObject parent, so it deletes this adaptor.
StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierTray* tray)
    : QDBusAbstractAdaptor(tray), tray_(tray) {}

QString StatusNotifierItemAdaptor::title() const { return tray_->title(); }
QString StatusNotifierItemAdaptor::status() const { return tray_->status(); }
SniPixmaps StatusNotifierItemAdaptor::iconPixmap() const { return tray_->iconPixmaps(); }
SniToolTip StatusNotifierItemAdaptor::toolTip() const { return tray_->toolTip(); }

void StatusNotifierItemAdaptor::Activate(int x, int y) { tray_->activate(QPoint(x, y)); }
void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y) { tray_->activate(QPoint(x, y)); }
void StatusNotifierItemAdaptor::ContextMenu(int x, int y) { tray_->activate(QPoint(x, y)); }
// Accepted so that a host's call succeeds, but scrolling does nothing.
void StatusNotifierItemAdaptor::Scroll(int, const QString&) {}

} // namespace kobble::platform
