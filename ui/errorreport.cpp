// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorreport.h"

#include "ui/centre.h"
#include "ui/texts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace WindowKit {

namespace {

// However short its text, a box is wide enough for its title bar to show the
// program's name whole beside the window manager's buttons.
constexpr int MinimumWidth = 300;

// A message box that places itself on the screen's centre once its size is
// known, rather than over the window it belongs to.
class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        centreOnScreen(this);
    }
};

} // namespace

QString errorText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showMessageBox(QMessageBox::Icon icon, const QString &text, const QString &spoken)
{
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    CentredMessageBox box(icon, Texts::ApplicationTitle, text, QMessageBox::Ok, owner);
    if (auto *gridView = qobject_cast<QGridLayout *>(box.layout()))
        gridView->addItem(new QSpacerItem(MinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        gridView->rowCount(), 0, 1, gridView->columnCount());
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); label && !spoken.isEmpty())
        label->setAccessibleName(spoken);
    box.exec();
}

void showError(const QString &message)
{
    showMessageBox(QMessageBox::Critical, errorText(message));
}

void showError(const std::exception &error)
{
    showError(QString::fromUtf8(error.what()));
}

} // namespace WindowKit
