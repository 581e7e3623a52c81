/*
 * Serves canned HTTP replies on the loopback interface for the update-check tests. Each accepted
 * socket is parented to the server, and its readyRead calls serve(), which gathers bytes per
 * socket until the blank line ending the headers, records the request target and User-Agent, and
 * then answers at once or, with silent set, parks the socket until answerHeld(). Every reply
 * announces Connection: close and disconnects, so a socket carries one request. Tests set the
 * public fields before the checker sends its request.
 */
#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <utility>

// A minimal HTTP/1.1 server on 127.0.0.1: answers every GET with `status` and
// `body`, or never answers when `silent` is set. Records what it was asked.
class LoopbackServer : public QTcpServer
{
public:
    // Sent as the status code; the reason phrase is always "Whatever", whatever the code.
    int status = 200;
    QByteArray body;
    bool silent = false;
    QStringList targets; // request targets (path and query) in order
    QStringList userAgents;
    // Optional list shared with a test; each parsed request appends "request" to it, so the test
    // can order requests against its own entries.
    QStringList *log = nullptr;

    LoopbackServer()
    {
        QVERIFY(listen(QHostAddress::LocalHost));
        connect(this, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection, since one newConnection signal can stand for
            // several.
            while (QTcpSocket *s = nextPendingConnection()) {
                // Parenting ties each socket's lifetime to the server, including sockets still
                // held unanswered.
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, s, [this, s] { serve(s); });
            }
        });
    }

    // Reads the port live, so it has to be taken before close(), after which it is 0.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

private:
    void serve(QTcpSocket *s)
    {
        QByteArray &buf = m_pending[s];
        buf += s->readAll();
        // Only the request line and headers are parsed; the request is handled once the
        // terminating blank line has arrived, possibly over several reads.
        const qsizetype end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Splitting on '\n' leaves each '\r' in place; trimmed() and the header match tolerate
        // that.
        const QList<QByteArray> lines = buf.left(end).split('\n');
        // For "GET /pad/getpad.php?pad=... HTTP/1.1", element 1 is the target; a malformed line
        // yields an empty target instead of a crash.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        targets << QString::fromLatin1(requestLine.value(1));
        for (const QByteArray &l : lines) {
            // Case-insensitive match; mid(11) skips the 11 characters of "user-agent:".
            if (l.toLower().startsWith("user-agent:"))
                userAgents << QString::fromLatin1(l.mid(11).trimmed());
        }
        if (log)
            *log << QStringLiteral("request");
        // The buffer goes before any hold, so a held socket leaves no half-parsed state behind.
        m_pending.remove(s);
        if (silent) {
            m_held << s;
            return;
        }
        answer(s);
    }

    void answer(QTcpSocket *s)
    {
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(status)
                           + " Whatever\r\n"
                             "Content-Type: text/plain\r\nContent-Length: "
                           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        s->write(reply);
        s->flush();
        s->disconnectFromHost();
    }
    // Bytes received so far per socket, kept until the header end shows up.
    QHash<QTcpSocket *, QByteArray> m_pending;

public:
    // Answers the requests held back so far, without serving events.
    void answerHeld()
    {
        // Takes the whole list first, so answering starts from an empty m_held.
        for (QTcpSocket *s : std::exchange(m_held, {}))
            answer(s);
    }

private:
    // Sockets whose requests were recorded but are kept waiting while silent is set.
    QList<QTcpSocket *> m_held;
};
