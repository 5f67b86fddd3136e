#pragma once

#include <QQuickItem>

namespace kobble::ui {

// The keyboard part of a hot-key recorder (QML type KeyRecorder): a click, Space or Return starts
// recording; while recording it takes every key before the window's shortcuts do. Escape ends
// recording, Backspace or Delete ends it as "switch off", and any other key (modifiers alone
// aside) is reported with its keysym from the X server, for the owner to accept or refuse;
// accepted, the owner ends recording. Losing the focus ends it too.
class KeyRecorder : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)

public:
    explicit KeyRecorder(QQuickItem* parent = nullptr);

    bool recording() const { return recording_; }
    void setRecording(bool recording);

Q_SIGNALS:
    void recordingChanged();
    void typed(int keysym, int key, int modifiers);
    void cleared();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool recording_ = false;
};

} // namespace kobble::ui
