// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "style.h"

#include "look/skystyle.h"
#include "ui/texts.h"

#include <QApplication>
#include <QMessageBox>

namespace WindowKit {

bool applyStyle(const QString &name)
{
    // A name the style does not know gives null.
    if (QStyle *style = Look::SkyStyle::create(name)) {
        // The application takes ownership of the style.
        QApplication::setStyle(style);
        return true;
    }
    QMessageBox box(QMessageBox::Critical, Texts::ApplicationTitle,
                      QStringLiteral("Style '%1' not found").arg(name), QMessageBox::Close);
    // The box blocks until it is closed, and false then tells the caller the style was not
    // applied.
    box.exec();
    return false;
}

} // namespace WindowKit
