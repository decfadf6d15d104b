// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

namespace Catalogue {
class FlagImageList;
}

// Draws a picture cell of the flag list: the flag whose index the cell holds
// (FlagListModel::CountryRole), centred, never the number itself. The picture
// set is borrowed from the main window and fetched only when a row is painted.
class FlagDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    FlagDelegate(const Catalogue::FlagImageList &pictures, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const Catalogue::FlagImageList &m_pictures;
};
