// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowbench.h"

#include "screen.h"
#include "catalogue/countries.h"
#include "ui/accessibility.h"
#include "ui/flagframe.h"
#include "ui/flaglistmodel.h"
#include "look/fonts.h"
#include "ui/picturebox.h"
#include "ui/style.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <random>

void setUpLikeTheProgram()
{
    // The steps run in the order the program takes them at start-up, with the fonts loaded before
    // the application font is taken from them.
    Look::loadFonts();
    QApplication::setFont(Look::tahoma(11));
    WindowKit::applyStyle(QStringLiteral("Sky"));
    WindowKit::installAccessibility();
}

QWidget *findWidget(const QWidget *window, const QString &name)
{
    // A null window is treated like a window with no such child, so callers always get a widget
    // back or the run ends; findChild searches all descendants and returns the first with that
    // object name.
    auto *w = window ? window->findChild<QWidget *>(name) : nullptr;
    // qFatal ends the whole run; QVERIFY here would only leave this helper and hand the caller a
    // null.
    if (!w)
        qFatal("no widget is called %s", qPrintable(name));
    return w;
}

void click(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

int countryIndex(const QString &name)
{
    // A linear search over every country that returns the first exact match; text naming no
    // country, such as an empty label, gives -1.
    for (int k = 0; k < Catalogue::CountryCount; ++k) {
        if (Catalogue::countryName(k) == name)
            return k;
    }
    return -1;
}

int flagsShownInList(const QTableView *grid, const Catalogue::FlagImageList &img2)
{
    // The grab and each expected flag are both turned into RGB32, so the comparison below is pixel
    // for pixel and not thrown off by differing formats.
    const QImage shot = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QAbstractItemModel *model = grid->model();
    int checked = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        QRect flag(QPoint(0, 0), QSize(Catalogue::FlagImageList::Width, Catalogue::FlagImageList::Height));
        // Centred on the cell: a cell at x 0 to 121 and y 82 to 163 has centre (60, 122), and the
        // flag rectangle sits around that point.
        flag.moveCenter(grid->visualRect(model->index(r, 0)).center());
        // Rows scrolled away or only partly visible are skipped and not counted, so a result of 0
        // means no flag cell was wholly in view.
        if (!shot.rect().contains(flag))
            continue;
        const int k = model->index(r, 0).data(FlagListModel::CountryRole).toInt();
        QImage want;
        if (!img2.GetBitmap(k, want))
            return -1;
        // A single differing pixel fails the whole check.
        if (shot.copy(flag) != want.convertToFormat(QImage::Format_RGB32)) {
            qWarning("row %d does not show flag %d", r, k);
            return -1;
        }
        ++checked;
    }
    return checked;
}

WindowBench::WindowBench()
    : img2(qApp->devicePixelRatio())
{
    // QVERIFY in a constructor only records the failure and leaves the body; the bench is still
    // built.
    QVERIFY(folder.isValid());
#ifdef Q_OS_WIN
    RegistryTest::removeStore(); // each bench starts with no store, as in a new folder
#endif
}

WindowBench::~WindowBench()
{
    // Ending the window in the body, before any member is destroyed, lets its last save reach a
    // store and folder that still exist.
    close();
}

TfrmP &WindowBench::open(int pauseMs, unsigned firstSeed)
{
    close();
    m_seed = firstSeed;
    // The generator post-increments m_seed, so open(0, 5) deals decks from seeds 5, 6, 7 and so
    // on; the lambda holds this, so the window must not outlive the bench.
    m_window = std::make_unique<TfrmP>(store, img2, [this] { return std::mt19937(m_seed++); }, pauseMs);
    m_window->show();
    // A window that is not exposed only draws a warning and is returned all the same.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the main window was not exposed");
    return *m_window;
}

void WindowBench::close()
{
    m_window.reset();
}

#ifdef Q_OS_WIN

namespace {

std::optional<RegistryTest::Value> asStored(const QByteArray &total)
{
    bool isNumber = false;
    // "42" is stored as the number 42; a negative value, one too large for a uint, or any
    // non-digit text is stored as text.
    const uint number = total.toUInt(&isNumber);
    if (isNumber)
        return RegistryTest::dword(number);
    return RegistryTest::text(reinterpret_cast<const wchar_t *>(QString::fromUtf8(total).utf16()));
}

QString asText(const std::optional<RegistryTest::Value> &value)
{
    if (!value)
        return {};
    // Only a REG_DWORD of exactly four bytes reads as a number; a missing value reads as an empty
    // string.
    if (value->type == REG_DWORD && value->data.size() == sizeof(DWORD))
        return QString::number(*reinterpret_cast<const DWORD *>(value->data.constData()));
    return QStringLiteral("(not a number)");
}

} // namespace

void WindowBench::storeTotals(const QByteArray &answers, const QByteArray &rightAnswers)
{
    QVERIFY(RegistryTest::write(L"TotalRespostas", asStored(answers)));
    QVERIFY(RegistryTest::write(L"TotalRespostasCertas", asStored(rightAnswers)));
}

QPair<QString, QString> WindowBench::storedTotals() const
{
    return {asText(RegistryTest::read(L"TotalRespostas")),
            asText(RegistryTest::read(L"TotalRespostasCertas"))};
}

// The folder is not used here; saves are refused by m_otherCopy, which is built with the object
// and ended with it.
RefusedSaves::RefusedSaves(const TestFolder &) {}
RefusedSaves::~RefusedSaves() = default;

#else

void WindowBench::storeTotals(const QByteArray &answers, const QByteArray &rightAnswers)
{
    folder.storeTotals(answers, rightAnswers);
}

QPair<QString, QString> WindowBench::storedTotals() const
{
    return folder.totals();
}

RefusedSaves::RefusedSaves(const TestFolder &folder)
    : m_filePath(folder.filePath())
{
    // The file is removed first because mkpath cannot make a directory where a file stands.
    QFile::remove(m_filePath);
    QVERIFY(QDir().mkpath(m_filePath));
}

RefusedSaves::~RefusedSaves()
{
    QDir(m_filePath).removeRecursively();
}

#endif

TfrmLista &WindowBench::listWindow()
{
    // Dereferences m_window, so open must have been called first.
    return m_window->frmLista();
}

PictureBox *WindowBench::picture(int slot) const
{
    // Slots count from 0 but the names from 1: slot 0 is Image1.
    return element<PictureBox>(QStringLiteral("Image%1").arg(slot + 1));
}

FlagFrame *WindowBench::frame(int slot) const
{
    return element<FlagFrame>(QStringLiteral("Shape%1").arg(slot + 1));
}

QColor WindowBench::frameColor(int slot) const
{
    return frame(slot)->color();
}

QString WindowBench::panel(int i) const
{
    return element<QLabel>(QStringLiteral("SB%1").arg(i))->text();
}

int WindowBench::askedSlot() const
{
    const int k = countryIndex(element<QLabel>(QStringLiteral("lbPais"))->text());
    QImage sought;
    if (!img2.GetBitmap(k, sought))
        return -1;
    // One capture of the whole window is searched at each picture's place on screen.
    const QImage shown = screen(m_window.get());
    int found = -1;
    for (int s = 0; s < 4; ++s) {
        if (!shows(shown, onScreen(picture(s)), sought))
            continue;
        // A second match ends the search at once: a flag found in both slot 1 and slot 3 gives -1.
        if (found >= 0)
            return -1;
        found = s;
    }
    return found;
}

int WindowBench::answer(bool right)
{
    const int asked = askedSlot();
    if (asked < 0)
        return -1;
    const int slot = right ? asked : wrongSlot(asked);
    const PictureBox *flag = picture(slot);
    const QPoint middle = flag->mapTo(m_window.get(), flag->rect().center());
    // The click goes to the window handle at the flag's centre in window coordinates, so whatever
    // widget is painted on top at that point receives it.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, middle);
    return slot;
}
