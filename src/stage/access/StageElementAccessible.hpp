#pragma once

#include "stage/access/StageAccessibility.hpp"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <functional>

namespace kobble::stage {

// One stage element as the desktop's accessibility services see it (AT-SPI through Qt). It has no
// QObject: register it with QAccessible, which then owns it.
class StageElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    StageElementAccessible(AccessibleElement element, QAccessibleInterface* parent);

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const AccessibleElement& element() const { return element_; }

private:
    AccessibleElement element_;
    QAccessibleInterface* parent_;
};

// A display's overlay as a container of stage elements, rebuilt on every question. The overlay
// itself is not an element.
class StageViewAccessible final : public QAccessibleInterface {
public:
    using Elements = std::function<std::vector<AccessibleElement>()>;
    // Where the overlay covers the screen, in the desktop's pixels.
    using Frame = std::function<QRect()>;
    // `window` is the display's overlay window, or the window of Qt's that stands for it; it
    // must outlive this interface.
    StageViewAccessible(QWindow* window, Elements elements, Frame frame);
    ~StageViewAccessible() override;
    StageViewAccessible(const StageViewAccessible&) = delete;
    StageViewAccessible& operator=(const StageViewAccessible&) = delete;

    bool isValid() const override { return window_ != nullptr; }
    QObject* object() const override;
    QWindow* window() const override { return window_; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return frame_(); }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override { return {}; }

private:
    // Refreshes the children from the stage, dropping the previous ones.
    void refresh() const;

    QWindow* window_;
    Elements elements_;
    Frame frame_;
    mutable std::vector<QAccessible::Id> children_;
};

} // namespace kobble::stage
