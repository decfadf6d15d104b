// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The glyphs and the program icon where there is no SVG renderer (the Windows
// build): every size a display scale from 100 % to 200 % asks for is the PNG
// the build rendered for it, pixel for pixel; any other size is drawn from a
// larger PNG; a drawing that is not there is null.

#include "look/svgicon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

class TestPngDrawings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizesOfEveryScaleAreTheRenderedPngs_data();
    void sizesOfEveryScaleAreTheRenderedPngs();
    void otherSizesComeFromALargerPng();
    void missingDrawingIsNull();
};

void TestPngDrawings::sizesOfEveryScaleAreTheRenderedPngs_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<int>("side"); // at 100 %
    for (const char *glyph : {"play", "stop", "exit", "list", "ok"})
        QTest::newRow(glyph) << QString::fromLatin1(glyph) << 32;
    QTest::newRow("small window icon") << QStringLiteral("icon") << 16;
    QTest::newRow("large window icon") << QStringLiteral("icon") << 32;
}

void TestPngDrawings::sizesOfEveryScaleAreTheRenderedPngs()
{
    QFETCH(QString, drawing);
    QFETCH(int, side);

    const QString svg = QStringLiteral(":/art/%1.svg").arg(drawing);
    const QIcon icon = drawing == QLatin1String("icon") ? Look::SvgIcon::programIcon()
                                                        : Look::SvgIcon::icon(svg);
    QVERIFY(!icon.isNull());
    for (qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        const int pixels = qRound(side * scale);
        const QString png = QStringLiteral(":/art/%1-%2.png").arg(drawing).arg(pixels);
        QImage want(png);
        QVERIFY2(!want.isNull(), qPrintable(png));
        want.convertTo(QImage::Format_ARGB32_Premultiplied);

        const QPixmap got = icon.pixmap(QSize(side, side), scale);
        QCOMPARE(got.size(), QSize(pixels, pixels));
        QImage gotImage = got.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        gotImage.setDevicePixelRatio(1);
        QCOMPARE(gotImage, want);

        // Painted into a widget's pixels, as a button paints it.
        QImage painted(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(scale);
        painted.fill(Qt::transparent);
        {
            QPainter painter(&painted);
            icon.paint(&painter, QRect(0, 0, side, side));
        }
        painted.setDevicePixelRatio(1);
        QCOMPARE(painted, want);
    }
}

// A size no PNG was rendered for: the drawing whole, at that size, scaled
// down smoothly from the next larger PNG; the disabled look differs.
void TestPngDrawings::otherSizesComeFromALargerPng()
{
    const QIcon icon = Look::SvgIcon::icon(QStringLiteral(":/art/ok.svg"));
    const QImage larger = QImage(QStringLiteral(":/art/ok-40.png"))
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage want = larger.scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(icon.actualSize(QSize(36, 36)), QSize(36, 36));
    QCOMPARE(icon.actualSize(QSize(40, 32)), QSize(32, 32));
    QCOMPARE(icon.pixmap(QSize(36, 36)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             want);
    const QPixmap huge = icon.pixmap(QSize(100, 100));
    QCOMPARE(huge.size(), QSize(100, 100));
    QVERIFY(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage()
            != icon.pixmap(QSize(32, 32)).toImage());
}

void TestPngDrawings::missingDrawingIsNull()
{
    const QIcon icon = Look::SvgIcon::icon(QStringLiteral(":/art/missing.svg"));
    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(32, 32).isNull());
    QCOMPARE(icon.actualSize(QSize(32, 32)), QSize());
}

QTEST_MAIN(TestPngDrawings)
#include "tst_pngdrawings.moc"
