// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centre.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace WindowKit {

namespace {

bool onScreen(const QWidget *window)
{
    return window && window->windowHandle() && window->windowHandle()->isExposed();
}

QMargins flagFrame(const QWidget *window)
{
    if (onScreen(window))
        return window->windowHandle()->frameMargins();
    // Not on screen yet: the window it belongs to has the same kind of frame.
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (onScreen(owner))
        return owner->windowHandle()->frameMargins();
    return {};
}

void centreNow(QWidget *window, const QMargins &margins)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frameRect = QRect(QPoint(0, 0), window->size()).marginsAdded(margins);
    frameRect.moveCenter(screen->availableGeometry().center());
    // Placed by its inside, which means the same before and after the window
    // manager has put the frame around it.
    window->setGeometry(frameRect.marginsRemoved(margins));
}

// Watches a window until it is first on screen, then centres it again with
// the frame the window manager gave it.
class CentreWhenShown : public QObject
{
public:
    CentreWhenShown(QWidget *window, const QMargins &estimated)
        : QObject(window)
        , m_window(window)
        , m_estimated(estimated)
    {
        if (window->windowHandle())
            window->windowHandle()->installEventFilter(this);
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *target, QEvent *ev) override
    {
        if (target == m_window && ev->type() == QEvent::Show && m_window->windowHandle()) {
            m_window->removeEventFilter(this);
            m_window->windowHandle()->installEventFilter(this);
        } else if (ev->type() == QEvent::Expose && onScreen(m_window)) {
            m_window->windowHandle()->removeEventFilter(this);
            const QMargins real = m_window->windowHandle()->frameMargins();
            if (real != m_estimated)
                centreNow(m_window, real);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QMargins m_estimated;
};

} // namespace

void centreOnScreen(QWidget *window)
{
    const QMargins margins = flagFrame(window);
    centreNow(window, margins);
    if (!onScreen(window))
        new CentreWhenShown(window, margins);
}

} // namespace WindowKit
