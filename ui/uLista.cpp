// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uLista.h"

#include "catalogue/flagimagelist.h"
#include "ui/accessibility.h"
#include "ui/centre.h"
#include "ui/flagdelegate.h"
#include "ui/flaglistmodel.h"
#include "look/fonts.h"
#include "look/svgicon.h"
#include "ui/texts.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

constexpr int PanelHeight = 50;
constexpr int FlagColumnWidth = 122;
constexpr int NameColumnWidth = 300;
constexpr int RowHeight = 82;

} // namespace

TfrmLista::TfrmLista(const Catalogue::FlagImageList &img2, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_img2(img2)
{
    setObjectName(QStringLiteral("frmLista"));
    setWindowTitle(Texts::ListTitle);
    setWindowIcon(Look::SvgIcon::programIcon());
    setFixedSize(Width, Height);
    setFont(Look::tahoma(11));

    createPanel();
    createGrid();
    setTabOrder(Edit1, GL);
    Edit1->setFocus();

    FormCreate();
    connect(Edit1, &QLineEdit::textChanged, this, &TfrmLista::Edit1Change);
    connect(Sair, &QPushButton::clicked, this, &TfrmLista::SairClick);
}

void TfrmLista::createPanel()
{
    Panel1 = new QFrame(this);
    WindowKit::setAccessibleRole(Panel1, QAccessible::ToolBar);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, Width, PanelHeight);

    Sair = new QPushButton(Panel1);
    Sair->setObjectName(QStringLiteral("Sair"));
    Sair->setGeometry(407, 5, 40, 40);
    Sair->setIcon(Look::SvgIcon::icon(QStringLiteral(":/art/exit.svg")));
    Sair->setIconSize(QSize(32, 32));
    Sair->setAccessibleName(Texts::ExitHint);
    Sair->setFocusPolicy(Qt::NoFocus);
    // In a dialog a push button would otherwise answer Enter in the search box.
    Sair->setAutoDefault(false);
    Sair->setDefault(false);

    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(128, 20, 113, 24);
    // Its font is set on the first showing (setVisible).
    Edit1->setAccessibleName(Texts::SearchName);
}

void TfrmLista::createGrid()
{
    GL = new QTableView(this);
    GL->setObjectName(QStringLiteral("GL"));
    GL->setAccessibleName(Texts::GridName);
    GL->setGeometry(0, PanelHeight, Width, Height - PanelHeight);
    GL->horizontalHeader()->hide();
    GL->verticalHeader()->hide();
    GL->horizontalHeader()->setDefaultSectionSize(FlagColumnWidth);
    GL->verticalHeader()->setMinimumSectionSize(1);
    GL->verticalHeader()->setDefaultSectionSize(RowHeight);
    GL->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GL->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GL->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GL->setShowGrid(true);
    GL->setWordWrap(false);
    GL->setTextElideMode(Qt::ElideRight);
    GL->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GL->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GL->setSelectionBehavior(QAbstractItemView::SelectItems);
    GL->setMouseTracking(false);
    // Tab leaves the table for the search box rather than walking its cells.
    GL->setTabKeyNavigation(false);
    GL->installEventFilter(this);
}

// Fills the grid once: the sorted rows, the borrowed pictures for column 0 and
// the two column widths. No picture is decoded here; rows fetch theirs when
// they are painted.
void TfrmLista::FormCreate()
{
    m_model = new FlagListModel(this);
    GL->setModel(m_model);
    GL->setItemDelegateForColumn(0, new FlagDelegate(m_img2, GL));
    GL->setColumnWidth(0, FlagColumnWidth);
    GL->setColumnWidth(1, NameColumnWidth);
    describeRows();
}

// The list changed under the player's eyes: show it from its top again.
void TfrmLista::Edit1Change()
{
    m_model->narrowDown(Edit1->text());
    GL->scrollToTop();
    describeRows();
}

// The search box tells screen readers how many countries are listed, and the
// first row is the current one (not selected, so nothing shows it), so Tab
// into the table reads a row.
void TfrmLista::describeRows()
{
    GL->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
    const int rows = m_model->rowCount();
    Edit1->setAccessibleDescription(rows == 1 ? Texts::ListedOne : Texts::ListedMany.arg(rows));
}

void TfrmLista::SairClick()
{
    Edit1->clear();
    close();
}

void TfrmLista::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A table that takes the focus tells screen readers about itself but not its
// current cell, which it reports only when the current cell changes: so,
// once the table's focus is reported, the current cell is set again, and
// its row is read.
bool TfrmLista::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GL && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason) {
        QMetaObject::invokeMethod(this, [this] {
            const QModelIndex current = GL->currentIndex();
            if (!GL->hasFocus() || !current.isValid())
                return;
            GL->selectionModel()->clearCurrentIndex();
            GL->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLista::setVisible(bool visible)
{
    if (visible && !m_shown) {
        m_shown = true;
        // Only before the first showing: then it stays where the player put it.
        WindowKit::centreOnScreen(this);
        // The search box's letters, in a size nothing else on screen uses:
        // loading that font waits for the list, off the program's start-up.
        Edit1->setFont(Look::tahoma(13));
    }
    QDialog::setVisible(visible);
}
