// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "relatorioerro.h"

#include "ui/centrar.h"
#include "ui/textos.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace Ui {

namespace {

// However short its text, a box is wide enough for its title bar to show the
// program's name whole beside the window manager's buttons.
constexpr int LarguraMinima = 300;

// A message box that places itself on the screen's centre once its size is
// known, rather than over the window it belongs to.
class CaixaCentrada : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        centrarNoEcra(this);
    }
};

} // namespace

QString textoDoErro(const QString &mensagem)
{
    if (!mensagem.isEmpty() && mensagem.back() > QLatin1Char('.'))
        return mensagem + QLatin1Char('.');
    return mensagem;
}

void mostrarCaixa(QMessageBox::Icon icone, const QString &texto)
{
    QWidget *dono = QApplication::activeModalWidget();
    if (!dono)
        dono = QApplication::activeWindow();
    CaixaCentrada caixa(icone, Textos::TituloAplicacao, texto, QMessageBox::Ok, dono);
    if (auto *grelha = qobject_cast<QGridLayout *>(caixa.layout()))
        grelha->addItem(new QSpacerItem(LarguraMinima, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        grelha->rowCount(), 0, 1, grelha->columnCount());
    caixa.exec();
}

void mostrarErro(const QString &mensagem)
{
    mostrarCaixa(QMessageBox::Critical, textoDoErro(mensagem));
}

} // namespace Ui
