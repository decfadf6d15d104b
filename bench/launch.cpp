// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One launch of the start-up benchmark, in a process of its own: the game or
// bare Qt windows, each step reported once its widget has painted.

#include "launch.h"

#include "app/application.h"
#include "app/desktop.h"
#include "app/program.h"
#include "ui/texts.h"
#include "ui/uLista.h"
#include "ui/ubandeira.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One launch's steps, each run once the widget it waits for has painted: the
// step's action, then a wait for the next paint of its widget, then report.
class Run : public QObject
{
public:
    struct Stage
    {
        const char *name;
        std::function<QWidget *()> action; // does the step, returns the widget to watch
    };

    Run(std::vector<Stage> stages, std::function<void(const char *)> report)
        : m_stages(std::move(stages))
        , m_report(std::move(report))
    {
    }

    void startUp() { next(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == m_watched) {
            m_watched->removeEventFilter(this);
            m_watched = nullptr;
            // Reported once the paint has finished and reached the screen.
            QMetaObject::invokeMethod(this, [this] {
                m_report(m_stages[m_current].name);
                ++m_current;
                next();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void next()
    {
        if (m_current == m_stages.size()) {
            QCoreApplication::quit();
            return;
        }
        m_watched = m_stages[m_current].action();
        m_watched->installEventFilter(this);
    }

    std::vector<Stage> m_stages;
    std::function<void(const char *)> m_report;
    std::size_t m_current = 0;
    QWidget *m_watched = nullptr;
};

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void reportPaint(const char *)
{
    std::puts("painted");
    std::fflush(stdout);
}

void reportMemory(const char *stage)
{
    std::printf("rss %s %ld\n", stage, residentKb());
    std::fflush(stdout);
}

// The game's steps, as the player takes them: the title screen; for memory
// also Jogar, up to the first question's pictures; Lista, which makes the list
// window on its first opening and runs it modal; the list scrolled to its end.
std::vector<Run::Stage> gameStages(Program &program, bool memory)
{
    TfrmP &main = program.frmP();
    std::vector<Run::Stage> stages{{"title", [&program, &main]() -> QWidget * {
        program.show();
        return &main;
    }}};
    if (!memory)
        return stages;
    const auto grid = [&program] {
        return program.frmP().frmLista().findChild<QTableView *>(QStringLiteral("GL"));
    };
    stages.push_back({"question", [&main]() -> QWidget * {
        main.btJogarClick();
        return main.findChild<QWidget *>(QStringLiteral("Image1"));
    }});
    stages.push_back({"list-open", [&main, grid]() -> QWidget * {
        // Once this step has returned: the dialog's own loop runs the next.
        QMetaObject::invokeMethod(&main, &TfrmP::btCheckClick, Qt::QueuedConnection);
        return grid()->viewport();
    }});
    stages.push_back({"list", [grid]() -> QWidget * {
        grid()->scrollToBottom();
        return grid()->viewport();
    }});
    return stages;
}

// Makes a bare window the given size, with one line of text unless it is empty.
void makeBare(QWidget &window, int width, int height, const QString &text)
{
    window.setFixedSize(width, height);
    if (!text.isEmpty())
        new QLabel(text, &window);
}

// The bare window's steps, the main window's size: shown; for memory (the
// floor) also painted again, as the question paints the game's; a dialog the
// list window's size opened modal from it; that dialog painted again.
std::vector<Run::Stage> bareStages(QWidget &main, bool memory)
{
    std::vector<Run::Stage> stages{{"title", [&main]() -> QWidget * {
        main.show();
        return &main;
    }}};
    if (!memory)
        return stages;
    stages.push_back({"question", [&main]() -> QWidget * {
        main.update();
        return &main;
    }});
    stages.push_back({"list-open", [&main]() -> QWidget * {
        auto *list = new QDialog(&main);
        makeBare(*list, TfrmLista::Width, TfrmLista::Height, Texts::ListTitle);
        QMetaObject::invokeMethod(list, [list] { list->exec(); }, Qt::QueuedConnection);
        return list;
    }});
    stages.push_back({"list", [&main]() -> QWidget * {
        auto *list = main.findChild<QDialog *>();
        list->update();
        return list;
    }});
    return stages;
}

} // namespace

int oneLaunch(int argc, char *argv[], Kind kind)
{
    const bool game = kind == Kind::Game || kind == Kind::MemoryGame;
    const bool memory = kind == Kind::MemoryFloor || kind == Kind::MemoryGame;

    // The game starts as main() starts it; the baselines are plain Qt.
    QApplication::setOrganizationName(QStringLiteral("Quorbel"));
    QApplication::setApplicationName(Texts::ApplicationTitle);
    std::unique_ptr<QApplication> app = game ? std::make_unique<Application>(argc, argv)
                                             : std::make_unique<QApplication>(argc, argv);
    if (game)
        integrateWithDesktop();

    std::unique_ptr<Program> program;
    std::unique_ptr<QWidget> bare;
    std::vector<Run::Stage> stages;
    if (game) {
        program = std::make_unique<Program>();
        stages = gameStages(*program, memory);
    } else {
        bare = std::make_unique<QWidget>();
        makeBare(*bare, TfrmP::Width, TfrmP::Height,
                 kind == Kind::Bare ? QString() : Texts::ApplicationTitle);
        stages = bareStages(*bare, memory);
    }

    Run runner(std::move(stages), memory ? reportMemory : reportPaint);
    runner.startUp();
    app->exec();
    return 0;
}
