// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

// A flag picture the player can click: shown unscaled at its own size, with a
// pointing hand over it.
class Imagem : public QWidget
{
    Q_OBJECT

public:
    explicit Imagem(QWidget *parent = nullptr);

    const QImage &imagem() const { return m_imagem; }
    // Keeps its own copy and takes the picture's size, keeping its top-left.
    void setImagem(const QImage &imagem);

    // Whether this is the flag the player chose last; screen readers read it
    // as the option's checked state.
    bool escolhida() const { return m_escolhida; }
    void setEscolhida(bool escolhida);

    // A click as the mouse gives it, for keys and screen readers. A picture
    // that is not on screen cannot be clicked.
    void clicar();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_imagem;
    bool m_premido = false;
    bool m_escolhida = false;
};
