#pragma once

#include <QObject>

namespace kobble::ui {

// A view model that QML reads afresh at each call: bindings name `revision`, which moves after
// every change; `stored` tells the views of the helper settings that a write of its own went in.
class RevisionModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    using QObject::QObject;
    ~RevisionModel() override;

    int revision() const { return revision_; }
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void stored();

private:
    int revision_ = 0;
};

} // namespace kobble::ui
