// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acessibilidade.h"

#include "ui/imagem.h"
#include "ui/moldura.h"
#include "ui/ubandeira.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace Ui {

namespace {

constexpr const char *PropriedadePapel = "papelAcessivel";

// A flag option: pressing it chooses the flag, exactly as a click does, and
// once chosen it reads as checked.
class OpcaoAcessivel : public QAccessibleWidget
{
public:
    explicit OpcaoAcessivel(Imagem *imagem)
        : QAccessibleWidget(imagem, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.checkable = true;
        estado.checked = imagem()->escolhida();
        return estado;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &accao) override
    {
        if (accao == pressAction())
            imagem()->clicar();
    }

private:
    Imagem *imagem() const { return static_cast<Imagem *>(widget()); }
};

bool eDecoracao(const QWidget *w)
{
    return qobject_cast<const Moldura *>(w) != nullptr;
}

// The widgets a screen reader is shown inside w: its child widgets, less
// windows of their own and decoration.
QList<QWidget *> filhosVisiveis(const QWidget *w)
{
    QList<QWidget *> filhos;
    for (QObject *o : w->children()) {
        auto *filho = qobject_cast<QWidget *>(o);
        if (filho && !filho->isWindow() && !eDecoracao(filho))
            filhos.append(filho);
    }
    return filhos;
}

// A panel that holds decoration among its children: the frames behind the
// flags say nothing that the options do not, so they are left out.
class PainelSemDecoracao : public QAccessibleWidget
{
public:
    explicit PainelSemDecoracao(QWidget *painel)
        : QAccessibleWidget(painel, QAccessible::Pane)
    {
    }

    int childCount() const override { return int(filhosVisiveis(widget()).size()); }

    QAccessibleInterface *child(int i) const override
    {
        const QList<QWidget *> filhos = filhosVisiveis(widget());
        if (i < 0 || i >= filhos.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(filhos.at(i));
    }

    int indexOfChild(const QAccessibleInterface *filho) const override
    {
        if (!filho || !filho->object() || !filho->object()->isWidgetType())
            return -1;
        return int(filhosVisiveis(widget()).indexOf(static_cast<QWidget *>(filho->object())));
    }
};

bool temDecoracao(const QWidget *w)
{
    for (const QObject *o : w->children())
        if (o->isWidgetType() && eDecoracao(static_cast<const QWidget *>(o)))
            return true;
    return false;
}

QAccessibleInterface *fabrica(const QString &classe, QObject *objecto)
{
    auto *w = qobject_cast<QWidget *>(objecto);
    // Asked once per class up the object's hierarchy, most derived first:
    // answer only for the object's own class.
    if (!w || classe != QLatin1String(w->metaObject()->className()))
        return nullptr;
    if (auto *imagem = qobject_cast<Imagem *>(w))
        return new OpcaoAcessivel(imagem);
    if (qobject_cast<TfrmP *>(w))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (const QVariant papel = w->property(PropriedadePapel); papel.isValid())
        return new QAccessibleWidget(w, papel.value<QAccessible::Role>());
    if (temDecoracao(w))
        return new PainelSemDecoracao(w);
    return nullptr;
}

} // namespace

void instalarAcessibilidade()
{
    QAccessible::installFactory(&fabrica);
}

void papelAcessivel(QWidget *w, QAccessible::Role papel)
{
    w->setProperty(PropriedadePapel, QVariant::fromValue(papel));
}

void anunciar(QWidget *w, const QString &texto)
{
    // The new name is announced as a name change; the alert asks for it to
    // be read out at once, whatever has the focus.
    w->setAccessibleName(texto);
    QAccessibleEvent alerta(w, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

} // namespace Ui
