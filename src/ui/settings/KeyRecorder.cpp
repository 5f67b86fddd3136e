/*
 * Takes a key in two steps while recording: event() claims it from the shortcuts, then
 * keyPressEvent() decides whether it ends, clears or reports. Changes of state go through
 * setRecording(), which signals real changes alone.
 */
#include "ui/settings/KeyRecorder.hpp"

#include <QKeyEvent>

namespace kobble::ui {

namespace {

// Holding Ctrl on the way to Ctrl+K arrives as a key press of its own; without this test it would
// be reported before the K.
bool modifierAlone(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_AltGr;
}

} // namespace

KeyRecorder::KeyRecorder(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
}

void KeyRecorder::setRecording(bool recording) {
    if (recording == recording_) return;
    recording_ = recording;
    Q_EMIT recordingChanged();
}

bool KeyRecorder::event(QEvent* event) {
    // While recording, Ctrl+Q and the like are keys to record, not the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && recording_) {
        // An accepted override makes Qt deliver the key as an ordinary press, which
        // keyPressEvent() then gets.
        event->accept();
        return true;
    }
    return QQuickItem::event(event);
}

void KeyRecorder::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    setRecording(true);
    event->accept();
}

void KeyRecorder::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The key that starts recording is not itself recorded. Others are ignored, so they travel on
    // to the parent item.
    if (!recording_) {
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            setRecording(true);
            return event->accept();
        }
        return event->ignore();
    }
    event->accept();
    // Tested before anything is built, so these can never be recorded whatever is held.
    if (key == Qt::Key_Escape) return setRecording(false);
    // Recording ends first, so a listener to cleared() already sees it off.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        setRecording(false);
        return Q_EMIT cleared();
    }
    if (modifierAlone(key)) return;
    // Recording stays on here. Ctrl+Shift+K arrives as Key_K with both modifier bits set.
    Q_EMIT typed(static_cast<int>(event->nativeVirtualKey()), key, static_cast<int>(event->modifiers()));
}

void KeyRecorder::focusOutEvent(QFocusEvent* event) {
    setRecording(false);
    QQuickItem::focusOutEvent(event);
}

} // namespace kobble::ui

#include "moc_KeyRecorder.cpp"
