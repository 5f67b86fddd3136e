#pragma once

#include "app/held/HeldItem.hpp"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace kobble::ui {

// The peek window's view model (the context property `heldPeek`): the held item the window names,
// followed live, so the window turns to "It's not held any more." once the item goes. "Copy it
// back" hands the item back and closes the window; "Done" only closes it. Main thread only.
class HeldPeekModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    struct Port {
        std::function<std::vector<app::HeldItem>()> items;
        std::function<std::string(const core::Uuid&)> petName;
        std::function<void(const core::Uuid&)> takeBack;
        std::function<void()> close; // the "heldpeek" window
    };
    static constexpr std::string_view window = "heldpeek";

    explicit HeldPeekModel(Port port, QObject* parent = nullptr);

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
    Port port_;
    int revision_ = 0;
};

} // namespace kobble::ui
