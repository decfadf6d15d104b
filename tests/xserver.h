// SPDX-FileCopyrightText: 2026 The Quorbel Bandeiras developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A real X server of the test's own (Xvfb), for what only a display that can
// go away shows: the program on Qt's X11 platform, keys typed at it through
// the server (xdotool), the screen's pixels read back through the X protocol,
// and the server killed under the program.

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdlib>

class XServer
{
public:
    XServer()
    {
        // A display far from the usual ones whose socket is not there: other
        // servers on the machine keep theirs. -displayfd writes the number
        // once the server accepts connections; -noreset keeps it from
        // restarting (and refusing connections meanwhile) each time its
        // last client leaves, as pixels() does.
        for (int number = 100 + int(QCoreApplication::applicationPid() % 400); number < 1000; ++number) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
                || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            m_server.start(QStringLiteral("Xvfb"),
                           {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"),
                            QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24")});
            if (!m_server.waitForStarted(30000))
                return;
            while (!m_server.canReadLine() && m_server.state() == QProcess::Running)
                m_server.waitForReadyRead(30000);
            const QByteArray started = m_server.readLine().trimmed();
            if (!started.isEmpty()) {
                m_display = ':' + started;
                return;
            }
            m_server.waitForFinished(30000); // taken meanwhile: the next one
        }
    }
    ~XServer() { kill(); }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // ":N", empty when the server did not start.
    QByteArray display() const { return m_display; }

    // Ends the server at once, as a crash or a dropped connection does.
    void kill()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.kill();
        m_server.waitForFinished(30000);
    }

    // Types a key (an xdotool key name) at whatever has the focus.
    bool key(const QString &name) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), name});
        return tool.waitForFinished(30000) && tool.exitCode() == 0;
    }

    // The whole screen's pixels as the server holds them; empty on failure.
    QByteArray pixels() const
    {
        QByteArray result;
        xcb_connection_t *c = xcb_connect(m_display.constData(), nullptr);
        if (xcb_connection_has_error(c) == 0) {
            const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            xcb_get_image_reply_t *image = xcb_get_image_reply(
                c,
                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                              screen->width_in_pixels, screen->height_in_pixels, ~0u),
                nullptr);
            if (image) {
                result = QByteArray(reinterpret_cast<const char *>(xcb_get_image_data(image)),
                                    xcb_get_image_data_length(image));
                std::free(image);
            }
        }
        xcb_disconnect(c);
        return result;
    }

private:
    QProcess m_server;
    QByteArray m_display;
};
