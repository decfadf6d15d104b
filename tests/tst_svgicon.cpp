// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/svgicon.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QTest>

class TestSvgIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsAsQtsOwnSvgIcons_data();
    void drawsAsQtsOwnSvgIcons();
    void missingFileIsNull();
};

void TestSvgIcon::drawsAsQtsOwnSvgIcons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("window"); // the program icon as the windows carry it
    for (const char *name : {"play", "stop", "exit", "list", "ok", "icon"})
        QTest::newRow(name) << QStringLiteral(":/art/%1.svg").arg(QLatin1String(name)) << false;
    QTest::newRow("window icon") << QStringLiteral(":/art/icon.svg") << true;
}

// Every glyph and the program icon look exactly as Qt's SVG icon engine draws
// them: at the sizes the buttons and the window manager ask for, on plain and
// dense screens, enabled, under the mouse, selected and disabled, whether
// drawn as a pixmap or painted straight into a widget, and a second time from
// what the icon kept. The program icon on the windows, decoded from the PNGs
// rendered at build time, looks the same.
void TestSvgIcon::drawsAsQtsOwnSvgIcons()
{
    QFETCH(QString, path);
    QFETCH(bool, window);

    const QIcon qt(path);
    const QIcon ours = window ? Look::SvgIcon::programIcon() : Look::SvgIcon::icon(path);
    QVERIFY(!ours.isNull());
    const QSize sizes[] = {{16, 16}, {32, 32}, {64, 64}, {128, 128}, {40, 32}, {20, 37}};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};
    for (int round = 0; round < 2; ++round) {
        for (const QSize &size : sizes) {
            QCOMPARE(ours.actualSize(size), qt.actualSize(size));
            for (QIcon::Mode mode : modes) {
                for (qreal ratio : {1.0, 2.0}) {
                    const QPixmap wantPixmap = qt.pixmap(size, ratio, mode);
                    const QPixmap gotPixmap = ours.pixmap(size, ratio, mode);
                    QCOMPARE(gotPixmap.devicePixelRatio(), wantPixmap.devicePixelRatio());
                    QCOMPARE(gotPixmap.toImage(), wantPixmap.toImage());

                    QImage want(size * ratio, QImage::Format_ARGB32_Premultiplied);
                    want.setDevicePixelRatio(ratio);
                    want.fill(Qt::transparent);
                    QImage got = want.copy();
                    {
                        QPainter painter(&want);
                        qt.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
                    }
                    {
                        QPainter painter(&got);
                        ours.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
                    }
                    QCOMPARE(got, want);
                }
            }
        }
    }
}

void TestSvgIcon::missingFileIsNull()
{
    const QIcon icon = Look::SvgIcon::icon(QStringLiteral(":/art/missing.svg"));
    QVERIFY(icon.isNull());
    QVERIFY(icon.pixmap(32, 32).isNull());
    QCOMPARE(icon.actualSize(QSize(32, 32)), QSize());
}

QTEST_MAIN(TestSvgIcon)
#include "tst_svgicon.moc"
