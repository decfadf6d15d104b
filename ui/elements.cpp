// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements.h"

#include "look/svgicon.h"

#include <QToolButton>

namespace WindowKit {

QToolButton *flatButton(QWidget *parent, const QString &name, const QString &hint,
                        const QString &glyph)
{
    // The parent owns the button and deletes it along with itself.
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    // NoFocus leaves clicks working but never pulls keyboard input away from the widget holding
    // the focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(Look::SvgIcon::icon(glyph));
    button->setIconSize(QSize(32, 32));
    return button;
}

bool isPlayerInput(QEvent::Type kind)
{
    // Only pressing, typing, shortcuts, scrolling, context requests and touches count; a mouse
    // move or hover reaches default and returns false.
    switch (kind) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace WindowKit
