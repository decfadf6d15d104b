// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the widget suites share: the look set up as the program sets it, the
// colours the game is known by, the main window opened on the real totals
// store in a temporary folder, and the player's eyes and hands on it:
// widgets found by name, clicks, and the asked country's flag found among
// the four by its pixels.

#include "testfolder.h"
#include "catalogue/flagimagelist.h"
#include "score/totalsstore.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

#ifdef Q_OS_WIN
#include "registrytest.h"
#endif

class QTableView;
class FlagFrame;
class PictureBox;
class TfrmLista;
class TfrmP;

// The frame and banner colours of the main window.
namespace Colors {
inline const QColor SkyBlue(166, 202, 240); // a frame not chosen
inline const QColor Yellow(255, 255, 0);    // the frame of the flag chosen
inline const QColor Green(0, 128, 0);       // the banner of a right answer
inline const QColor Red(255, 0, 0);         // the banner of a wrong answer
inline const QColor Black(0, 0, 0);         // the frames' outline
} // namespace Colors

// Once per run, before the first window: the fonts, the application's font,
// the style and what screen readers are taught, as the program sets them at
// start-up.
void setUpLikeTheProgram();

// The widget called name in window, or the suite stops with its name.
QWidget *findWidget(const QWidget *window, const QString &name);

template<typename T = QWidget>
T *findIn(const QWidget *window, const QString &name)
{
    auto *w = qobject_cast<T *>(findWidget(window, name));
    if (!w)
        qFatal("%s is not of the type the test expects", qPrintable(name));
    return w;
}

// A left click in the middle of w.
void click(QWidget *w);

// The country the windows show by this name, or -1.
int countryIndex(const QString &name);

// A slot of the four that is not slot.
inline int wrongSlot(int slot)
{
    return (slot + 1) % 4;
}

// Every flag cell of the list in view shows its row's country's flag, pixel
// for pixel, centred. Returns how many cells it checked, or -1 at the first
// cell that shows another picture.
int flagsShownInList(const QTableView *grid, const Catalogue::FlagImageList &img2);

// While it lives, every save of the totals fails as when the store cannot be
// written: on Linux a folder stands where the store's file should be, on
// Windows another copy of the game holds the store's lock past the player's
// wait.
class RefusedSaves
{
public:
    explicit RefusedSaves(const TestFolder &folder);
    ~RefusedSaves();
    RefusedSaves(const RefusedSaves &) = delete;
    RefusedSaves &operator=(const RefusedSaves &) = delete;

private:
#ifdef Q_OS_WIN
    RegistryTest::HeldLock m_otherCopy;
#else
    QString m_filePath;
#endif
};

// The main window as the program makes it, on the real store in a temporary
// config folder (on Windows, in the test's own registry), with the picture
// set at this run's scale. The window goes before the store and the folder.
class WindowBench
{
public:
    WindowBench();
    ~WindowBench();
    WindowBench(const WindowBench &) = delete;
    WindowBench &operator=(const WindowBench &) = delete;

    TestFolder folder; // first: it points the store at itself
    Score::TotalsStore store;
    Catalogue::FlagImageList img2;

    // Opens the main window, shown and exposed: each deck dealt from the next
    // seed, firstSeed first; the right/wrong banner up for pauseMs.
    TfrmP &open(int pauseMs = 0, unsigned firstSeed = 1);
    TfrmP &window() const { return *m_window; }
    // Ends the window now, before the store it saves to.
    void close();

    // The store as an earlier run left it, holding these two totals: as
    // numbers the way the store keeps them, or anything else as text.
    void storeTotals(const QByteArray &answers, const QByteArray &rightAnswers);
    // The two totals the store holds, as text: answers, then right answers.
    QPair<QString, QString> storedTotals() const;

    // The list window Lista opens: made on first call and owned by the main
    // window, as the program does.
    TfrmLista &listWindow();

    template<typename T = QWidget>
    T *element(const QString &name) const
    {
        return findIn<T>(m_window.get(), name);
    }
    PictureBox *picture(int slot) const; // slots 0 to 3, left to right
    FlagFrame *frame(int slot) const;
    QColor frameColor(int slot) const;
    // Status bar panel i: 0 credits, 1 this run's count, 2 every run's.
    QString panel(int i) const;

    // Looks at the window as it is painted for the flag of the country lbPais
    // names: its slot, or -1 unless it shows exactly once.
    int askedSlot() const;
    // Clicks, where the window shows it, the asked country's flag or (when
    // right is false) another. Returns the slot clicked, or -1 when the asked
    // flag is not on screen exactly once and nothing was clicked.
    int answer(bool right);

private:
    unsigned m_seed = 0;
    std::unique_ptr<TfrmP> m_window;
};
