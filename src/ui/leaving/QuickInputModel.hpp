#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace kobble::ui {

// The focus quick input (the context property `quickInput`): one typed line starts a focus run
// of the focus helper's length and closes the window. The typed text is the window's.
class QuickInputModel final : public QObject {
    Q_OBJECT

public:
    struct Port {
        // A run on `task` as typed; the helpers name an empty one.
        std::function<void(const std::string&)> startFocus = [](const std::string&) {};
        std::function<void()> close = [] {};
    };
    static constexpr const char* window = "quick";

    explicit QuickInputModel(Port port, QObject* parent = nullptr) : QObject(parent), port_(std::move(port)) {}

    Q_INVOKABLE QString text(const QString& english) const;
    Q_INVOKABLE void submit(const QString& task);

private:
    Port port_;
};

} // namespace kobble::ui
