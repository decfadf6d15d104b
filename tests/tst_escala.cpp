// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as the screen shows them at the scale factor this run was
// started with (QT_SCALE_FACTOR: CTest runs this file once per scale). Every
// check reads the window's backing store, the device pixels the screen gets.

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

#include <QBackingStore>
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

#include <cmath>
#include <memory>

namespace {

const QRgb Preto = qRgb(0, 0, 0);
const QRgb Ceu = qRgb(166, 202, 240);
const QRgb Amarelo = qRgb(255, 255, 0);

// The two windows as the program builds them. Kept in this one place so that
// a change to how the windows are made is made here only.
struct Janelas
{
    std::unique_ptr<TfrmP> frmP;
    TfrmLista *frmLista = nullptr; // owned by frmP
};

Janelas abrirJanelas(Score::TotaisStore &store)
{
    Janelas j;
    j.frmP = std::make_unique<TfrmP>(store, [] { return std::mt19937(12); }, 50);
    j.frmLista = new TfrmLista(j.frmP->img2(), j.frmP.get());
    j.frmP->setFrmLista(j.frmLista);
    return j;
}

qreal escala()
{
    return qApp->devicePixelRatio();
}

// The window's pixels as they went to the screen, painted afresh.
QImage ecra(QWidget *janela)
{
    // A widget shown a moment ago reaches the store only once its posted
    // events are handled; a repaint alone would leave it out.
    QCoreApplication::sendPostedEvents();
    janela->repaint();
    QPaintDevice *dispositivo = janela->backingStore()->paintDevice();
    if (dispositivo->devType() != QInternal::Image)
        return {};
    // A deep copy: the store keeps painting into its own image.
    return static_cast<QImage *>(dispositivo)->copy().convertToFormat(QImage::Format_RGB32);
}

// Where a widget's rectangle lies in its window's device pixels: each edge
// rounded to the nearest pixel boundary, which is how the toolkit clips a
// widget at a fractional scale.
QRect noEcra(const QWidget *w, const QRect &r)
{
    const QRectF d(QPointF(w->mapTo(w->window(), r.topLeft())) * escala(),
                   QSizeF(r.size()) * escala());
    return QRect(QPoint(qRound(d.left()), qRound(d.top())),
                 QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
}

QRect noEcra(const QWidget *w)
{
    return noEcra(w, w->rect());
}

QPoint noEcra(const QWidget *w, QPoint p)
{
    return (QPointF(w->mapTo(w->window(), p)) * escala()).toPoint();
}

QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0'));
}

// One edge of a painted area, met by walking outwards from inside it: the
// line on its edge (its outermost pixel, colour and thickness) and what lies
// just beyond.
struct Borda
{
    QPoint exterior;
    QRgb cor = 0;
    int espessura = 0;
    QRgb alem = 0;
};

Borda atravessar(const QImage &img, QPoint p, QPoint passo, QRgb interior)
{
    const auto dentro = [&img](QPoint q) { return img.valid(q); };
    while (dentro(p) && img.pixel(p) == interior)
        p += passo;
    Borda b;
    if (!dentro(p))
        return b;
    b.cor = img.pixel(p);
    while (dentro(p) && img.pixel(p) == b.cor) {
        b.exterior = p;
        ++b.espessura;
        p += passo;
    }
    b.alem = dentro(p) ? img.pixel(p) : 0;
    return b;
}

// WCAG relative luminance, for contrast ratios.
qreal luminancia(QRgb c)
{
    const auto canal = [](int v) {
        const qreal s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

qreal contraste(QRgb a, QRgb b)
{
    const qreal la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a picture on the screen differs from the one expected there.
struct Diferenca
{
    int maior = 0;        // largest difference of one colour channel
    qreal acima = 0;      // share of pixels with a channel off by more than 16
};

Diferenca comparar(const QImage &ecra, QPoint canto, const QImage &esperada)
{
    const QImage e = esperada.convertToFormat(QImage::Format_RGB32);
    Diferenca d;
    int acima = 0;
    for (int y = 0; y < e.height(); ++y) {
        for (int x = 0; x < e.width(); ++x) {
            const QRgb a = ecra.pixel(canto + QPoint(x, y));
            const QRgb b = e.pixel(x, y);
            const int m = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            d.maior = std::max(d.maior, m);
            acima += m > 16;
        }
    }
    d.acima = qreal(acima) / (e.width() * e.height());
    return d;
}

// The smoothly reduced picture is what a fractional scale must show; at 1
// and 2 the picture's own pixels, untouched.
void verificarBandeira(const QImage &ecra, QPoint canto, QSize tamanho, const QImage &picture,
                       const QString &qual)
{
    const bool inteira = std::abs(escala() - std::round(escala())) < 1e-9;
    if (inteira) {
        QCOMPARE(picture.size(), tamanho);
        QCOMPARE(ecra.copy(QRect(canto, tamanho)), picture.convertToFormat(QImage::Format_RGB32));
        return;
    }
    const QImage reduzida = picture.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const Diferenca d = comparar(ecra, canto, reduzida);
    QVERIFY2(d.acima <= 0.002 && d.maior <= 64,
             qPrintable(QStringLiteral("%1: %2 % of pixels off, worst by %3")
                            .arg(qual)
                            .arg(d.acima * 100, 0, 'f', 2)
                            .arg(d.maior)));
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

    for (int s = 1; s <= 4; ++s) {
        const Moldura *m = moldura(s);
        const QRgb cor = s == escolhida ? Amarelo : Ceu;
        const QRect area = noEcra(m);
        const QString qual = m->objectName();
        // Start inside the coloured band on each side and walk outwards.
        const int meioX = m->width() / 2, meioY = m->height() / 2;
        const struct
        {
            const char *lado;
            QPoint de;
            QPoint passo;
            int esperado;
        } lados[] = {
            {"left", noEcra(m, QPoint(4, meioY)), {-1, 0}, area.left()},
            {"right", noEcra(m, QPoint(m->width() - 4, meioY)), {1, 0}, area.right()},
            {"top", noEcra(m, QPoint(meioX, 4)), {0, -1}, area.top()},
            {"bottom", noEcra(m, QPoint(meioX, m->height() - 4)), {0, 1}, area.bottom()},
        };
        for (const auto &lado : lados) {
            QCOMPARE(img.pixel(lado.de), cor);
            const Borda b = atravessar(img, lado.de, lado.passo, cor);
            const QString onde = QStringLiteral("%1 %2 side").arg(qual, QLatin1String(lado.lado));
            QVERIFY2(b.cor == Preto,
                     qPrintable(QStringLiteral("%1: %2 beyond the fill, not black").arg(onde, hex(b.cor))));
            QVERIFY2(b.espessura >= 1 && b.espessura <= std::ceil(escala()),
                     qPrintable(QStringLiteral("%1: outline %2 pixels thick").arg(onde).arg(b.espessura)));
            const int ultimo = lado.passo.x() ? b.exterior.x() : b.exterior.y();
            QVERIFY2(ultimo == lado.esperado,
                     qPrintable(QStringLiteral("%1: outline at %2, the frame's edge at %3")
                                    .arg(onde).arg(ultimo).arg(lado.esperado)));
        }
        // Whole along every side, with nothing of the frame's colour outside.
        for (int x = area.left(); x <= area.right(); ++x) {
            for (const int y : {area.top(), area.bottom()})
                QVERIFY2(img.pixel(x, y) == Preto,
                         qPrintable(QStringLiteral("%1: %2 at %3,%4").arg(qual, hex(img.pixel(x, y))).arg(x).arg(y)));
            for (const int y : {area.top() - 1, area.bottom() + 1})
                QVERIFY2(img.pixel(x, y) != cor && img.pixel(x, y) != Preto,
                         qPrintable(QStringLiteral("%1: %2 outside at %3,%4").arg(qual, hex(img.pixel(x, y))).arg(x).arg(y)));
        }
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (const int x : {area.left(), area.right()})
                QVERIFY2(img.pixel(x, y) == Preto,
                         qPrintable(QStringLiteral("%1: %2 at %3,%4").arg(qual, hex(img.pixel(x, y))).arg(x).arg(y)));
            for (const int x : {area.left() - 1, area.right() + 1})
                QVERIFY2(img.pixel(x, y) != cor && img.pixel(x, y) != Preto,
                         qPrintable(QStringLiteral("%1: %2 outside at %3,%4").arg(qual, hex(img.pixel(x, y))).arg(x).arg(y)));
        }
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
        QVERIFY(m_janelas.frmP->img2().GetBitmap(k, picture));
        imagem(1)->setImagem(picture);
    }
    const QImage img = ecra(m_janelas.frmP.get());
    for (int s = 1; s <= (pais.isEmpty() ? 4 : 1); ++s) {
        const Imagem *bandeira = imagem(s);
        const QRect area = noEcra(bandeira);
        QCOMPARE(area.size(), QSizeF(120, 80).toSize() * escala());
        verificarBandeira(img, area.topLeft(), area.size(), bandeira->imagem(), bandeira->objectName());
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

    const QRect area = noEcra(faixa);
    // Sampled where the text never reaches.
    const QRgb cor = img.pixel(noEcra(faixa, QPoint(12, 8)));
    QCOMPARE(cor, certa ? qRgb(0, 128, 0) : qRgb(255, 0, 0));
    const QRgb painel = img.pixel(noEcra(faixa, QPoint(-4, faixa->height() / 2)));
    const int w = faixa->width(), h = faixa->height();
    const struct
    {
        const char *lado;
        QPoint de;
        QPoint passo;
        int esperado;
    } lados[] = {
        {"left", noEcra(faixa, QPoint(12, 8)), {-1, 0}, area.left()},
        {"right", noEcra(faixa, QPoint(w - 12, 8)), {1, 0}, area.right()},
        {"top", noEcra(faixa, QPoint(12, 8)), {0, -1}, area.top()},
        {"bottom", noEcra(faixa, QPoint(12, h - 8)), {0, 1}, area.bottom()},
    };
    for (const auto &lado : lados) {
        const Borda b = atravessar(img, lado.de, lado.passo, cor);
        const QString onde = QLatin1String(lado.lado);
        QVERIFY2(b.cor != painel && b.espessura >= 1 && b.espessura <= std::ceil(escala()),
                 qPrintable(QStringLiteral("%1: no bevel line (%2, %3 px)").arg(onde, hex(b.cor)).arg(b.espessura)));
        const int ultimo = lado.passo.x() ? b.exterior.x() : b.exterior.y();
        QVERIFY2(ultimo == lado.esperado && b.alem == painel,
                 qPrintable(QStringLiteral("%1: bevel ends at %2, the banner's edge at %3; %4 beyond it")
                                .arg(onde).arg(ultimo).arg(lado.esperado).arg(hex(b.alem))));
    }
    // Nowhere along its sides does the banner's colour show outside the bevel.
    for (int x = area.left(); x <= area.right(); ++x)
        for (const int y : {area.top(), area.bottom()})
            QVERIFY2(img.pixel(x, y) != cor, qPrintable(QStringLiteral("rim at %1,%2").arg(x).arg(y)));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (const int x : {area.left(), area.right()})
            QVERIFY2(img.pixel(x, y) != cor, qPrintable(QStringLiteral("rim at %1,%2").arg(x).arg(y)));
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
    QVERIFY(m_janelas.frmP->img2().GetBitmap(celula.data(FlagListModel::CountryRole).toInt(),
                                              picture));
    QRect alvo(QPoint(0, 0), QSize(120, 80));
    alvo.moveCenter(GL->visualRect(celula).center());
    const QRect area = noEcra(GL->viewport(), alvo);
    const QImage esperada = std::abs(escala() - std::round(escala())) < 1e-9
        ? picture
        : picture.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Diferenca melhor{256, 1};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Diferenca d = comparar(img, area.topLeft() + QPoint(dx, dy), esperada);
            if (d.acima < melhor.acima || (d.acima == melhor.acima && d.maior < melhor.maior))
                melhor = d;
        }
    QVERIFY2(melhor.acima <= 0.002 && melhor.maior <= 64,
             qPrintable(QStringLiteral("list flag: %1 % of pixels off, worst by %2")
                            .arg(melhor.acima * 100, 0, 'f', 2).arg(melhor.maior)));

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
