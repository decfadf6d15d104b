// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace Look {

namespace {

QString &family()
{
    static QString name = QStringLiteral("Tahoma");
    return name;
}

} // namespace

void loadFonts()
{
    const QStringList standIns = {QStringLiteral("DejaVu Sans Condensed"),
                                     QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), standIns);
    // Every family by its exact name: asking hasFamily, even once, would have
    // the system's font configuration resolve the name as an alias first.
    const QStringList installed = QFontDatabase::families();
    family() = QStringLiteral("Tahoma");
    if (installed.contains(family(), Qt::CaseInsensitive))
        return;
    for (const QString &standIn : standIns) {
        if (installed.contains(standIn, Qt::CaseInsensitive)) {
            family() = standIn;
            return;
        }
    }
}

QString tahomaFamily()
{
    return family();
}

QFont tahoma(int pixelSize, bool bold)
{
    QFont font(tahomaFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace Look
