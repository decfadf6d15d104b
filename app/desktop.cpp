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
class QtTranslation : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *text, const char *disambiguation,
                      int n) const override
    {
        QString translated = QTranslator::translate(context, text, disambiguation, n);
        if (translated.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            translated = QTranslator::translate("QDialogButtonBox", text, disambiguation, n);
        return translated;
    }
};

} // namespace

void choosePlatform(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void integrateWithDesktop()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORBEL_APP_ID));

    // Without the catalogue the toolkit speaks English; the game itself plays
    // the same, so a missing file is no error.
    auto *qt = new QtTranslation(qApp);
    if (qt->load(QStringLiteral("qt_pt_PT"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
