// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up benchmark: how long from launching a process until its window has
// been painted, for the game's title screen and, as baselines, for a bare Qt
// window of the same size, empty and with one line of text (any window with
// text pays for loading the system's fonts once). Each kind is launched many
// times in fresh processes, in turn, and the medians are compared.
//
//   bench_startup                  run the comparison and print the ratios
//   bench_startup bare|text|game   (internal) one launch of one kind

#include "app/programa.h"
#include "ui/textos.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Rondas = 15;

// Reports on stdout once the watched window has finished its first paint.
class PrimeiraPintura : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_pintado) {
            m_pintado = true;
            QMetaObject::invokeMethod(watched, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::quit();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_pintado = false;
};

enum class Tipo { Vazia, ComTexto, Jogo };

int umArranque(int argc, char *argv[], Tipo tipo)
{
    QApplication::setOrganizationName(QStringLiteral("Quorbel"));
    QApplication::setApplicationName(Textos::TituloAplicacao);
    QApplication app(argc, argv);
    PrimeiraPintura observador;

    std::unique_ptr<Programa> programa;
    std::unique_ptr<QWidget> simples;
    if (tipo == Tipo::Jogo) {
        programa = std::make_unique<Programa>();
        programa->frmP().installEventFilter(&observador);
        programa->mostrar();
    } else {
        simples = std::make_unique<QWidget>();
        simples->setFixedSize(633, 364);
        if (tipo == Tipo::ComTexto)
            new QLabel(Textos::TituloAplicacao, simples.get());
        simples->installEventFilter(&observador);
        simples->show();
    }
    app.exec();
    return 0;
}

double medirUmaVez(const QString &programa, const QString &tipo, const QProcessEnvironment &env)
{
    QProcess processo;
    processo.setProcessEnvironment(env);
    QElapsedTimer relogio;
    relogio.start();
    processo.start(programa, {tipo});
    while (processo.waitForReadyRead(10000)) {
        if (processo.readAllStandardOutput().contains("painted"))
            break;
    }
    const double ms = double(relogio.nsecsElapsed()) / 1e6;
    processo.waitForFinished(10000);
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0)
        qFatal("the %s launch failed", qPrintable(tipo));
    return ms;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int comparar(const QString &programa)
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // One untimed launch of each warms the disk cache.
    for (const char *tipo : {"bare", "text", "game"})
        medirUmaVez(programa, QString::fromLatin1(tipo), env);

    std::vector<double> vazia, texto, jogo;
    for (int i = 0; i < Rondas; ++i) {
        vazia.push_back(medirUmaVez(programa, QStringLiteral("bare"), env));
        texto.push_back(medirUmaVez(programa, QStringLiteral("text"), env));
        jogo.push_back(medirUmaVez(programa, QStringLiteral("game"), env));
    }
    const double v = mediana(vazia), t = mediana(texto), j = mediana(jogo);
    QTextStream out(stdout);
    out << "Start-up until the first window is painted (median of " << Rondas << " launches, "
        << env.value(QStringLiteral("QT_QPA_PLATFORM")) << " platform)\n"
        << QStringLiteral("  bare Qt window, empty             %1 ms\n").arg(v, 7, 'f', 1)
        << QStringLiteral("  bare Qt window, one line of text  %1 ms\n").arg(t, 7, 'f', 1)
        << QStringLiteral("  Quorbel title screen              %1 ms\n").arg(j, 7, 'f', 1)
        << QStringLiteral("  ratio to the empty window         %1\n").arg(j / v, 7, 'f', 2)
        << QStringLiteral("  ratio to the window with text     %1 (target: at most 1.50)\n").arg(j / t, 7, 'f', 2);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1) {
        if (qstrcmp(argv[1], "bare") == 0)
            return umArranque(argc, argv, Tipo::Vazia);
        if (qstrcmp(argv[1], "text") == 0)
            return umArranque(argc, argv, Tipo::ComTexto);
        if (qstrcmp(argv[1], "game") == 0)
            return umArranque(argc, argv, Tipo::Jogo);
    }
    QCoreApplication app(argc, argv);
    return comparar(QCoreApplication::applicationFilePath());
}
