// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score/totaisstore.h"
#include "totaisteste.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Score::Placar;
using Score::StoreError;
using Score::TotaisStore;

// Saving the totals at exit: both values every time, each answer once, a
// refusal that changes nothing, and two copies of the game at once.
class TestGravarTotais : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void unchangedExitStillWritesBoth();
    void savingAgainCountsNothingTwice();
    void refusedWriteLeavesTheFileUnchanged_data();
    void refusedWriteLeavesTheFileUnchanged();
    void refusedCreateLeavesNoFile();
    void storePathTakenByAFolder();
    void fileDamagedDuringTheRunIsRewritten();
    void savedFileStaysReadableByQSettings();
    void fullDiskLeavesTheStoreAsItWas_data();
    void fullDiskLeavesTheStoreAsItWas();
    void twoCopiesKeepBothRunsAnswers();
    void concurrentSavesLoseNothing();

private:
    std::unique_ptr<PastaDeTeste> m_pasta;
};

void TestGravarTotais::init()
{
    m_pasta = std::make_unique<PastaDeTeste>();
    QVERIFY(m_pasta->valida());
}

void TestGravarTotais::cleanup()
{
    m_pasta.reset();
}

// Both values are written even when nothing changed: the file is rewritten in
// plain form, and made again if it went away during the run.
void TestGravarTotais::unchangedExitStillWritesBoth()
{
    m_pasta->escrever("[General]\nTotalRespostas=010\nTotalRespostasCertas=007\n");
    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    store.GravarTotais(placar);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("10"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("7"));

    QVERIFY(QDir(m_pasta->pastaDoFicheiro()).removeRecursively());
    store.GravarTotais(placar);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("10"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("7"));
}

// A retried exit, or a save without a load (start-up stopped at CriarTotais),
// adds each answer once.
void TestGravarTotais::savingAgainCountsNothingTwice()
{
    m_pasta->escrever("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    responder(placar, QStringLiteral("CE"));
    store.GravarTotais(placar);
    store.GravarTotais(placar);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("12"));
    responder(placar, QStringLiteral("C"));
    store.GravarTotais(placar);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("13"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("9"));

    TotaisStore semLer;
    Placar desdeOInicio;
    responder(desdeOInicio, QStringLiteral("CC"));
    semLer.GravarTotais(desdeOInicio);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("15"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("11"));
}

void TestGravarTotais::refusedWriteLeavesTheFileUnchanged_data()
{
    QTest::addColumn<bool>("ficheiroSoLeitura");
    QTest::addColumn<bool>("pastaSoLeitura");
    QTest::newRow("read-only file") << true << false;
    QTest::newRow("read-only folder") << false << true;
    QTest::newRow("read-only file and folder") << true << true;
}

// The exit reports the refusal, the file keeps its bytes, and nothing of the
// failed attempt shows up later: once the store takes writes again, a retry
// saves each answer once.
void TestGravarTotais::refusedWriteLeavesTheFileUnchanged()
{
    QFETCH(bool, ficheiroSoLeitura);
    QFETCH(bool, pastaSoLeitura);

    m_pasta->escrever("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    responder(placar, QStringLiteral("CE"));
    const QByteArray antes = m_pasta->conteudo();

    std::vector<std::unique_ptr<SoLeitura>> bloqueios;
    if (ficheiroSoLeitura)
        bloqueios.push_back(std::make_unique<SoLeitura>(m_pasta->ficheiro()));
    if (pastaSoLeitura)
        bloqueios.push_back(std::make_unique<SoLeitura>(m_pasta->pastaDoFicheiro()));
    for (const auto &b : bloqueios)
        if (!b->recusa())
            QSKIP("Cannot make the store refuse writes here: as root that needs chattr +i, "
                  "which is missing or not supported by this file system.");

    QCOMPARE(erroDe([&] { store.GravarTotais(placar); }), FalhaEscrever);
    QCOMPARE(m_pasta->conteudo(), antes);
    QCOMPARE(placar.RespostasTotal(), 12);
    QCOMPARE(placar.CertasTotal(), 8);
    TotaisStore outraCopia;
    Placar lido;
    outraCopia.LerTotais(lido);
    QCOMPARE(lido.RespostasTotal(), 10);
    QCOMPARE(lido.CertasTotal(), 7);

    for (const auto &b : bloqueios)
        b->desfazer();
    TotaisStore novaCopia; // opening the store afresh writes nothing either
    novaCopia.LerTotais(lido);
    QCOMPARE(lido.RespostasTotal(), 10);
    QCOMPARE(m_pasta->conteudo(), antes);
    store.GravarTotais(placar);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("12"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("8"));
}

// A folder that refuses the new file: CriarTotais reports it, and no value of
// the failed attempt lingers to be read or written later.
void TestGravarTotais::refusedCreateLeavesNoFile()
{
    const QString pasta = m_pasta->pastaDoFicheiro();
    QVERIFY(QDir().mkpath(pasta));
    TotaisStore store;
    {
        SoLeitura bloqueio(pasta);
        if (!bloqueio.recusa())
            QSKIP("Cannot make the folder refuse writes here: as root that needs chattr +i, "
                  "which is missing or not supported by this file system.");
        QCOMPARE(erroDe([&] { store.CriarTotais(); }), FalhaEscrever);
        QVERIFY(!QFileInfo::exists(m_pasta->ficheiro()));
    }
    Placar placar;
    QCOMPARE(erroDe([&] { store.LerTotais(placar); }), FalhaLerRespostas);
    QVERIFY(!QFileInfo::exists(m_pasta->ficheiro()));

    store.CriarTotais();
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("0"));
}

// Something other than a file where the store should be: it "exists", cannot
// be read, and refuses writes, on any machine and as any user.
void TestGravarTotais::storePathTakenByAFolder()
{
    QVERIFY(QDir().mkpath(m_pasta->ficheiro()));
    TotaisStore store;
    Placar placar;
    store.CriarTotais();
    QCOMPARE(erroDe([&] { store.LerTotais(placar); }), FalhaLerRespostas);
    placar.registar(true);
    QCOMPARE(erroDe([&] { store.GravarTotais(placar); }), FalhaEscrever);
    QVERIFY(QFileInfo(m_pasta->ficheiro()).isDir());
}

// Damaged by someone else after start-up: at exit the values that cannot be
// read are replaced by this run's totals, and the rest of the file is kept.
void TestGravarTotais::fileDamagedDuringTheRunIsRewritten()
{
    m_pasta->escrever("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    responder(placar, QStringLiteral("CE"));
    m_pasta->escrever("[General]\nTotalRespostas=lixo\nNome=Ana\nTotalRespostasCertas=\n");

    store.GravarTotais(placar);
    QCOMPARE(m_pasta->conteudo(),
             QByteArray("[General]\nTotalRespostas=12\nNome=Ana\nTotalRespostasCertas=8\n"));
    TotaisStore seguinte;
    Placar lido;
    seguinte.LerTotais(lido);
    QCOMPARE(lido.textoTotal(), QStringLiteral("Total: 8 / 12"));
}

// The file the store makes, and the file it saves over one with other keys,
// read back by Qt's own settings class.
void TestGravarTotais::savedFileStaysReadableByQSettings()
{
    const auto lerComQSettings = [this] {
        QSettings settings(m_pasta->ficheiro(), QSettings::NativeFormat);
        QStringList lidos;
        for (const QString &chave : settings.allKeys())
            lidos << chave + u'=' + settings.value(chave).toString();
        lidos.sort();
        lidos << QString::number(settings.status());
        return lidos;
    };

    TotaisStore store;
    store.CriarTotais();
    QCOMPARE(lerComQSettings(), (QStringList{"TotalRespostas=0", "TotalRespostasCertas=0", "0"}));

    m_pasta->escrever("[General]\nNome=Ana\nTotalRespostas=10\n\n[Janela]\nlargura=640\n");
    Placar placar;
    QCOMPARE(erroDe([&] { store.LerTotais(placar); }),
             QStringLiteral("Failed to get data for 'TotalRespostasCertas'"));
    responder(placar, QStringLiteral("CE"));
    store.GravarTotais(placar);
    QCOMPARE(lerComQSettings(), (QStringList{"Janela/largura=640", "Nome=Ana", "TotalRespostas=12",
                                             "TotalRespostasCertas=1", "0"}));
}

void TestGravarTotais::fullDiskLeavesTheStoreAsItWas_data()
{
    QTest::addColumn<int>("tamanho"); // of the store, with other keys
    QTest::addColumn<int>("limite");  // room for one file
    // Qt sends a large write straight to the file, and keeps a small one to
    // write it when the file is closed; the room runs out in each place.
    QTest::newRow("a write falls short") << 64 * 1024 << 16 * 1024;
    QTest::newRow("the last bytes fail at the close") << 8 * 1024 << 4 * 1024;
}

// A disk with too little room for the new file: the save is reported and the
// store keeps every byte. The child process may write only so much per file
// (the lock file fits, the store does not), so the write fails part way, as on
// a full disk, with no root and no special file system.
void TestGravarTotais::fullDiskLeavesTheStoreAsItWas()
{
    QFETCH(int, tamanho);
    QFETCH(int, limite);

    QByteArray antes = "[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n\n[Outro]\n";
    for (int i = 0; antes.size() < tamanho; ++i)
        antes += "chave" + QByteArray::number(i) + "=valor\n";
    m_pasta->escrever(antes);
    TotaisStore store;
    Placar placar;
    store.LerTotais(placar);
    responder(placar, QStringLiteral("CE"));

    int canal[2];
    QVERIFY(::pipe(canal) == 0);
    const pid_t filho = ::fork();
    QVERIFY(filho >= 0);
    if (filho == 0) {
        ::close(canal[0]);
        QByteArray resposta;
        rlimit tamanhoMaximo{};
        if (::getrlimit(RLIMIT_FSIZE, &tamanhoMaximo) != 0 || ::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
            resposta = "(could not set up the file size limit)";
        tamanhoMaximo.rlim_cur = static_cast<rlim_t>(limite);
        if (resposta.isEmpty() && ::setrlimit(RLIMIT_FSIZE, &tamanhoMaximo) != 0)
            resposta = "(could not set up the file size limit)";
        if (resposta.isEmpty())
            resposta = erroDe([&] { store.GravarTotais(placar); }).toUtf8();
        const bool escrito = ::write(canal[1], resposta.constData(), resposta.size()) == resposta.size();
        ::_exit(escrito ? 0 : 1);
    }
    ::close(canal[1]);
    QByteArray resposta;
    char bloco[256];
    for (ssize_t lidos; (lidos = ::read(canal[0], bloco, sizeof bloco)) > 0;)
        resposta.append(bloco, lidos);
    ::close(canal[0]);
    int estado = 0;
    QCOMPARE(::waitpid(filho, &estado, 0), filho);
    QVERIFY(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

    QCOMPARE(QString::fromUtf8(resposta), FalhaEscrever);
    QCOMPARE(m_pasta->conteudo(), antes);
    // No half-written copy or lock file is left beside the store.
    QCOMPARE(QDir(m_pasta->pastaDoFicheiro()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("Quorbel Bandeiras.conf")});

    // With room again, the same run saves its answers once.
    store.GravarTotais(placar);
    QCOMPARE(m_pasta->conteudo(),
             QByteArray(antes).replace("TotalRespostas=10\nTotalRespostasCertas=7\n",
                                       "TotalRespostas=12\nTotalRespostasCertas=8\n"));
}

// Two copies of the game, each loading 10/7 at its start: whichever exits
// last, the store ends with both runs' answers, and each copy's total text
// shows what it wrote.
void TestGravarTotais::twoCopiesKeepBothRunsAnswers()
{
    m_pasta->escrever("[General]\nTotalRespostas=10\nTotalRespostasCertas=7\n");
    TotaisStore storeA, storeB;
    Placar copiaA, copiaB;
    storeA.CriarTotais();
    storeA.LerTotais(copiaA);
    storeB.CriarTotais();
    storeB.LerTotais(copiaB);

    responder(copiaA, QStringLiteral("CCE"));
    responder(copiaB, QStringLiteral("EEEEC"));
    storeA.GravarTotais(copiaA);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("13"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("9"));
    storeB.GravarTotais(copiaB);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("18"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("10"));
    QCOMPARE(copiaA.textoTotal(), QStringLiteral("Total: 9 / 13"));
    QCOMPARE(copiaB.textoTotal(), QStringLiteral("Total: 10 / 18"));

    responder(copiaA, QStringLiteral("C")); // copy A plays on and exits again
    storeA.GravarTotais(copiaA);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray("19"));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"), QByteArray("11"));
}

// Saves racing each other: the lock keeps every answer.
void TestGravarTotais::concurrentSavesLoseNothing()
{
    constexpr int copias = 4;
    constexpr int gravacoes = 10;
    TotaisStore inicial;
    inicial.CriarTotais();

    std::atomic<int> falhas{0};
    std::vector<std::thread> fios;
    for (int i = 0; i < copias; ++i) {
        fios.emplace_back([&falhas] {
            try {
                TotaisStore store;
                Placar placar;
                store.LerTotais(placar);
                for (int g = 0; g < gravacoes; ++g) {
                    placar.registar(g % 2 == 0);
                    store.GravarTotais(placar);
                }
            } catch (const StoreError &) {
                ++falhas;
            }
        });
    }
    for (auto &fio : fios)
        fio.join();

    QCOMPARE(falhas.load(), 0);
    QCOMPARE(m_pasta->valores().value("TotalRespostas"), QByteArray::number(copias * gravacoes));
    QCOMPARE(m_pasta->valores().value("TotalRespostasCertas"),
             QByteArray::number(copias * ((gravacoes + 1) / 2)));
}

QTEST_GUILESS_MAIN(TestGravarTotais)
#include "tst_gravartotais.moc"
