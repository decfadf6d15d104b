// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/countries.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace Catalogue;

namespace {

// A colour word of the descriptions and the pixels it stands for, by hue
// (degrees), saturation and value (0..1).
struct ColourWord
{
    const char *name;
    const char *pattern; // the word in its four forms, as a regular expression
    int kin; // colours of one kin name each other's pixels (dark red and red, gold and yellow)
    std::function<bool(int h, double s, double v)> covers;
};

bool hueIn(int h, int from, int to) { return h >= 0 && (from <= to ? h >= from && h <= to : h >= from || h <= to); }

const ColourWord ColourWords[] = {
    {"vermelho", "vermelh[oa]s?", 0, [](int h, double s, double v) { return hueIn(h, 340, 12) && s >= 0.5 && v >= 0.5; }},
    {"grená", "grená", 0, [](int h, double s, double v) { return hueIn(h, 330, 15) && s >= 0.4 && v >= 0.25 && v < 0.7; }},
    {"laranja", "laranjas?", 1, [](int h, double s, double v) { return hueIn(h, 13, 40) && s >= 0.6 && v >= 0.7; }},
    {"dourado", "dourad[oa]s?", 1, [](int h, double s, double v) { return hueIn(h, 25, 50) && s >= 0.35 && s <= 0.85 && v >= 0.55 && v <= 0.9; }},
    {"amarelo", "amarel[oa]s?", 1, [](int h, double s, double v) { return hueIn(h, 41, 70) && s >= 0.5 && v >= 0.6; }},
    {"verde", "verdes?", 2, [](int h, double s, double v) { return hueIn(h, 71, 175) && s >= 0.3 && v >= 0.2; }},
    {"azul", "azu(l|is)", 3, [](int h, double s, double v) { return hueIn(h, 176, 265) && s >= 0.25 && v >= 0.2; }},
    {"branco", "branc[oa]s?", 4, [](int, double s, double v) { return s <= 0.12 && v >= 0.85; }},
    {"preto", "pret[oa]s?", 5, [](int, double, double v) { return v <= 0.2; }},
};

// A colour named must cover at least this share of the picture: the white
// stars of a small globe still do, a speck of a coat of arms does not.
constexpr double NamedShare = 0.0025;
// A colour that covers this share of the picture must be named.
constexpr double MainShare = 0.15;

bool names(const QString &description, const ColourWord &word)
{
    const QRegularExpression re(QStringLiteral("\\b(%1)\\b").arg(QString::fromUtf8(word.pattern)),
                                QRegularExpression::UseUnicodePropertiesOption
                                    | QRegularExpression::CaseInsensitiveOption);
    return re.match(description).hasMatch();
}

// Words that name a people or a place rather than what the flag shows.
const char *const PlaceWords[] = {"português", "portuguesa", "brasileir", "britânic", "inglês",
                                  "inglesa", "escocês", "francês", "francesa", "american",
                                  "african", "europe", "asiátic", "árabe", "islâmic", "union jack"};

} // namespace

// Each flag's description, for players who cannot see the picture, is held
// against the picture itself.
class TestFlagDescriptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coloursMatchThePicture_data();
    void coloursMatchThePicture();
    void namesNoCountryOrPlace();
};

void TestFlagDescriptions::coloursMatchThePicture_data()
{
    QTest::addColumn<int>("k");
    for (int k = 0; k < CountryCount; ++k)
        QTest::newRow(Paises.at(std::size_t(k)).flagCode) << k;
}

// Every colour a description names is in its picture, and every colour that
// covers a good part of the picture is named.
void TestFlagDescriptions::coloursMatchThePicture()
{
    QFETCH(int, k);
    const QString description = flagDescription(k);
    QVERIFY(!description.isEmpty());
    const QImage picture(QStringLiteral(":/flags/1x/%1.png").arg(QLatin1String(Paises.at(std::size_t(k)).flagCode)));
    QVERIFY(!picture.isNull());

    std::array<int, std::size(ColourWords)> counts{};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            int h = 0, s = 0, v = 0;
            picture.pixelColor(x, y).getHsv(&h, &s, &v);
            for (std::size_t c = 0; c < std::size(ColourWords); ++c)
                counts[c] += ColourWords[c].covers(h, s / 255.0, v / 255.0) ? 1 : 0;
        }
    }
    const double pixels = double(picture.width()) * picture.height();
    QStringList found;
    for (std::size_t c = 0; c < std::size(ColourWords); ++c)
        found << QStringLiteral("%1 %2%").arg(QString::fromUtf8(ColourWords[c].name)).arg(100.0 * counts[c] / pixels, 0, 'f', 1);
    const QString seen = description + QStringLiteral(" | picture: ") + found.join(u", ");

    for (std::size_t c = 0; c < std::size(ColourWords); ++c) {
        const ColourWord &word = ColourWords[c];
        const double share = counts[c] / pixels;
        if (names(description, word))
            QVERIFY2(share >= NamedShare, qPrintable(QStringLiteral("%1 not in the picture: %2").arg(QString::fromUtf8(word.name), seen)));
        bool named = false;
        for (const ColourWord &other : ColourWords)
            named = named || (other.kin == word.kin && names(description, other));
        if (share >= MainShare)
            QVERIFY2(named, qPrintable(QStringLiteral("%1 not named: %2").arg(QString::fromUtf8(word.name), seen)));
    }
}

// A description must not give the answer away: no country's name, people or
// place in it.
void TestFlagDescriptions::namesNoCountryOrPlace()
{
    for (int k = 0; k < CountryCount; ++k) {
        const QString description = flagDescription(k);
        for (int other = 0; other < CountryCount; ++other) {
            const QRegularExpression name(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(countryName(other))),
                                          QRegularExpression::UseUnicodePropertiesOption
                                              | QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(!name.match(description).hasMatch(),
                     qPrintable(QStringLiteral("%1: %2 names %3").arg(countryName(k), description, countryName(other))));
        }
        for (const char *word : PlaceWords)
            QVERIFY2(!description.contains(QString::fromUtf8(word), Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1: %2 says '%3'").arg(countryName(k), description, QString::fromUtf8(word))));
    }
}

QTEST_GUILESS_MAIN(TestFlagDescriptions)
#include "tst_flagdescriptions.moc"
