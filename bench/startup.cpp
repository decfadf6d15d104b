// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and memory benchmark, measured against a bare Qt window of the same
// size in the same run.
//
// Start-up: how long from launching a process until its window has been
// painted, for the game's title screen and, as baselines, for a bare window,
// empty and with one line of text (any window with text pays for loading the
// system's fonts once). Each kind is launched many times in fresh processes,
// in turn, and the medians are compared. The game starts as main() starts it:
// its application object, the desktop integration (with the toolkit's
// translation), then the start-up object.
//
// Memory: the resident set of the game on its painted title screen, after the
// first question is shown and with the list window open and scrolled to its
// last row, against the bare empty window, at scale factors 1 and 2. For
// scale, two bare windows with a line of text each, the sizes of the game's
// two windows, show what the toolkit alone needs once the list is open.
//
//   bench_startup                        run both comparisons and print them
//   bench_startup bare|text|game         (internal) one timed launch
//   bench_startup rss-bare|rss-text|rss-two|rss-game
//                                        (internal) one launch that reports
//                                        its resident memory at each stage

#include "app/aplicacao.h"
#include "app/desktop.h"
#include "app/programa.h"
#include "ui/textos.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int Rondas = 51;
constexpr int RondasMemoria = 3;
constexpr double AlvoArranque = 1.15;   // at most this times the window with text
constexpr double AlvoMemoriaMb = 10.0;  // at most this much above the bare window

// One launch's steps, each run once the widget it waits for has painted: the
// step's action, then a wait for the next paint of its widget, then report.
class Percurso : public QObject
{
public:
    struct Etapa
    {
        const char *nome;
        std::function<QWidget *()> accao; // does the step, returns the widget to watch
    };

    Percurso(std::vector<Etapa> etapas, std::function<void(const char *)> relatar)
        : m_etapas(std::move(etapas))
        , m_relatar(std::move(relatar))
    {
    }

    void iniciar() { seguinte(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_vigiado) {
            m_vigiado->removeEventFilter(this);
            m_vigiado = nullptr;
            // Reported once the paint has finished and reached the screen.
            QMetaObject::invokeMethod(this, [this] {
                m_relatar(m_etapas[m_actual].nome);
                ++m_actual;
                seguinte();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void seguinte()
    {
        if (m_actual == m_etapas.size()) {
            QCoreApplication::quit();
            return;
        }
        m_vigiado = m_etapas[m_actual].accao();
        m_vigiado->installEventFilter(this);
    }

    std::vector<Etapa> m_etapas;
    std::function<void(const char *)> m_relatar;
    std::size_t m_actual = 0;
    QWidget *m_vigiado = nullptr;
};

long residenteKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray linha = status.readLine(); !linha.isEmpty(); linha = status.readLine()) {
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void relatarPintura(const char *)
{
    std::puts("painted");
    std::fflush(stdout);
}

void relatarMemoria(const char *etapa)
{
    std::printf("rss %s %ld\n", etapa, residenteKb());
    std::fflush(stdout);
}

enum class Tipo { Vazia, ComTexto, Jogo, MemoriaVazia, MemoriaTexto, MemoriaDuas, MemoriaJogo };

int umArranque(int argc, char *argv[], Tipo tipo)
{
    const bool jogo = tipo == Tipo::Jogo || tipo == Tipo::MemoriaJogo;
    const bool memoria = tipo == Tipo::MemoriaVazia || tipo == Tipo::MemoriaTexto
                         || tipo == Tipo::MemoriaDuas || tipo == Tipo::MemoriaJogo;
    const bool comTexto =
        tipo == Tipo::ComTexto || tipo == Tipo::MemoriaTexto || tipo == Tipo::MemoriaDuas;

    // The game starts as main() starts it; the baselines are plain Qt.
    QApplication::setOrganizationName(QStringLiteral("Quorbel"));
    QApplication::setApplicationName(Textos::TituloAplicacao);
    std::unique_ptr<QApplication> app = jogo ? std::make_unique<Aplicacao>(argc, argv)
                                             : std::make_unique<QApplication>(argc, argv);
    if (jogo)
        integrarNoDesktop();

    std::unique_ptr<Programa> programa;
    std::unique_ptr<QWidget> simples, segunda;
    std::vector<Percurso::Etapa> etapas;
    if (jogo) {
        programa = std::make_unique<Programa>();
        etapas.push_back({"title", [&]() -> QWidget * {
            programa->mostrar();
            return &programa->frmP();
        }});
    } else {
        simples = std::make_unique<QWidget>();
        simples->setFixedSize(633, 364);
        if (comTexto)
            new QLabel(Textos::TituloAplicacao, simples.get());
        etapas.push_back({"bare", [&]() -> QWidget * {
            simples->show();
            return simples.get();
        }});
    }
    if (tipo == Tipo::MemoriaDuas) {
        segunda = std::make_unique<QWidget>();
        segunda->setFixedSize(TfrmLista::Largura, TfrmLista::Altura);
        new QLabel(Textos::TituloLista, segunda.get());
        etapas.push_back({"two", [&]() -> QWidget * {
            segunda->show();
            return segunda.get();
        }});
    }
    if (tipo == Tipo::MemoriaJogo) {
        etapas.push_back({"question", [&]() -> QWidget * {
            programa->frmP().btJogarClick();
            return programa->frmP().findChild<QWidget *>(QStringLiteral("Image1"));
        }});
        auto *grelha = programa->frmLista().findChild<QTableView *>(QStringLiteral("GL"));
        etapas.push_back({"list-open", [&, grelha]() -> QWidget * {
            programa->frmLista().show();
            return grelha->viewport();
        }});
        etapas.push_back({"list", [grelha]() -> QWidget * {
            grelha->scrollToBottom();
            return grelha->viewport();
        }});
    }

    Percurso percurso(std::move(etapas), memoria ? relatarMemoria : relatarPintura);
    percurso.iniciar();
    app->exec();
    return 0;
}

QByteArray lancar(const QString &programa, const QString &tipo, const QProcessEnvironment &env,
                  const QByteArray &ate, double *ms = nullptr)
{
    QProcess processo;
    processo.setProcessEnvironment(env);
    QElapsedTimer relogio;
    relogio.start();
    processo.start(programa, {tipo});
    QByteArray saida;
    while (processo.waitForReadyRead(10000)) {
        saida += processo.readAllStandardOutput();
        if (saida.contains(ate))
            break;
    }
    if (ms)
        *ms = double(relogio.nsecsElapsed()) / 1e6;
    processo.waitForFinished(10000);
    saida += processo.readAllStandardOutput();
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0
        || !saida.contains(ate))
        qFatal("the %s launch failed", qPrintable(tipo));
    return saida;
}

double medirUmaVez(const QString &programa, const QString &tipo, const QProcessEnvironment &env)
{
    double ms = 0;
    lancar(programa, tipo, env, "painted", &ms);
    return ms;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString cumprido(bool sim)
{
    return sim ? QStringLiteral("met") : QStringLiteral("NOT MET");
}

bool compararArranque(const QString &programa, const QProcessEnvironment &env, QTextStream &out)
{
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
    const bool met = j / t <= AlvoArranque;
    out << "Start-up until the first window is painted (median of " << Rondas << " launches)\n"
        << QStringLiteral("  bare Qt window, empty             %1 ms\n").arg(v, 7, 'f', 1)
        << QStringLiteral("  bare Qt window, one line of text  %1 ms\n").arg(t, 7, 'f', 1)
        << QStringLiteral("  Quorbel title screen              %1 ms\n").arg(j, 7, 'f', 1)
        << QStringLiteral("  ratio to the empty window         %1\n").arg(j / v, 7, 'f', 2)
        << QStringLiteral("  ratio to the window with text     %1   target at most %2: %3\n")
               .arg(j / t, 7, 'f', 2).arg(AlvoArranque, 0, 'f', 2).arg(cumprido(met));
    return met;
}

// Median resident memory in MB at each stage that the launches of one kind report.
std::map<QByteArray, double> memoria(const QString &programa, const QString &tipo,
                                     const QProcessEnvironment &env, const QByteArray &ultima)
{
    std::map<QByteArray, std::vector<double>> medidas;
    for (int i = 0; i < RondasMemoria; ++i) {
        const QByteArray saida = lancar(programa, tipo, env, "rss " + ultima + ' ');
        for (const QByteArray &linha : saida.split('\n')) {
            const QList<QByteArray> campos = linha.split(' ');
            if (campos.size() == 3 && campos[0] == "rss")
                medidas[campos[1]].push_back(campos[2].toDouble() / 1024.0);
        }
    }
    std::map<QByteArray, double> medianas;
    for (const auto &[etapa, valores] : medidas)
        medianas[etapa] = mediana(valores);
    return medianas;
}

bool compararMemoria(const QString &programa, QProcessEnvironment env, QTextStream &out)
{
    struct Linha
    {
        const char *tipo;  // which launches
        const char *etapa; // which of their reports
        const char *nome;
        bool alvo;         // held to the target
    };
    const Linha linhas[] = {
        {"rss-text", "bare", "bare Qt window, one line of text", false},
        {"rss-two", "two", "two bare windows with text", false},
        {"rss-game", "title", "title screen", true},
        {"rss-game", "question", "after the first question", true},
        {"rss-game", "list", "list window scrolled to the end", true},
    };
    const char *const escalas[] = {"1", "2"};
    std::map<QByteArray, std::map<QByteArray, double>> medidas[2];
    for (int e = 0; e < 2; ++e) {
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(escalas[e]));
        medidas[e]["rss-bare"] = memoria(programa, QStringLiteral("rss-bare"), env, "bare");
        medidas[e]["rss-text"] = memoria(programa, QStringLiteral("rss-text"), env, "bare");
        medidas[e]["rss-two"] = memoria(programa, QStringLiteral("rss-two"), env, "two");
        medidas[e]["rss-game"] = memoria(programa, QStringLiteral("rss-game"), env, "list");
    }

    bool todos = true;
    out << "Resident memory (median of " << RondasMemoria << " launches)"
        << "     scale 1           scale 2\n"
        << QStringLiteral("  %1  %2 MB           %3 MB\n")
               .arg(QStringLiteral("bare Qt window, empty"), -32)
               .arg(medidas[0]["rss-bare"]["bare"], 6, 'f', 1)
               .arg(medidas[1]["rss-bare"]["bare"], 6, 'f', 1);
    for (const Linha &l : linhas) {
        QString linha = QStringLiteral("  %1").arg(QString::fromLatin1(l.nome), -32);
        for (int e = 0; e < 2; ++e) {
            const double mb = medidas[e][l.tipo][l.etapa];
            const double acima = mb - medidas[e]["rss-bare"]["bare"];
            if (l.alvo)
                todos = todos && acima <= AlvoMemoriaMb;
            const QString diferenca =
                QStringLiteral("(%1%2)").arg(acima < 0 ? "" : "+").arg(acima, 0, 'f', 1);
            linha += QStringLiteral("  %1 MB %2").arg(mb, 6, 'f', 1).arg(diferenca, -8);
        }
        out << linha.trimmed().prepend(QStringLiteral("  ")) << '\n';
    }
    out << QStringLiteral("  target: the game at most %1 MB above the empty window at each stage: %2\n")
               .arg(AlvoMemoriaMb, 0, 'f', 0).arg(cumprido(todos));
    return todos;
}

int comparar(const QString &programa)
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QTextStream out(stdout);
    out << "Platform: " << env.value(QStringLiteral("QT_QPA_PLATFORM")) << "\n\n";
    out.flush();
    compararArranque(programa, env, out);
    out << '\n';
    out.flush();
    compararMemoria(programa, env, out);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1) {
        const std::pair<const char *, Tipo> tipos[] = {
            {"bare", Tipo::Vazia},
            {"text", Tipo::ComTexto},
            {"game", Tipo::Jogo},
            {"rss-bare", Tipo::MemoriaVazia},
            {"rss-text", Tipo::MemoriaTexto},
            {"rss-two", Tipo::MemoriaDuas},
            {"rss-game", Tipo::MemoriaJogo},
        };
        for (const auto &[nome, tipo] : tipos) {
            if (qstrcmp(argv[1], nome) == 0)
                return umArranque(argc, argv, tipo);
        }
    }
    QCoreApplication app(argc, argv);
    return comparar(QCoreApplication::applicationFilePath());
}
