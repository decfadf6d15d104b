// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as the screen shows them at the scale factor this run was
// started with (QT_SCALE_FACTOR: CTest runs this file once per scale). Every
// check reads the window's backing store, the device pixels the screen gets.

#include "ecra.h"
#include "catalogue/flagimagelist.h"
#include "catalogue/paises.h"
#include "score/totaisstore.h"
#include "ui/estilo.h"
#include "ui/flaglistmodel.h"
#include "ui/imagem.h"
#include "ui/moldura.h"
#include "ui/skystyle.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const QRgb Preto = qRgb(0, 0, 0);
const QRgb Ceu = qRgb(166, 202, 240);
const QRgb Amarelo = qRgb(255, 255, 0);

// The two windows as the program builds them. Kept in this one place so that
// a change to how the windows are made is made here only.
struct Janelas
{
    std::unique_ptr<Catalogue::FlagImageList> img2; // outlives both windows
    std::unique_ptr<TfrmP> frmP;
    TfrmLista *frmLista = nullptr; // owned by frmP
};

Janelas abrirJanelas(Score::TotaisStore &store)
{
    Janelas j;
    j.img2 = std::make_unique<Catalogue::FlagImageList>(qApp->devicePixelRatio());
    j.frmP = std::make_unique<TfrmP>(store, *j.img2, [] { return std::mt19937(12); }, 50);
    j.frmLista = new TfrmLista(*j.img2, j.frmP.get());
    j.frmP->setFrmLista([lista = j.frmLista] { return lista; });
    return j;
}

// A desktop whose theme puts icons on dialog buttons, as many do: Fusion
// asked whether buttons carry icons says yes.
class TemaComIcones : public QProxyStyle
{
public:
    TemaComIcones()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

class TestEscala : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void framesOutlinedAtTheirEdge_data();
    void framesOutlinedAtTheirEdge();
    void flagsDrawnFromTheirPictures_data();
    void flagsDrawnFromTheirPictures();
    void bannerBevelReachesItsEdge_data();
    void bannerBevelReachesItsEdge();
    void messageBoxOkHasNoIcon();
    void listFlagsAndScrollBarThumb();

private:
    void mostrarPergunta();
    template<typename T> T *elemento(const QString &nome) const
    {
        return m_janelas.frmP->findChild<T *>(nome);
    }
    Imagem *imagem(int s) const { return elemento<Imagem>(QStringLiteral("Image%1").arg(s)); }
    Moldura *moldura(int s) const { return elemento<Moldura>(QStringLiteral("Shape%1").arg(s)); }

    QTemporaryDir m_dir;
    std::unique_ptr<Score::TotaisStore> m_store;
    Janelas m_janelas;
};

void TestEscala::initTestCase()
{
    // A run meant for a scale must really draw at it.
    const qreal pedida = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(escala(), pedida);
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QVERIFY(Ui::aplicarEstilo(QStringLiteral("Sky")));
}

void TestEscala::init()
{
    m_store = std::make_unique<Score::TotaisStore>();
    m_janelas = abrirJanelas(*m_store);
    m_janelas.frmP->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_janelas.frmP.get()));
    const QImage img = ecra(m_janelas.frmP.get());
    QCOMPARE(img.size(), m_janelas.frmP->size() * escala());
}

void TestEscala::cleanup()
{
    m_janelas.frmP.reset(); // the windows go before the pictures they borrow
    m_janelas = {};
    m_store.reset();
}

void TestEscala::mostrarPergunta()
{
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("btJogar")), Qt::LeftButton);
    QVERIFY(elemento<QWidget>(QStringLiteral("pJogo"))->isVisible());
}

void TestEscala::framesOutlinedAtTheirEdge_data()
{
    QTest::addColumn<int>("escolhida");
    QTest::newRow("no flag chosen") << 0;
    QTest::newRow("first flag chosen") << 1;
    QTest::newRow("last flag chosen") << 4;
}

// Each frame: a black outline on the outermost pixels it owns, whole on all
// four sides, its colour inside it and none outside.
void TestEscala::framesOutlinedAtTheirEdge()
{
    QFETCH(int, escolhida);
    mostrarPergunta();
    if (escolhida)
        QTest::mouseClick(imagem(escolhida), Qt::LeftButton);
    const QImage img = ecra(m_janelas.frmP.get());
    const QRgb painel = img.pixel(noEcra(elemento<QWidget>(QStringLiteral("pJogo")), QPoint(5, 160)));
    for (int s = 1; s <= 4; ++s) {
        verificarContorno(img, moldura(s), s == escolhida ? Amarelo : Ceu, Preto, painel, 4);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestEscala::flagsDrawnFromTheirPictures_data()
{
    QTest::addColumn<QString>("pais");
    // Empty: the four flags the question shows, as dealt.
    QTest::newRow("the question's flags") << QString();
    // Long diagonal rays, which show any stair-stepping.
    QTest::newRow("Marshall Islands") << QStringLiteral("Ilhas Marshall");
    QTest::newRow("Bahamas") << QStringLiteral("Bahamas");
}

// Each flag fills its box on the screen: its own pixels at scales 1 and 2, a
// smooth reduction of its dense-screen picture at fractional scales.
void TestEscala::flagsDrawnFromTheirPictures()
{
    QFETCH(QString, pais);
    mostrarPergunta();
    if (!pais.isEmpty()) {
        int k = 0;
        while (k < Catalogue::NumeroPaises && Catalogue::nomePais(k) != pais)
            ++k;
        QVERIFY(k < Catalogue::NumeroPaises);
        QImage picture;
        QVERIFY(m_janelas.img2->GetBitmap(k, picture));
        imagem(1)->setImagem(picture);
    }
    const QImage img = ecra(m_janelas.frmP.get());
    for (int s = 1; s <= (pais.isEmpty() ? 4 : 1); ++s) {
        const Imagem *bandeira = imagem(s);
        const QRect area = noEcra(bandeira);
        QCOMPARE(area.size(), QSize(120, 80) * escala());
        verificarBandeira(img, area, bandeira->imagem(), bandeira->objectName());
    }
}

void TestEscala::bannerBevelReachesItsEdge_data()
{
    QTest::addColumn<bool>("certa");
    QTest::newRow("right answer, green") << true;
    QTest::newRow("wrong answer, red") << false;
}

// The banner's raised bevel lies on its outermost pixels on all four sides:
// no rim of green or red outside it.
void TestEscala::bannerBevelReachesItsEdge()
{
    QFETCH(bool, certa);
    mostrarPergunta();
    const int certo = m_janelas.frmP->jogo().PosicaoCerta();
    QTest::mouseClick(imagem((certa ? certo : (certo + 1) % 4) + 1), Qt::LeftButton);

    auto *faixa = elemento<QLabel>(QStringLiteral("tRespostaF"));
    QImage img;
    bool visivel = false;
    QTimer::singleShot(0, this, [&] {
        visivel = faixa->isVisible();
        img = ecra(m_janelas.frmP.get());
    });
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_VERIFY(!img.isNull());
    QVERIFY(visivel);

    // Sampled where the text never reaches.
    const QRgb cor = img.pixel(noEcra(faixa, QPoint(6, 6)));
    QCOMPARE(cor, certa ? qRgb(0, 128, 0) : qRgb(255, 0, 0));
    const QRgb painel = img.pixel(noEcra(elemento<QWidget>(QStringLiteral("pJogo")), QPoint(5, 160)));
    verificarContorno(img, faixa, cor, std::nullopt, painel, 6);
}

// OK in a message box is plain text, even where the desktop's theme gives
// dialog buttons icons.
void TestEscala::messageBoxOkHasNoIcon()
{
    auto *sky = new SkyStyle;
    sky->setBaseStyle(new TemaComIcones);
    QApplication::setStyle(sky);
    const auto restaurar = qScopeGuard([] { Ui::aplicarEstilo(QStringLiteral("Sky")); });

    mostrarPergunta();
    QString texto;
    bool semIcone = false;
    QTimer vigia;
    vigia.setInterval(5);
    connect(&vigia, &QTimer::timeout, this, [&] {
        auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caixa || !caixa->isVisible())
            return;
        vigia.stop();
        texto = caixa->text();
        QAbstractButton *ok = caixa->button(QMessageBox::Ok);
        semIcone = ok && ok->icon().isNull();
        caixa->buttons().constFirst()->click();
    });
    vigia.start();
    // OK with no flag chosen: "Tens de escolher uma resposta".
    QTest::mouseClick(elemento<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_VERIFY(!texto.isEmpty());
    QCOMPARE(texto, QStringLiteral("Tens de escolher uma resposta"));
    QVERIFY(semIcone);
}

// The list window: its flags drawn as the question's are, and a scroll-bar
// thumb that stands out from its groove (3:1, the least contrast a control
// needs to be seen).
void TestEscala::listFlagsAndScrollBarThumb()
{
    TfrmLista *lista = m_janelas.frmLista;
    lista->show();
    QVERIFY(QTest::qWaitForWindowExposed(lista));
    auto *GL = lista->findChild<QTableView *>(QStringLiteral("GL"));
    QVERIFY(GL);

    QImage img = ecra(lista);
    QCOMPARE(img.size(), lista->size() * escala());
    // The top row's flag: centred in its cell, within a pixel.
    const QModelIndex celula = GL->model()->index(0, 0);
    QImage picture;
    QVERIFY(m_janelas.img2->GetBitmap(celula.data(FlagListModel::CountryRole).toInt(),
                                              picture));
    QRect alvo(QPoint(0, 0), QSize(120, 80));
    alvo.moveCenter(GL->visualRect(celula).center());
    verificarBandeira(img, noEcra(GL->viewport(), alvo), picture, QStringLiteral("list row 1"), 1);
    if (QTest::currentTestFailed())
        return;

    // With the list scrolled to its middle the thumb sits at the bar's centre;
    // a quarter of the way along lies bare groove.
    QScrollBar *barra = GL->verticalScrollBar();
    QVERIFY(barra->isVisible());
    barra->setValue((barra->minimum() + barra->maximum()) / 2);
    img = ecra(lista);
    const QRgb polegar = img.pixel(noEcra(barra, barra->rect().center()));
    const QRgb calha = img.pixel(noEcra(barra, QPoint(barra->width() / 2, barra->height() / 4)));
    QVERIFY2(contraste(polegar, calha) >= 3.0,
             qPrintable(QStringLiteral("thumb %1 on groove %2: %3:1")
                            .arg(hex(polegar), hex(calha))
                            .arg(contraste(polegar, calha), 0, 'f', 2)));
    lista->hide();
}

QTEST_MAIN(TestEscala)
#include "tst_escala.moc"
