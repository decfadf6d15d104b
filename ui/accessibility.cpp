// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "ui/picturebox.h"
#include "ui/flagframe.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace WindowKit {

namespace {

constexpr const char *RoleProperty = "quorbelAccessibleRole";

// A flag option: pressing it chooses the flag, exactly as a click does, and
// once chosen it reads as checked. A check box, since screen readers say
// whether a check box is checked and say nothing of a checkable button.
class AccessibleOption : public QAccessibleWidget
{
public:
    explicit AccessibleOption(PictureBox *picture)
        : QAccessibleWidget(picture, QAccessible::CheckBox)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = picture()->chosen();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            picture()->click();
    }

private:
    PictureBox *picture() const { return static_cast<PictureBox *>(widget()); }
};

bool isDecoration(const QWidget *w)
{
    return qobject_cast<const FlagFrame *>(w) != nullptr;
}

// The widgets a screen reader is shown inside w: its child widgets, less
// windows of their own and decoration.
QList<QWidget *> visibleChildren(const QWidget *w)
{
    QList<QWidget *> childList;
    for (QObject *o : w->children()) {
        auto *childWidget = qobject_cast<QWidget *>(o);
        if (childWidget && !childWidget->isWindow() && !isDecoration(childWidget))
            childList.append(childWidget);
    }
    return childList;
}

// A panel that holds decoration among its children: the frames behind the
// flags say nothing that the options do not, so they are left out.
class AccessiblePanel : public QAccessibleWidget
{
public:
    explicit AccessiblePanel(QWidget *panel)
        : QAccessibleWidget(panel, QAccessible::Pane)
    {
    }

    int childCount() const override { return int(visibleChildren(widget()).size()); }

    QAccessibleInterface *child(int i) const override
    {
        const QList<QWidget *> childList = visibleChildren(widget());
        if (i < 0 || i >= childList.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(childList.at(i));
    }

    int indexOfChild(const QAccessibleInterface *childWidget) const override
    {
        if (!childWidget || !childWidget->object() || !childWidget->object()->isWidgetType())
            return -1;
        return int(visibleChildren(widget()).indexOf(static_cast<QWidget *>(childWidget->object())));
    }
};

bool hasDecoration(const QWidget *w)
{
    for (const QObject *o : w->children())
        if (o->isWidgetType() && isDecoration(static_cast<const QWidget *>(o)))
            return true;
    return false;
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    // Asked once per class up the object's hierarchy, most derived first:
    // answer only for the object's own class.
    if (!w || className != QLatin1String(w->metaObject()->className()))
        return nullptr;
    if (auto *picture = qobject_cast<PictureBox *>(w))
        return new AccessibleOption(picture);
    if (const QVariant role = w->property(RoleProperty); role.isValid())
        return new QAccessibleWidget(w, role.value<QAccessible::Role>());
    if (hasDecoration(w))
        return new AccessiblePanel(w);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(&factory);
}

void setAccessibleRole(QWidget *w, QAccessible::Role role)
{
    w->setProperty(RoleProperty, QVariant::fromValue(role));
}

void announce(QWidget *w, const QString &text)
{
    // Screen readers read out what takes the focus; Qt 6.4's Linux bridge
    // drops an alert, and a label's name change is not read.
    w->setAccessibleName(text);
    w->setFocus(Qt::OtherFocusReason);
}

} // namespace WindowKit
