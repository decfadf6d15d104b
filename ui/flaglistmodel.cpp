// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flaglistmodel.h"

#include "catalogue/countries.h"
#include "ui/texts.h"

#include <QFont>

FlagListModel::FlagListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_nameFont(QStringLiteral("Arial"), 12)
{
}

int FlagListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent has no children, so the model stays a flat table.
    return parent.isValid() ? 0 : m_list.count();
}

int FlagListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FlagListModel::data(const QModelIndex &index, int role) const
{
    // Indexes from another model, out of range, or with a valid parent get an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // CountryRole is answered before the column test, so both columns give the same index.
    if (role == CountryRole)
        return m_list.country(row);
    if (role == Qt::AccessibleTextRole) {
        // The picture cell reads what the flag shows, the name cell the
        // country's plain name without its padding: the row names it once.
        const int k = m_list.country(row);
        return index.column() == 0 ? Texts::FlagOfName.arg(Catalogue::flagDescription(k))
                                   : Catalogue::countryName(k);
    }
    // Display, font and alignment are given only for the name column.
    if (index.column() != 1)
        return {}; // the picture cell never shows its number
    switch (role) {
    case Qt::DisplayRole:
        return m_list.nameCell(row);
    case Qt::FontRole:
        return m_nameFont;
    case Qt::TextAlignmentRole:
        // The alignment flags go out as an int, the form item views read this role in.
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant FlagListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only the two horizontal display names are answered here; everything else, the vertical
    // header included, is left to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return section == 0 ? Texts::FlagColumn : Texts::CountryColumn;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FlagListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells can be selected but never edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FlagListModel::narrowDown(const QString &text)
{
    // The reset brackets the change so views drop their old indexes and row count and read all
    // rows afresh.
    beginResetModel();
    m_list.narrowDown(text);
    endResetModel();
}
