// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/flaglist.h"

#include <QAbstractTableModel>
#include <QFont>

// The rows of the flag list as the list window's table shows them: column 0
// holds the country index (drawn as its flag by FlagDelegate), column 1 the
// name cell in its own font. The search state lives in the FlagList inside.
class FlagListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Role under which both columns hand out the row's country index.
    static constexpr int CountryRole = Qt::UserRole + 1;

    explicit FlagListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The columns' names, never drawn (the table shows no header) but read out
    // by screen readers moving along a row.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Narrows the rows by the search box's text; the view is reset afterwards.
    void narrowDown(const QString &text);

private:
    Catalogue::FlagList m_list;
    QFont m_nameFont; // "Arial" 12 pt, the font of every name cell
};
