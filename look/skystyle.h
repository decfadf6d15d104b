// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

class QString;
class QStyleOptionSlider;

namespace Look {

// The program's light look: Fusion underneath, white and pale-grey surfaces,
// pale sky-blue for selection, hover and focus, dark text, slate scroll-bar
// thumbs and plain text buttons in message boxes. Widgets whose palette the
// program sets itself (the answer frames, the feedback banner) keep their own
// colours.
class SkyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    SkyStyle();

    // A new SkyStyle for the name "Sky" (any case), nullptr for any other
    // name, so that the caller can report a style it does not know.
    static QStyle *create(const QString &name);

    QPalette standardPalette() const override;

    using QProxyStyle::polish;
    // Every window and message box takes the Sky palette from here.
    void polish(QPalette &palette) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                       QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option,
                     QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    void drawToolButtonPanel(const QStyleOption *option, QPainter *painter) const;
    void drawFocusOutline(const QStyleOption *option, QPainter *painter) const;
    void drawBevelledPanel(const QStyleOption *option, QPainter *painter) const;
    void drawScrollBarThumb(const QStyleOptionSlider *option, QPainter *painter,
                            const QWidget *widget) const;
};

} // namespace Look
