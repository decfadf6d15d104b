// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centrar.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Ui {

namespace {

bool noEcra(const QWidget *janela)
{
    return janela && janela->windowHandle() && janela->windowHandle()->isExposed();
}

QMargins moldura(const QWidget *janela)
{
    if (noEcra(janela))
        return janela->windowHandle()->frameMargins();
    // Not on screen yet: the window it belongs to has the same kind of frame.
    const QWidget *dono = janela->parentWidget() ? janela->parentWidget()->window() : nullptr;
    if (noEcra(dono))
        return dono->windowHandle()->frameMargins();
    return {};
}

void centrarAgora(QWidget *janela, const QMargins &margens)
{
    const QScreen *ecra = janela->screen();
    if (!ecra)
        return;
    QRect quadro = QRect(QPoint(0, 0), janela->size()).marginsAdded(margens);
    quadro.moveCenter(ecra->availableGeometry().center());
    // Placed by its inside, which means the same before and after the window
    // manager has put the frame around it.
    janela->setGeometry(quadro.marginsRemoved(margens));
}

// Watches a window until it is first on screen, then centres it again with
// the frame the window manager gave it.
class AoAparecer : public QObject
{
public:
    AoAparecer(QWidget *janela, const QMargins &estimada)
        : QObject(janela)
        , m_janela(janela)
        , m_estimada(estimada)
    {
        if (janela->windowHandle())
            janela->windowHandle()->installEventFilter(this);
        else
            janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (alvo == m_janela && evento->type() == QEvent::Show && m_janela->windowHandle()) {
            m_janela->removeEventFilter(this);
            m_janela->windowHandle()->installEventFilter(this);
        } else if (evento->type() == QEvent::Expose && noEcra(m_janela)) {
            m_janela->windowHandle()->removeEventFilter(this);
            const QMargins real = m_janela->windowHandle()->frameMargins();
            if (real != m_estimada)
                centrarAgora(m_janela, real);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_janela;
    QMargins m_estimada;
};

} // namespace

void centrarNoEcra(QWidget *janela)
{
    const QMargins margens = moldura(janela);
    centrarAgora(janela, margens);
    if (!noEcra(janela))
        new AoAparecer(janela, margens);
}

} // namespace Ui
