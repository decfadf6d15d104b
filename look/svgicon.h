// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <memory>

class QSvgRenderer;

namespace Look {

// An icon drawn from one SVG file, as Qt's own SVG icons are, but lazily and
// once: the file is read and parsed the first time the icon is drawn (never
// for a widget that stays hidden) and each size and mode is drawn once, where
// Qt's engine parses the file again for every new size and for every check
// along the way. Where the build rendered the drawing at a size into a PNG
// beside it (":/art/ok.svg" at 32 pixels is ":/art/ok-32.png"), that size is
// decoded from the PNG, the SVG left unparsed. A build without Qt's SVG module
// (the Windows one) has only those PNGs: it draws other sizes by scaling the
// nearest larger PNG down.
class SvgIcon : public QIconEngine
{
public:
    // What the icon keeps of what it has drawn. A button's glyph is painted
    // again and again, so every size is kept. The program's icon is asked for
    // once per window: the sizes decoded from PNGs are handed out and not
    // kept, where they would only hold memory.
    enum class Keep { Everything, DrawingsOnly };

    // The icon for the SVG file at path (a resource, such as ":/art/ok.svg").
    static QIcon icon(const QString &path, Keep keep = Keep::Everything);
    // The program's icon, for its windows.
    static QIcon programIcon();

    explicit SvgIcon(const QString &path, Keep keep = Keep::Everything);
    ~SvgIcon() override;

    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override;

private:
    // The PNG the build rendered from the SVG file svg for a square of this
    // size, or an empty name when there is none. Only square drawings have
    // them.
    static QString png(const QString &svg, const QSize &size);
    // That PNG in the pixels that drawing the SVG gives.
    static QPixmap readPng(const QString &png);

    // The renderer is only a name here, also where there is no SVG module.
    struct DeleteRenderer
    {
        void operator()(QSvgRenderer *renderer) const;
    };

    QSvgRenderer &renderer();
    QPixmap drawing(const QSize &actual);

    QString m_path;
    Keep m_keep;
    std::unique_ptr<QSvgRenderer, DeleteRenderer> m_renderer;
    QHash<QString, QPixmap> m_pixmaps; // by size and mode
};

} // namespace Look
