// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

namespace Catalogue {
class FlagImageList;
}

// Draws a picture cell of the flag list: the flag whose index the cell holds
// (FlagListModel::CountryRole), centred, never the number itself. The picture
// set is borrowed from the main window and fetched only when a row is painted;
// the pictures of the last rows painted are kept, so scrolling and repainting
// the rows in view decode nothing, while the whole set is never held at once.
class FlagDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // How many decoded pictures are kept: the rows of a list window in view
    // (five, or six when scrolled between rows) and a row more either way.
    static constexpr int KeptPictures = 8;

    FlagDelegate(const Catalogue::FlagImageList &pictures, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // How many decoded pictures are held right now.
    int keptPictures() const { return int(m_kept.size()); }

private:
    const QImage *picture(int k) const;

    const Catalogue::FlagImageList &m_pictures;
    mutable QCache<int, QImage> m_kept;
};
