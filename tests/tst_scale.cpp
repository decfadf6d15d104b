// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as the screen shows them at the scale factor this run was
// started with (QT_SCALE_FACTOR: CTest runs this file once per scale). Every
// check reads the window's backing store, the device pixels the screen gets.

#include "messageboxes.h"
#include "screen.h"
#include "windowbench.h"
#include "ui/style.h"
#include "ui/flaglistmodel.h"
#include "ui/picturebox.h"
#include "ui/flagframe.h"
#include "look/skystyle.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QLabel>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const QRgb Black = Colors::Black.rgb();
const QRgb SkyBlue = Colors::SkyBlue.rgb();
const QRgb Yellow = Colors::Yellow.rgb();

// A desktop whose theme puts icons on dialog buttons, as many do: Fusion
// asked whether buttons carry icons says yes.
class ThemeWithIcons : public QProxyStyle
{
public:
    ThemeWithIcons()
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

class TestScale : public QObject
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
    void showQuestion();
    template<typename T> T *element(const QString &name) const { return m_bench->element<T>(name); }
    // Slots counted from 1, as the widgets are named.
    PictureBox *picture(int s) const { return m_bench->picture(s - 1); }
    FlagFrame *flagFrame(int s) const { return m_bench->frame(s - 1); }

    std::unique_ptr<WindowBench> m_bench;
    TfrmP *m_window = nullptr;
};

void TestScale::initTestCase()
{
    // A run meant for a scale must really draw at it.
    const qreal requested = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(scale(), requested);
    setUpLikeTheProgram();
    QVERIFY(QApplication::style()->inherits("Look::SkyStyle"));
}

void TestScale::init()
{
    m_bench = std::make_unique<WindowBench>();
    m_window = &m_bench->open(50, 12);
    const QImage img = screen(m_window);
    QCOMPARE(img.size(), m_window->size() * scale());
}

void TestScale::cleanup()
{
    m_window = nullptr;
    m_bench.reset();
}

void TestScale::showQuestion()
{
    QTest::mouseClick(element<QToolButton>(QStringLiteral("btJogar")), Qt::LeftButton);
    QVERIFY(element<QWidget>(QStringLiteral("pJogo"))->isVisible());
}

void TestScale::framesOutlinedAtTheirEdge_data()
{
    QTest::addColumn<int>("chosen");
    QTest::newRow("no flag chosen") << 0;
    QTest::newRow("first flag chosen") << 1;
    QTest::newRow("last flag chosen") << 4;
}

// Each frame: a black outline on the outermost pixels it owns, whole on all
// four sides, its colour inside it and none outside.
void TestScale::framesOutlinedAtTheirEdge()
{
    QFETCH(int, chosen);
    showQuestion();
    if (chosen)
        QTest::mouseClick(picture(chosen), Qt::LeftButton);
    const QImage img = screen(m_window);
    const QRgb panel = img.pixel(onScreen(element<QWidget>(QStringLiteral("pJogo")), QPoint(5, 160)));
    for (int s = 1; s <= 4; ++s) {
        checkOutline(img, flagFrame(s), s == chosen ? Yellow : SkyBlue, Black, panel, 4);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestScale::flagsDrawnFromTheirPictures_data()
{
    QTest::addColumn<QString>("countryName");
    // Empty: the four flags the question shows, as dealt.
    QTest::newRow("the question's flags") << QString();
    // Long diagonal rays, which show any stair-stepping.
    QTest::newRow("Marshall Islands") << QStringLiteral("Ilhas Marshall");
    QTest::newRow("Bahamas") << QStringLiteral("Bahamas");
}

// Each flag fills its box on the screen: its own pixels at scales 1 and 2, a
// smooth reduction of its dense-screen picture at fractional scales.
void TestScale::flagsDrawnFromTheirPictures()
{
    QFETCH(QString, countryName);
    showQuestion();
    if (!countryName.isEmpty()) {
        QImage flag;
        QVERIFY(m_bench->img2.GetBitmap(countryIndex(countryName), flag));
        picture(1)->setPicture(flag);
    }
    const QImage img = screen(m_window);
    for (int s = 1; s <= (countryName.isEmpty() ? 4 : 1); ++s) {
        const PictureBox *flag = picture(s);
        const QRect area = onScreen(flag);
        QCOMPARE(area.size(), QSize(120, 80) * scale());
        checkFlag(img, area, flag->picture(), flag->objectName());
    }
}

void TestScale::bannerBevelReachesItsEdge_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right answer, green") << true;
    QTest::newRow("wrong answer, red") << false;
}

// The banner's raised bevel lies on its outermost pixels on all four sides:
// no rim of green or red outside it.
void TestScale::bannerBevelReachesItsEdge()
{
    QFETCH(bool, right);
    showQuestion();
    QVERIFY(m_bench->answer(right) >= 0);

    auto *bannerLabel = element<QLabel>(QStringLiteral("tRespostaF"));
    QImage img;
    bool isShown = false;
    QTimer::singleShot(0, this, [&] {
        isShown = bannerLabel->isVisible();
        img = screen(m_window);
    });
    QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_VERIFY(!img.isNull());
    QVERIFY(isShown);

    // Sampled where the text never reaches.
    const QRgb color = img.pixel(onScreen(bannerLabel, QPoint(6, 6)));
    QCOMPARE(color, right ? qRgb(0, 128, 0) : qRgb(255, 0, 0));
    const QRgb panel = img.pixel(onScreen(element<QWidget>(QStringLiteral("pJogo")), QPoint(5, 160)));
    checkOutline(img, bannerLabel, color, std::nullopt, panel, 6);
}

// OK in a message box is plain text, even where the desktop's theme gives
// dialog buttons icons.
void TestScale::messageBoxOkHasNoIcon()
{
    auto *sky = new Look::SkyStyle;
    sky->setBaseStyle(new ThemeWithIcons);
    QApplication::setStyle(sky);
    const auto restore = qScopeGuard([] { WindowKit::applyStyle(QStringLiteral("Sky")); });

    showQuestion();
    MessageBoxes boxes;
    // OK with no flag chosen: "Tens de escolher uma resposta".
    QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_COMPARE(boxes.texts(), QStringList{QStringLiteral("Tens de escolher uma resposta")});
    QCOMPARE(boxes.seen().constFirst().buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(!boxes.seen().constFirst().buttonIcons);
}

// The list window: its flags drawn as the question's are, and a scroll-bar
// thumb that stands out from its groove (3:1, the least contrast a control
// needs to be seen).
void TestScale::listFlagsAndScrollBarThumb()
{
    TfrmLista *listWindow = &m_bench->listWindow();
    listWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(listWindow));
    auto *GL = findIn<QTableView>(listWindow, QStringLiteral("GL"));
    QVERIFY(GL);

    QImage img = screen(listWindow);
    QCOMPARE(img.size(), listWindow->size() * scale());
    // The top row's flag: centred in its cell, within a pixel.
    const QModelIndex cell = GL->model()->index(0, 0);
    QImage picture;
    QVERIFY(m_bench->img2.GetBitmap(cell.data(FlagListModel::CountryRole).toInt(), picture));
    QRect target(QPoint(0, 0), QSize(120, 80));
    target.moveCenter(GL->visualRect(cell).center());
    checkFlag(img, onScreen(GL->viewport(), target), picture, QStringLiteral("list row 1"), 1);
    if (QTest::currentTestFailed())
        return;

    // With the list scrolled to its middle the thumb sits at the bar's centre;
    // a quarter of the way along lies bare groove.
    QScrollBar *bar = GL->verticalScrollBar();
    QVERIFY(bar->isVisible());
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    img = screen(listWindow);
    const QRgb thumbColour = img.pixel(onScreen(bar, bar->rect().center()));
    const QRgb groove = img.pixel(onScreen(bar, QPoint(bar->width() / 2, bar->height() / 4)));
    QVERIFY2(contrast(thumbColour, groove) >= 3.0,
             qPrintable(QStringLiteral("thumb %1 on groove %2: %3:1")
                            .arg(hex(thumbColour), hex(groove))
                            .arg(contrast(thumbColour, groove), 0, 'f', 2)));
    listWindow->hide();
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
