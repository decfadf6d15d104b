// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Answers every message box that opens while it lives, as a player pressing
// its only button would, and keeps what each one said.
class Caixas : public QObject
{
public:
    struct Caixa
    {
        QString titulo;
        QString texto;
        QMessageBox::Icon icone;
        QList<QMessageBox::StandardButton> botoes;
        QRect quadro; // where it stood, frame included
        QWidget *dono;
    };

    Caixas()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caixa || !caixa->isVisible())
                return;
            QList<QMessageBox::StandardButton> botoes;
            for (QAbstractButton *b : caixa->buttons())
                botoes << caixa->standardButton(b);
            m_vistas.append({caixa->windowTitle(), caixa->text(), caixa->icon(), botoes,
                             caixa->frameGeometry(), caixa->parentWidget()});
            caixa->buttons().constFirst()->click();
        });
        m_timer.start();
    }

    const QList<Caixa> &vistas() const { return m_vistas; }
    QStringList textos() const
    {
        QStringList t;
        for (const Caixa &c : m_vistas)
            t << c.texto;
        return t;
    }
    void limpar() { m_vistas.clear(); }

private:
    QTimer m_timer;
    QList<Caixa> m_vistas;
};
