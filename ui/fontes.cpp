// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontes.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace Ui {

namespace {

QString &familia()
{
    static QString nome = QStringLiteral("Tahoma");
    return nome;
}

} // namespace

void carregarFontes()
{
    const QStringList substitutos = {QStringLiteral("DejaVu Sans Condensed"),
                                     QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), substitutos);
    // Every family by its exact name: asking hasFamily, even once, would have
    // the system's font configuration resolve the name as an alias first.
    const QStringList instaladas = QFontDatabase::families();
    familia() = QStringLiteral("Tahoma");
    if (instaladas.contains(familia(), Qt::CaseInsensitive))
        return;
    for (const QString &substituto : substitutos) {
        if (instaladas.contains(substituto, Qt::CaseInsensitive)) {
            familia() = substituto;
            return;
        }
    }
}

QString familiaTahoma()
{
    return familia();
}

QFont tahoma(int pixelSize, bool bold)
{
    QFont font(familiaTahoma());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace Ui
