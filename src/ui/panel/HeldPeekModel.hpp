#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <string_view>

namespace kobble::ui {

class PanelSurroundings;
class WindowRouter;

// The peek window's view model (the context property `heldPeek`): the held item the window names,
// followed live, so the window turns to "It's not held any more." once the item goes. "Copy it
// back" hands the item back and closes the window; "Done" only closes it. Main thread only.
class HeldPeekModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static constexpr std::string_view window = "heldpeek";

    // The panel's `surroundings` and the router, whose window it closes, outlive the view model.
    HeldPeekModel(PanelSurroundings& surroundings, WindowRouter& router, QObject* parent = nullptr);

    int revision() const { return revision_; }
    // The held items changed: the view reads again.
    Q_INVOKABLE void refresh();

    // {found, holder, content ("secret", "image" or "text"), text, detail, image (a data address), imageTitle}.
    Q_INVOKABLE QVariantMap view(const QString& item) const;
    Q_INVOKABLE void copyBack(const QString& item);
    Q_INVOKABLE void done();

Q_SIGNALS:
    void changed();

private:
    PanelSurroundings& surroundings_;
    WindowRouter& router_;
    int revision_ = 0;
};

} // namespace kobble::ui
