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
    familia() = QStringLiteral("Tahoma");
    if (!QFontDatabase::hasFamily(familia())) {
        // The stand-ins by their exact names: looking each up as hasFamily
        // does would ask the system's font configuration once more for each.
        const QStringList instaladas = QFontDatabase::families();
        for (const QString &substituto : substitutos) {
            if (instaladas.contains(substituto, Qt::CaseInsensitive)) {
                familia() = substituto;
                break;
            }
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
