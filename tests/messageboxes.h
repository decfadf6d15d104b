// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Answers every message box that opens while it lives, as a player pressing
// its only button would, and keeps what each one said.
class MessageBoxes : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QList<QMessageBox::StandardButton> buttons;
        QStringList buttonTexts;
        bool buttonIcons; // whether any of its buttons shows an icon
        QRect frameRect; // where it stood, frame included
        QWidget *owner;
    };

    MessageBoxes()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QList<QMessageBox::StandardButton> buttons;
            QStringList buttonTexts;
            bool buttonIcons = false;
            for (QAbstractButton *b : box->buttons()) {
                buttons << box->standardButton(b);
                buttonTexts << b->text();
                buttonIcons = buttonIcons || !b->icon().isNull();
            }
            m_seen.append({box->windowTitle(), box->text(), box->icon(), buttons, buttonTexts,
                             buttonIcons, box->frameGeometry(), box->parentWidget()});
            box->buttons().constFirst()->click();
        });
        m_timer.start();
    }

    const QList<Box> &seen() const { return m_seen; }
    QStringList texts() const
    {
        QStringList t;
        for (const Box &c : m_seen)
            t << c.text;
        return t;
    }
    void clearAll() { m_seen.clear(); }

private:
    QTimer m_timer;
    QList<Box> m_seen;
};
