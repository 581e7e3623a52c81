#pragma once

// The Qt platform plugin the program starts on. The preview player binds SDL
// to the widget's X11 window, which exists only on the xcb platform; in a
// Wayland session with XWayland running, starting on xcb keeps the preview
// on that fast path. Everywhere else Qt's own choice stands (the player then
// paints its frames itself).

#include <QByteArray>
#include <QProcessEnvironment>

// True when `env` describes a Wayland session: XDG_SESSION_TYPE is "wayland"
// or WAYLAND_DISPLAY is set.
bool isWaylandSession(const QProcessEnvironment &env);

// The QT_QPA_PLATFORM value to set before the QApplication exists, or an empty
// array to leave Qt's default. "xcb" for a Wayland session whose X server
// (XWayland) is reachable, unless the user chose a platform already
// (QT_QPA_PLATFORM set and not empty). No side effects.
QByteArray choosePlatform(const QProcessEnvironment &env, bool xServerReachable);

// A connection to an X server, held open. An X server started for one
// program (the Xvfb of `xvfb-run`) resets when its last client leaves and
// refuses connections meanwhile: a start-up check that connected and left
// just before Qt connects could make Qt abort. Kept until Qt's own
// connection is up, the check's connection keeps the server from resetting.
// Made with libxcb opened at run time; needs no Qt objects.
class XServerConnection
{
public:
    XServerConnection() = default;
    // Connects to `display` (a DISPLAY value such as ":0"); not open for an
    // empty name, an unreachable server or without libxcb.
    explicit XServerConnection(const QByteArray &display);
    ~XServerConnection();
    XServerConnection(XServerConnection &&other) noexcept;
    XServerConnection &operator=(XServerConnection &&other) noexcept;
    XServerConnection(const XServerConnection &) = delete;
    XServerConnection &operator=(const XServerConnection &) = delete;

    bool isOpen() const { return m_connection != nullptr; }
    void close();

private:
    void *m_library = nullptr;
    void *m_connection = nullptr;
};

// Whether an X server accepts a connection at `display` (a DISPLAY value such
// as ":0"): connects with libxcb and closes again. False for an empty name or
// when libxcb is not installed. Needs no Qt objects.
bool isXServerReachable(const QByteArray &display);

// Whether a Wayland compositor listens at `name` (a WAYLAND_DISPLAY value:
// a socket name in `runtimeDir`, or an absolute path). False for an empty name.
bool isWaylandReachable(const QByteArray &name, const QByteArray &runtimeDir);

// Whether a QT_QPA_PLATFORM value names a platform that draws without any
// display server (offscreen, minimal, vnc, linuxfb, eglfs).
bool drawsWithoutDisplay(const QByteArray &platform);

// Start-up glue for main(): reads the process environment, asks the X server
// only when the answer matters (a Wayland session without a chosen platform)
// and sets QT_QPA_PLATFORM accordingly. Call before the QApplication is made.
// Returns the value set, or an empty array when nothing was changed. With
// `keep`, a connection made to ask the X server is handed over there, to be
// closed once the QApplication exists.
QByteArray applyPlatformChoice(XServerConnection *keep = nullptr);
