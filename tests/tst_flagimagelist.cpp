// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/flagimagelist.h"
#include "catalogue/countries.h"

#include <QColor>
#include <QImageReader>
#include <QResource>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

using Catalogue::FlagImageList;

namespace {

constexpr int N = Catalogue::CountryCount;

// Pairs of countries whose flags are the same picture once stretched to 3:2:
// Indonesia (3:2) and Monaco (5:4), red over white in the same red. No other
// two flags of the set come close.
const std::set<std::pair<int, int>> SameOnceStretched = {{77, 116}};

// How far a colour channel may stray before two pixels count as different.
constexpr int Tolerance = 24;

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Whether b is a copy of a: fewer than 1 % of the pixels differ by more than
// Tolerance. Stops as soon as the answer is no, which is almost at once.
bool isCopy(const QImage &a, const QImage &b)
{
    const qsizetype allowed = qsizetype(a.width()) * a.height() / 100;
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (channelDistance(pa[x], pb[x]) > Tolerance && ++differing >= allowed)
                return false;
        }
    }
    return true;
}

// Mean absolute difference per colour channel, 0..255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x]))
                + std::abs(qBlue(pa[x]) - qBlue(pb[x]));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

std::vector<QImage> fetchAll(const FlagImageList &list)
{
    std::vector<QImage> pictures(N);
    for (int k = 0; k < N; ++k) {
        if (!list.GetBitmap(k, pictures[k]))
            qFatal("GetBitmap(%d) failed", k);
    }
    return pictures;
}

QColor hex(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

QString where(int k)
{
    return QStringLiteral("%1 %2").arg(k).arg(Catalogue::countryName(k));
}

} // namespace

class TestFlagImageList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countIs197();
    void picturesAreBuiltIn_data();
    void picturesAreBuiltIn();
    void validIndexGivesWholePicture_data();
    void validIndexGivesWholePicture();
    void invalidIndexLeavesPictureUntouched_data();
    void invalidIndexLeavesPictureUntouched();
    void fetchesAreIndependentCopies();
    void everyPictureIsOpaque();
    void noPictureIsACopyOfAnother();
    void characteristicPixels_data();
    void characteristicPixels();
    void densePictureMatchesBasePicture();

private:
    std::vector<QImage> m_base;  // all 197 at ratio 1
    std::vector<QImage> m_dense; // all 197 at ratio 2
};

void TestFlagImageList::initTestCase()
{
    m_base = fetchAll(FlagImageList());
    m_dense = fetchAll(FlagImageList(2.0));
}

void TestFlagImageList::countIs197()
{
    QCOMPARE(FlagImageList().count(), 197);
    QCOMPARE(FlagImageList(2.0).count(), 197);
}

void TestFlagImageList::picturesAreBuiltIn_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QSize>("size");

    QTest::newRow("1x") << 1.0 << ":/flags/1x/" << QSize(120, 80);
    QTest::newRow("2x") << 2.0 << ":/flags/2x/" << QSize(240, 160);
}

// Every flag is its own small PNG in the resources of the static core library,
// which Qt must still register in every program that links it. rcc stores the
// PNGs as they are, so each stays compressed until it is fetched, and the
// artwork itself carries no alpha channel.
void TestFlagImageList::picturesAreBuiltIn()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, folder);
    QFETCH(QSize, size);

    const FlagImageList list(ratio);
    for (int k = 0; k < N; ++k) {
        const QString path = list.path(k);
        QCOMPARE(path, folder + QLatin1String(Catalogue::Paises[std::size_t(k)].flagCode) + ".png");

        const QResource resource(path);
        QVERIFY2(resource.isValid(), qPrintable(path));
        QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), size);
        const QImage picture = reader.read();
        QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
        QVERIFY2(!picture.hasAlphaChannel(), qPrintable(path));
    }
}

void TestFlagImageList::validIndexGivesWholePicture_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");

    QTest::newRow("first") << 0 << 1.0 << 1;
    QTest::newRow("last") << 196 << 1.0 << 1;
    QTest::newRow("first, dense screen") << 0 << 2.0 << 2;
    QTest::newRow("last, dense screen") << 196 << 2.0 << 2;
    // Any ratio above 1 gets the 2x artwork, still 120 × 80 logical pixels.
    QTest::newRow("ratio 1.5") << 100 << 1.5 << 2;
    QTest::newRow("ratio 3") << 100 << 3.0 << 2;
}

// Whatever the caller's picture held before, it becomes exactly one flag.
void TestFlagImageList::validIndexGivesWholePicture()
{
    QFETCH(int, index);
    QFETCH(qreal, ratio);
    QFETCH(int, scale);

    const FlagImageList list(ratio);
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);

    QVERIFY(list.GetBitmap(index, picture));
    QCOMPARE(picture.size(), QSize(120 * scale, 80 * scale));
    QCOMPARE(picture.devicePixelRatio(), qreal(scale));
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(120, 80));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    QCOMPARE(picture, (scale == 1 ? m_base : m_dense)[index]);
}

void TestFlagImageList::invalidIndexLeavesPictureUntouched_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("197") << 197 << 1.0;
    QTest::newRow("-1") << -1 << 1.0;
    QTest::newRow("1000") << 1000 << 1.0;
    QTest::newRow("INT_MIN") << INT_MIN << 1.0;
    QTest::newRow("INT_MAX") << INT_MAX << 1.0;
    QTest::newRow("197, dense screen") << 197 << 2.0;
    QTest::newRow("-1, dense screen") << -1 << 2.0;
}

void TestFlagImageList::invalidIndexLeavesPictureUntouched()
{
    QFETCH(int, index);
    QFETCH(qreal, ratio);

    const FlagImageList list(ratio);
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(Qt::magenta);
    const QImage before = picture;

    QVERIFY(!list.GetBitmap(index, picture));
    QCOMPARE(picture, before);
    QCOMPARE(picture.cacheKey(), before.cacheKey()); // not even detached

    QImage none;
    QVERIFY(!list.GetBitmap(index, none));
    QVERIFY(none.isNull());
}

// Two fetches give the same picture, and painting over one changes neither the
// set nor a later fetch.
void TestFlagImageList::fetchesAreIndependentCopies()
{
    const FlagImageList list;
    QImage first;
    QImage second;
    QVERIFY(list.GetBitmap(85, first));
    QVERIFY(list.GetBitmap(85, second));
    QCOMPARE(first, second);

    first.fill(Qt::black);
    QImage third;
    QVERIFY(list.GetBitmap(85, third));
    QCOMPARE(third, second);
    QCOMPARE(third, m_base[85]);
}

void TestFlagImageList::everyPictureIsOpaque()
{
    for (const auto *set : {&m_base, &m_dense}) {
        for (int k = 0; k < N; ++k) {
            const QImage &picture = (*set)[k];
            QVERIFY2(!picture.hasAlphaChannel(), qPrintable(where(k)));
            for (int y = 0; y < picture.height(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                const bool opaque = std::all_of(line, line + picture.width(),
                                                [](QRgb p) { return qAlpha(p) == 255; });
                QVERIFY2(opaque, qPrintable(where(k)));
            }
        }
    }
}

// A misplaced or doubled cell in the strip shows up as two equal pictures.
void TestFlagImageList::noPictureIsACopyOfAnother()
{
    std::set<std::pair<int, int>> copies;
    for (int i = 0; i < N; ++i) {
        for (int j = i + 1; j < N; ++j) {
            if (isCopy(m_base[i], m_base[j]))
                copies.insert({i, j});
        }
    }
    for (const auto &[i, j] : copies) {
        QVERIFY2(SameOnceStretched.count({i, j}),
                 qPrintable(QStringLiteral("%1 looks like %2").arg(where(i), where(j))));
    }
    // And the listed pairs really are alike, so the list says no more than it must.
    for (const auto &[i, j] : SameOnceStretched)
        QVERIFY2(copies.count({i, j}), qPrintable(QStringLiteral("%1, %2").arg(i).arg(j)));
}

void TestFlagImageList::characteristicPixels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at"); // in the 120 × 80 logical picture
    QTest::addColumn<QColor>("colour");

    const QColor white = hex(0xffffff);
    struct Row
    {
        const char *what;
        int index;
        const char *name;
        QPoint at;
        QColor colour;
    };
    const Row rows[] = {
        {"Afeganistão black hoist", 0, "Afeganistão", {5, 5}, hex(0x000000)},
        {"Afeganistão green fly", 0, "Afeganistão", {115, 5}, hex(0x007a36)},
        {"Japão corner", 85, "Japão", {2, 2}, white},
        {"Japão far corner", 85, "Japão", {117, 77}, white},
        {"Japão disc", 85, "Japão", {60, 40}, hex(0xbc002d)},
        {"Portugal hoist", 141, "Portugal", {5, 40}, hex(0x006600)},
        {"Portugal fly", 141, "Portugal", {115, 40}, hex(0xff0000)},
        {"Brasil corner", 27, "Brasil", {2, 2}, hex(0x009b3a)},
        {"Brasil far corner", 27, "Brasil", {117, 77}, hex(0x009b3a)},
        {"Brasil rhombus", 27, "Brasil", {30, 40}, hex(0xfedf00)},
        // Drawn as a square centred on white, not stretched.
        {"Suíça hoist margin", 171, "Suíça", {5, 40}, white},
        {"Suíça fly margin", 171, "Suíça", {115, 40}, white},
        {"Suíça square", 171, "Suíça", {30, 12}, hex(0xd52b1e)},
        {"Suíça square edge", 171, "Suíça", {22, 40}, hex(0xd52b1e)},
        {"Suíça cross", 171, "Suíça", {60, 40}, white},
        {"Indonésia top", 77, "Indonésia", {60, 15}, hex(0xce1126)},
        {"Indonésia bottom", 77, "Indonésia", {60, 65}, white},
        {"Mónaco top", 116, "Mónaco", {60, 15}, hex(0xce1126)},
        {"Mónaco bottom", 116, "Mónaco", {60, 65}, white},
        {"Polónia top", 140, "Polónia", {60, 15}, white},
        {"Polónia bottom", 140, "Polónia", {60, 65}, hex(0xdc143c)},
        // Chad and Romania differ only in their blue.
        {"Chade blue", 178, "Chade", {15, 40}, hex(0x002664)},
        {"Roménia blue", 147, "Roménia", {15, 40}, hex(0x002b7f)},
        // Mirror images of each other.
        {"Irlanda hoist", 80, "Irlanda", {15, 40}, hex(0x169b62)},
        {"Irlanda fly", 80, "Irlanda", {105, 40}, hex(0xff883e)},
        {"Costa do Marfim hoist", 45, "Costa do Marfim", {15, 40}, hex(0xf77f00)},
        {"Costa do Marfim fly", 45, "Costa do Marfim", {105, 40}, hex(0x009e60)},
        {"Guiné hoist", 69, "Guiné", {15, 40}, hex(0xce1126)},
        {"Guiné fly", 69, "Guiné", {105, 40}, hex(0x009460)},
        {"Mali hoist", 107, "Mali", {15, 40}, hex(0x14b53a)},
        {"Mali fly", 107, "Mali", {105, 40}, hex(0xce1126)},
        // Same layout, different blue, different red.
        {"Países Baixos bottom", 137, "Países Baixos", {60, 70}, hex(0x21468b)},
        {"Luxemburgo bottom", 101, "Luxemburgo", {60, 70}, hex(0x00a1de)},
        {"Austria top", 12, "Austria", {60, 10}, hex(0xed2939)},
        {"Letónia top", 95, "Letónia", {60, 10}, hex(0x9e3039)},
        {"Itália hoist", 83, "Itália", {15, 40}, hex(0x009246)},
        {"México hoist", 113, "México", {15, 40}, hex(0x006847)},
        // Look-alike names.
        {"Congo green corner", 41, "Congo", {5, 5}, hex(0x009543)},
        {"Congo red corner", 41, "Congo", {115, 75}, hex(0xdc241f)},
        {"RD Congo blue corner", 143, "República Democrática do Congo", {115, 75},
         hex(0x007fff)},
        {"Sudão red fly", 167, "Sudão", {115, 10}, hex(0xd21034)},
        {"Sudão green hoist", 167, "Sudão", {5, 40}, hex(0x007229)},
        {"Sudão do Sul black fly", 168, "Sudão do Sul", {115, 10}, hex(0x000000)},
        {"Sudão do Sul blue hoist", 168, "Sudão do Sul", {5, 40}, hex(0x0f47af)},
        {"Dominica green", 50, "Dominica", {5, 5}, hex(0x006b3f)},
        {"República Dominicana blue", 145, "República Dominicana", {5, 5}, hex(0x002d62)},
        {"Níger disc", 124, "Níger", {60, 40}, hex(0xe05206)},
        // Stretched to fill the cell, not letterboxed.
        {"Reino Unido top edge", 148, "Reino Unido", {40, 2}, hex(0x012169)},
        {"Reino Unido cross", 148, "Reino Unido", {60, 40}, hex(0xc8102e)},
        {"Vaticano hoist edge", 191, "Vaticano", {2, 40}, hex(0xffe000)},
        {"Vaticano fly", 191, "Vaticano", {117, 77}, white},
        // The pennant's transparent surround flattened on white.
        {"Nepal beside the pennant", 122, "Nepal", {110, 5}, white},
        {"Nepal pennant", 122, "Nepal", {20, 70}, hex(0xdc143c)},
        // Drawn after their countries changed them: Kyrgyzstan's sun with
        // straight rays (2023), reaching further out than the old wavy ones,
        // round a thinner tunduk; Syria's green, white and black with three
        // red stars (2025); Honduras' turquoise (2022).
        {"Quirguistão field", 89, "Quirguistão", {5, 5}, hex(0xff0000)},
        {"Quirguistão ray tip", 89, "Quirguistão", {79, 34}, hex(0xffff00)},
        {"Quirguistão inside the tunduk", 89, "Quirguistão", {60, 27}, hex(0xff0000)},
        {"Síria green top", 174, "Síria", {60, 10}, hex(0x007a3d)},
        {"Síria hoist star", 174, "Síria", {26, 41}, hex(0xce1126)},
        {"Síria middle star", 174, "Síria", {60, 40}, hex(0xce1126)},
        {"Síria black bottom", 174, "Síria", {60, 70}, hex(0x000000)},
        {"Honduras top", 74, "Honduras", {60, 10}, hex(0x18c3df)},
        {"Honduras white", 74, "Honduras", {10, 40}, white},
        {"Honduras middle star", 74, "Honduras", {60, 40}, hex(0x18c3df)},
        {"Zimbábue green", 196, "Zimbábue", {110, 3}, hex(0x319208)},
        {"Zimbábue black", 196, "Zimbábue", {110, 40}, hex(0x000000)},
    };
    for (const Row &row : rows)
        QTest::newRow(row.what) << row.index << QString::fromUtf8(row.name) << row.at << row.colour;
}

// Pins the index → flag mapping where look-alike flags or names are easy to
// swap, in both the 1x and the 2x artwork.
void TestFlagImageList::characteristicPixels()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    QCOMPARE(Catalogue::countryName(index), name);
    const QRgb want = colour.rgb();
    const QRgb base = m_base[index].pixel(at);
    const QRgb dense = m_dense[index].pixel(at * 2);
    QVERIFY2(channelDistance(base, want) <= 12,
             qPrintable(QStringLiteral("1x: %1").arg(QColor(base).name())));
    QVERIFY2(channelDistance(dense, want) <= 12,
             qPrintable(QStringLiteral("2x: %1").arg(QColor(dense).name())));
}

// The 2x artwork is drawn separately from the SVGs; scaled down, each picture
// must still be the same flag as its 1x picture (a swap of even the closest
// pair, Egypt and Yemen, gives 2.5; the drawings differ by at most 1.2).
void TestFlagImageList::densePictureMatchesBasePicture()
{
    for (int k = 0; k < N; ++k) {
        const QImage reduced = m_dense[k].scaled(120, 80, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
        const double difference = meanDifference(reduced, m_base[k]);
        QVERIFY2(difference < 2.0,
                 qPrintable(QStringLiteral("%1: %2").arg(where(k)).arg(difference)));
    }
}

QTEST_GUILESS_MAIN(TestFlagImageList)
#include "tst_flagimagelist.moc"
