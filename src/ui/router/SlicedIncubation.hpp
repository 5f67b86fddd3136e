#pragma once

#include <QQmlIncubationController>
#include <QTimer>

namespace kobble::ui {

// Makes views started asynchronously a few milliseconds at a time between events, so that making
// one holds up neither the pets' frames nor a click. Set on the engine, which it must outlive.
class SlicedIncubation final : public QQmlIncubationController {
public:
    SlicedIncubation();

    // Everything still being made, made now.
    void finish();

protected:
    void incubatingObjectCountChanged(int incubatingObjectCount) override;

private:
    QTimer slices_;
};

} // namespace kobble::ui
