// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Debian's European Portuguese catalogue of Qt was made for older Qt, which
// asked for the standard buttons' texts (OK, Close, Cancel...) in the context
// QDialogButtonBox; Qt 6 asks for the same texts in QPlatformTheme. Looking
// them up where the catalogue keeps them gives the buttons their Portuguese.
class TraducaoDoQt : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *contexto, const char *texto, const char *desambiguacao,
                      int n) const override
    {
        QString traduzido = QTranslator::translate(contexto, texto, desambiguacao, n);
        if (traduzido.isEmpty() && qstrcmp(contexto, "QPlatformTheme") == 0)
            traduzido = QTranslator::translate("QDialogButtonBox", texto, desambiguacao, n);
        return traduzido;
    }
};

} // namespace

void integrarNoDesktop()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBEL_APP_ID));

    // Without the catalogue the toolkit speaks English; the game itself plays
    // the same, so a missing file is no error.
    auto *qt = new TraducaoDoQt(qApp);
    if (qt->load(QStringLiteral("qt_pt_PT"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
