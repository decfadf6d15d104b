// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skystyle.h"

#include "look/devicepixelpainter.h"

#include <QColor>
#include <QFrame>
#include <QPainter>
#include <QPen>
#include <QPalette>
#include <QString>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace Look {

namespace {

// The Sky colours, in one place.
const QColor surface(0xf3, 0xf5, 0xf7);        // window and panel face
const QColor surfaceLight(0xfa, 0xfb, 0xfc);   // buttons, status bar
const QColor white(0xff, 0xff, 0xff);
const QColor ink(0x1e, 0x23, 0x28);            // text
const QColor inkDisabled(0x9a, 0xa2, 0xaa);
const QColor edge(0xb9, 0xc3, 0xcd);           // panel outlines
const QColor edgeSoft(0xe2, 0xe7, 0xec);
const QColor sky(0xcc, 0xe6, 0xfb);            // selection
const QColor skyHover(0xdd, 0xef, 0xfd);       // hover of flat buttons
const QColor skyPressed(0xb8, 0xdb, 0xf8);
const QColor skyEdge(0x86, 0xbd, 0xea);
const QColor skyFocus(0x4a, 0x9a, 0xdf);       // focus line of text boxes
const QColor skyText(0x0d, 0x2a, 0x44);        // text on a selection
// Scroll-bar thumbs: slate, at least 3:1 against the pale groove, so the
// place in a long list shows at a glance.
const QColor thumb(0x76, 0x82, 0x8e);
const QColor thumbHover(0x5f, 0x6b, 0x77);
const QColor thumbPressed(0x4a, 0x55, 0x61);

} // namespace

SkyStyle::SkyStyle()
    : QProxyStyle(QStringLiteral("Fusion"))
{
    setObjectName(QStringLiteral("Sky"));
}

QStyle *SkyStyle::create(const QString &name)
{
    if (name.compare(QLatin1String("Sky"), Qt::CaseInsensitive) == 0)
        return new SkyStyle;
    return nullptr;
}

QPalette SkyStyle::standardPalette() const
{
    QPalette p(ink, surface, white, edge, QColor(0xc5, 0xcc, 0xd3), ink, white);

    p.setColor(QPalette::Button, surfaceLight);
    p.setColor(QPalette::ButtonText, ink);
    p.setColor(QPalette::Midlight, QColor(0xec, 0xef, 0xf2));
    p.setColor(QPalette::Dark, QColor(0xa3, 0xac, 0xb5));
    p.setColor(QPalette::Shadow, QColor(0x6b, 0x73, 0x7b));
    p.setColor(QPalette::AlternateBase, QColor(0xf2, 0xf7, 0xfc));
    p.setColor(QPalette::Highlight, sky);
    p.setColor(QPalette::HighlightedText, skyText);
    p.setColor(QPalette::ToolTipBase, QColor(0xf0, 0xf8, 0xff));
    p.setColor(QPalette::ToolTipText, ink);
    p.setColor(QPalette::Link, QColor(0x1f, 0x6f, 0xbf));
    p.setColor(QPalette::LinkVisited, QColor(0x6a, 0x4f, 0xb0));
    p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x93, 0x9c));

    // A window without focus keeps its selection visible, a shade greyer.
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xd8, 0xe8, 0xf5));

    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, inkDisabled);
    p.setColor(QPalette::Disabled, QPalette::Base, surface);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xe1, 0xe7, 0xec));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, inkDisabled);
    return p;
}

void SkyStyle::polish(QPalette &palette)
{
    palette = standardPalette();
}

void SkyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonTool:
        if (option->state & State_AutoRaise) {
            drawToolButtonPanel(option, painter);
            return;
        }
        break;
    case PE_FrameFocusRect:
        // The tool buttons take the focus for screen readers only: the
        // window looks the same whichever has it.
        if (qobject_cast<const QToolButton *>(widget))
            return;
        break;
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if ((option->state & State_HasFocus) && (option->state & State_Enabled))
            drawFocusOutline(option, painter);
        return;
    case PE_PanelStatusBar:
        painter->fillRect(option->rect, surfaceLight);
        painter->setPen(edgeSoft);
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
        return;
    case PE_FrameStatusBarItem:
        // The status labels draw their own sunken frame; a second one around
        // each item would double the outline.
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkyStyle::drawControl(ControlElement element, const QStyleOption *option,
                           QPainter *painter, const QWidget *widget) const
{
    if (element == CE_ShapedFrame) {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (frame && frame->frameShape == QFrame::Panel
            && (option->state & (State_Sunken | State_Raised))) {
            drawBevelledPanel(option, painter);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SkyStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // Fusion draws the groove and the arrows; the thumb is ours.
            QStyleOptionSlider rest = *bar;
            rest.subControls &= ~SC_ScrollBarSlider;
            QProxyStyle::drawComplexControl(control, &rest, painter, widget);
            if (bar->subControls & SC_ScrollBarSlider)
                drawScrollBarThumb(bar, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int SkyStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                        QStyleHintReturn *returnData) const
{
    // Message boxes show plain text buttons; a desktop theme's icons (a
    // green arrow on OK) have no place in this look.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

// Flat tool buttons: nothing at rest, a pale sky-blue rounded face under the
// mouse, a deeper one while pressed or checked.
void SkyStyle::drawToolButtonPanel(const QStyleOption *option, QPainter *painter) const
{
    const bool enabled = option->state & State_Enabled;
    const bool pressed = option->state & (State_Sunken | State_On);
    const bool hovered = option->state & State_MouseOver;
    if (!enabled || !(pressed || hovered))
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(skyEdge);
    painter->setBrush(pressed ? skyPressed : skyHover);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter->restore();
}

// A clear sky-blue line round a text box that has the keyboard focus; the
// Fusion outline, darkened from the pale highlight, is too faint to see.
void SkyStyle::drawFocusOutline(const QStyleOption *option, QPainter *painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(skyFocus, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

// A rounded slate bar inside the groove, darker under the mouse and while
// dragged.
void SkyStyle::drawScrollBarThumb(const QStyleOptionSlider *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (!(option->state & State_Enabled) || option->minimum == option->maximum)
        return;
    const QRect slider = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
    if (slider.isEmpty())
        return;
    const bool active = option->activeSubControls & SC_ScrollBarSlider;
    QColor colour = thumb;
    if (active && (option->state & State_Sunken))
        colour = thumbPressed;
    else if (active && (option->state & State_MouseOver))
        colour = thumbHover;

    const bool vertical = option->orientation == Qt::Vertical;
    const QRectF bar = QRectF(slider).adjusted(vertical ? 3 : 1, vertical ? 1 : 3,
                                               vertical ? -3 : -1, vertical ? -1 : -3);
    const qreal radius = std::min(bar.width(), bar.height()) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRoundedRect(bar, radius, radius);
    painter->restore();
}

// Panels with a bevel: a one-pixel line of light and shade for a raised
// panel, a soft outline with a faint inner shadow for a sunken one. Drawn in
// the screen's pixels, so the lines lie on the panel's outermost pixels at
// any scale and no panel colour shows outside them.
void SkyStyle::drawBevelledPanel(const QStyleOption *option, QPainter *painter) const
{
    const DevicePixelPainter device(*painter);
    const QRect r = device.map(option->rect);
    const int t = device.lineWidth();
    const QRect top(r.left(), r.top(), r.width(), t);
    const QRect left(r.left(), r.top(), t, r.height());
    const QRect bottom(r.left(), r.bottom() - t + 1, r.width(), t);
    const QRect right(r.right() - t + 1, r.top(), t, r.height());
    if (option->state & State_Sunken) {
        for (const QRect &side : {top, left, bottom, right})
            painter->fillRect(side, edge);
        painter->fillRect(QRect(r.left() + t, r.top() + t, r.width() - 2 * t, t), edgeSoft);
    } else {
        painter->fillRect(top, white);
        painter->fillRect(left, white);
        painter->fillRect(bottom, edge);
        painter->fillRect(right, edge);
    }
}

} // namespace Look
