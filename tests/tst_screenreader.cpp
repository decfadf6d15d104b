// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messageboxes.h"
#include "windowbench.h"
#include "catalogue/countries.h"
#include "ui/picturebox.h"
#include "ui/flagframe.h"
#include "ui/texts.h"
#include "ui/ubandeira.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

using Colors::Yellow;

// Every object a screen reader can reach from iface, iface included.
void walk(QAccessibleInterface *iface, const std::function<void(QAccessibleInterface *)> &visit)
{
    visit(iface);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *childWidget = iface->child(i);
        QVERIFY(childWidget);
        QCOMPARE(iface->indexOfChild(childWidget), i);
        QCOMPARE(childWidget->parent(), iface);
        walk(childWidget, visit);
    }
}

// The objects with role role that a screen reader can reach from iface.
QList<QAccessibleInterface *> withRole(QAccessibleInterface *iface, QAccessible::Role role)
{
    QList<QAccessibleInterface *> found;
    walk(iface, [&](QAccessibleInterface *i) {
        if (i->role() == role)
            found.append(i);
    });
    return found;
}

// What a screen reader reads of iface's children, in order.
QStringList childNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int c = 0; c < iface->childCount(); ++c)
        names << iface->child(c)->text(QAccessible::Name);
    return names;
}

// The accessibility events sent while it lives.
QList<std::pair<QObject *, QAccessible::Event>> events;

// As when a screen reader is listening: only then does Qt send the events.
void enableBridge(bool active)
{
    if (QPlatformAccessibility *bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->setActive(active);
}

void recordEvent(QAccessibleEvent *ev)
{
    events.append({ev->object(), ev->type()});
}

} // namespace

// What a screen reader finds in the main window and what it can do there,
// asked in process through the same interfaces the desktop's bridge uses.
class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowIsAWindow();
    void flagsAreCheckBoxesNamedByPlace();
    void pressingAFlagChoosesIt();
    void framesAreLeftOut();
    void countsAreInTheStatusBar();
    void buttonsAreInTheToolBar();
    void nothingGivesTheAnswerAway();
    void bannerIsReadOut();
    void endOfGameSaysTheScore();
    void pressDuringThePauseDoesNothing();

private:
    void open(int pauseMs = 0);
    QAccessibleInterface *choice(int s) const;
    // From now on events are sent as to a screen reader, and noted.
    void listenToEvents()
    {
        enableBridge(true);
        QAccessible::installUpdateHandler(&recordEvent);
    }
    template<typename T> T *element(const QString &name) const { return m_bench->element<T>(name); }

    std::unique_ptr<WindowBench> m_bench;
    TfrmP *m_window = nullptr;
};

void TestScreenReader::initTestCase()
{
    setUpLikeTheProgram();
}

void TestScreenReader::init()
{
    m_bench = std::make_unique<WindowBench>();
}

void TestScreenReader::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    enableBridge(false);
    events.clear();
    m_window = nullptr;
    m_bench.reset();
}

void TestScreenReader::open(int pauseMs)
{
    m_window = &m_bench->open(pauseMs, 3);
    // The focus, which screen readers follow, is only had in the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTest::mouseClick(element<QToolButton>(QStringLiteral("btJogar")), Qt::LeftButton);
}

QAccessibleInterface *TestScreenReader::choice(int s) const
{
    return QAccessible::queryAccessibleInterface(m_bench->picture(s));
}

void TestScreenReader::mainWindowIsAWindow()
{
    open();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quorbel Bandeiras"));
}

// Each flag is named by its place and reads what it shows, then the question;
// it is a check box, since screen readers say whether a check box is checked.
void TestScreenReader::flagsAreCheckBoxesNamedByPlace()
{
    open();
    const Quiz::Question question = m_window->game().deck().question(0);
    for (int s = 0; s < 4; ++s) {
        QAccessibleInterface *iface = choice(s);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Bandeira %1").arg(s + 1));
        QCOMPARE(iface->text(QAccessible::Description),
                 Catalogue::flagDescription(question.options[std::size_t(s)])
                     + QStringLiteral(". Pergunta 1 de 20. Qual é a bandeira de: ") + question.countryName);
        QVERIFY(iface->state().focusable);
        QCOMPARE(iface->state().focused, s == 0);
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }
}

// The press action is a click: counted at once, the frame yellow, and the
// option checked; pressing another moves the choice.
void TestScreenReader::pressingAFlagChoosesIt()
{
    open();
    listenToEvents();
    for (int chosen : {2, 0}) {
        choice(chosen)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(choice(s)->state().checked, s == chosen);
            QCOMPARE(m_bench->frameColor(s) == Yellow, s == chosen);
        }
        QVERIFY(events.contains(std::pair<QObject *, QAccessible::Event>(
            m_bench->picture(chosen), QAccessible::StateChanged)));
    }
    QCOMPARE(m_window->game().counters().RespostasSessao(), 2);

    // The next question starts with nothing chosen.
    QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    for (int s = 0; s < 4; ++s)
        QVERIFY(!choice(s)->state().checked);
}

void TestScreenReader::framesAreLeftOut()
{
    open();
    int options = 0;
    walk(QAccessible::queryAccessibleInterface(m_window), [&](QAccessibleInterface *i) {
        QVERIFY2(!qobject_cast<FlagFrame *>(i->object()), qPrintable(i->object()->objectName()));
        options += qobject_cast<PictureBox *>(i->object()) ? 1 : 0;
    });
    QCOMPARE(options, 4);
}

// The counts live in a status bar, where a screen reader's "read the status
// bar" command finds them, and it reads what the panels show.
void TestScreenReader::countsAreInTheStatusBar()
{
    open();
    choice(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    const auto bars = withRole(QAccessible::queryAccessibleInterface(m_window),
                                 QAccessible::StatusBar);
    QCOMPARE(bars.size(), 1);
    const Score::Counters &counters = m_window->game().counters();
    QCOMPARE(childNames(bars.first()),
             (QStringList{Texts::Credits, counters.runText(), counters.totalText()}));
    QCOMPARE(counters.runText(), QStringLiteral("Jogo: %1 / 1").arg(counters.CertasSessao()));
}

// The buttons along the top read as the window's tool bar, not as a bare
// border (which reaches screen readers as a frame, a window's own role).
void TestScreenReader::buttonsAreInTheToolBar()
{
    open();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    for (QAccessibleInterface *edge : withRole(window, QAccessible::Border))
        QFAIL(qPrintable(edge->object()->objectName()));
    const auto bars = withRole(window, QAccessible::ToolBar);
    QCOMPARE(bars.size(), 1);
    const QStringList buttons = childNames(bars.first());
    for (const QString &button : {Texts::PlayHint, Texts::ListHint, Texts::ExitHint})
        QVERIFY2(buttons.contains(button), qPrintable(buttons.join(u',')));
}

// The asked country's name is read only as the question: on the label that
// shows it, and at the end of the flags' shared description, never as what
// a flag shows or anywhere else.
void TestScreenReader::nothingGivesTheAnswerAway()
{
    open();
    for (int q = 0; q < 3; ++q) {
        auto *lbPais = element<QLabel>(QStringLiteral("lbPais"));
        const QString countryName = lbPais->text();
        const QString asked = QStringLiteral("Qual é a bandeira de: ") + countryName;
        int times = 0;
        walk(QAccessible::queryAccessibleInterface(m_window), [&](QAccessibleInterface *i) {
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                        QAccessible::Help}) {
                QString text = i->text(t);
                if (t == QAccessible::Description && qobject_cast<PictureBox *>(i->object())) {
                    QVERIFY(text.endsWith(asked));
                    text.chop(asked.size());
                }
                if (!text.contains(countryName))
                    continue;
                QCOMPARE(i->object(), lbPais);
                ++times;
            }
        });
        QVERIFY(times >= 1);
        choice(q % 4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
        QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    }
}

// When the banner goes up it takes the focus, which a screen reader reads
// out (Qt 6.4's Linux bridge drops an alert, and a label's new name is not
// read): the verdict and this game's score. The next question takes the
// focus back to flag 1, which reads the new question.
void TestScreenReader::bannerIsReadOut()
{
    open(200);
    listenToEvents();
    auto *banner = element<QLabel>(QStringLiteral("tRespostaF"));
    const auto focusedOn = [](QObject *o) {
        return events.contains(std::pair<QObject *, QAccessible::Event>(o, QAccessible::Focus));
    };
    const int isRight = m_bench->askedSlot();
    QVERIFY(isRight >= 0);
    choice(isRight)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);

    QVERIFY(banner->hasFocus());
    QVERIFY(focusedOn(banner));
    QCOMPARE(QAccessible::queryAccessibleInterface(banner)->text(QAccessible::Name),
             QStringLiteral("Resposta Certa. Pontuação: 1 de 1"));
    QCOMPARE(banner->text(), QStringLiteral("Resposta Certa"));
    events.clear();
    QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    QVERIFY(focusedOn(element<PictureBox>(QStringLiteral("Image1"))));
    QVERIFY(choice(0)->text(QAccessible::Description).contains(QStringLiteral("Pergunta 2 de 20.")));

    events.clear();
    choice(wrongSlot(isRight))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QVERIFY(focusedOn(banner));
    QCOMPARE(QAccessible::queryAccessibleInterface(banner)->text(QAccessible::Name),
             QStringLiteral("Resposta Errada. Pontuação: 1 de 2"));
    QCOMPARE(banner->text(), QStringLiteral("Resposta Errada"));
}

// The end of a game is a message box, which a screen reader reads as it
// opens: its text, as read, gives the game's score out of 20; as shown, it
// stays as it was.
void TestScreenReader::endOfGameSaysTheScore()
{
    open();
    QStringList shown;
    QStringList read;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown << label->text();
        read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        box->buttons().constFirst()->click();
    });
    answer.start(5);
    for (int q = 0; q < 20; ++q) {
        const int isRight = m_window->game().PosicaoCerta();
        // Right on every third question, and a wrong click first on the others.
        choice((isRight + 1) % 4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (q % 3 == 0)
            choice(isRight)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
        QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    }
    QTRY_COMPARE(read.size(), 1);
    QCOMPARE(shown, QStringList{QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo")});
    QCOMPARE(read.first(), QStringLiteral("Jogo terminado. Clica em Jogar para novo jogo. Acertaste 7 de 20"));
}

// A screen reader's press reaches the handlers without passing the window's
// input filter: during the pause the game's buttons and flags do nothing.
void TestScreenReader::pressDuringThePauseDoesNothing()
{
    open(300);
    MessageBoxes boxes;
    choice(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::mouseClick(element<QToolButton>(QStringLiteral("ntOK")), Qt::LeftButton);
    QCOMPARE(m_window->state(), TfrmP::State::Paused);

    const auto pressButton = [](QWidget *w) {
        QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    pressButton(element<PictureBox>(QStringLiteral("Image2")));
    pressButton(element<QToolButton>(QStringLiteral("ntOK")));
    pressButton(element<QToolButton>(QStringLiteral("btParar")));
    pressButton(element<QToolButton>(QStringLiteral("btJogar")));
    QTest::qWait(150); // a button's press is an animated click, ended by a 100 ms timer

    QCOMPARE(m_window->game().counters().RespostasSessao(), 1);
    QVERIFY(element<QWidget>(QStringLiteral("pJogo"))->isVisible());
    QTRY_VERIFY(m_window->state() == TfrmP::State::Normal);
    QCOMPARE(m_window->game().Pergunta(), 1);
    QVERIFY(element<QWidget>(QStringLiteral("pJogo"))->isVisible());
    QVERIFY(boxes.texts().isEmpty());
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
