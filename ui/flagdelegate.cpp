// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flagdelegate.h"

#include "catalogue/flagimagelist.h"
#include "flaglistmodel.h"
#include "look/devicepixelpainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <memory>

// The picture list is held by reference, so it must outlive the delegate. The cache's capacity is
// KeptPictures, and each picture is inserted at the default cost of 1.
FlagDelegate::FlagDelegate(const Catalogue::FlagImageList &pictures, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pictures(pictures)
    , m_kept(KeptPictures)
{
}

// Flag k from the pictures kept, decoded and kept first if it is not there.
const QImage *FlagDelegate::picture(int k) const
{
    // QCache::object gives null for a flag not kept, and a hit makes that flag the most recently
    // used.
    if (const QImage *kept = m_kept.object(k))
        return kept;
    auto picture = std::make_unique<QImage>();
    // A picture that fails to decode is not kept, so the same index is tried again on every paint;
    // the unique_ptr frees the empty image.
    if (!m_pictures.GetBitmap(k, *picture))
        return nullptr;
    // The cache takes ownership and drops the least recently used picture beyond eight; the
    // pointer is read back from the cache rather than kept from insert, since insert may delete
    // what it is given.
    m_kept.insert(k, picture.release());
    return m_kept.object(k);
}

void FlagDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    // Cell background and selection first, as any other cell.
    QStyleOptionViewItem opt = option;
    // Text and HasDisplay are cleared so the style draws the background, selection and focus but
    // never the cell's number.
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    const QWidget *widget = option.widget;
    // An option with no widget falls back to the application's style.
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    bool ok = false;
    // A cell without CountryRole gives an invalid variant, ok stays false, and only the background
    // is drawn.
    const int k = index.data(FlagListModel::CountryRole).toInt(&ok);
    const QImage *flag = ok ? picture(k) : nullptr;
    if (!flag)
        return;
    const QSize size(Catalogue::FlagImageList::Width, Catalogue::FlagImageList::Height);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(option.rect.center());
    Look::DevicePixelPainter(*painter).drawImage(target, *flag);
}

// Every cell this delegate serves asks for exactly the picture's size, whatever its option or
// index.
QSize FlagDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {Catalogue::FlagImageList::Width, Catalogue::FlagImageList::Height};
}
