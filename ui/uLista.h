// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;
class QTableView;
class FlagListModel;

namespace Catalogue {
class FlagImageList;
}

// The flag list window: every flag beside its country's name, sorted by name,
// with a search box that narrows the list while the player types. Created once,
// when first opened, and hidden between openings, so each opening finds it as
// the last one left it.
class TfrmLista : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Width = 457;
    static constexpr int Height = 462;

    // img2 is the main window's picture set; it is borrowed, never copied, and
    // must outlive this window.
    TfrmLista(const Catalogue::FlagImageList &img2, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

public Q_SLOTS:
    // Clears the search (bringing every row back) and closes the window.
    void SairClick();
    // Narrows the list by the search box's current text.
    void Edit1Change();

protected:
    // Esc must not close the list; only the system's close command does.
    void keyPressEvent(QKeyEvent *event) override;
    // The table reached by Tab tells screen readers its current cell.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPanel();
    void createGrid();
    void FormCreate();
    void describeRows();

    const Catalogue::FlagImageList &m_img2;
    FlagListModel *m_model = nullptr;
    bool m_shown = false;

    QFrame *Panel1 = nullptr;
    QTableView *GL = nullptr;
    QPushButton *Sair = nullptr;
    QLineEdit *Edit1 = nullptr;
};
