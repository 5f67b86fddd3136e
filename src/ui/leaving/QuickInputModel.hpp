#pragma once

#include "app/doors/Doors.hpp"

#include <QObject>
#include <QString>

namespace kobble::app {
class Helpers;
}

namespace kobble::ui {

// The focus quick input (the context property `quickInput`): one typed line starts a focus run
// of the focus helper's length and closes the window. The typed text is the window's.
class QuickInputModel final : public QObject {
    Q_OBJECT

public:
    static constexpr const char* window = "quick";

    // Starts the run through `helpers` and closes its window through the model's window door.
    QuickInputModel(const app::Doors& doors, app::Helpers& helpers, QObject* parent = nullptr);

    Q_INVOKABLE QString text(const QString& english) const;
    Q_INVOKABLE void submit(const QString& task);

private:
    app::WindowDoor& windows_;
    app::Helpers& helpers_;
};

} // namespace kobble::ui
