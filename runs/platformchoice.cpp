/*
 * Decides, before Qt starts, whether to force the xcb platform plugin. choosePlatform answers from
 * the environment alone. applyPlatformChoice first asks it with the X server assumed reachable, so
 * a real X connection is made only when the answer could be "xcb". XServerConnection loads libxcb
 * with dlopen, connects, and holds both the library handle and the connection until close(); the
 * destructor and move assignment call close(), and a moved-from object holds neither.
 * isWaylandReachable and drawsWithoutDisplay are standalone probes of the environment and of a
 * Unix socket.
 */
#include "runs/platformchoice.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <utility>

bool isWaylandSession(const QProcessEnvironment &env)
{
    // Either test is enough: an XDG_SESSION_TYPE of "wayland" in any letter case, or any non-empty
    // WAYLAND_DISPLAY, even when XDG_SESSION_TYPE says otherwise.
    return env.value(QStringLiteral("XDG_SESSION_TYPE")).compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0
           || !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

QByteArray choosePlatform(const QProcessEnvironment &env, bool xServerReachable)
{
    // Qt treats an empty QT_QPA_PLATFORM as unset; so do we.
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // Both must hold: a Wayland session whose DISPLAY cannot be reached gives an empty result,
    // which leaves Qt's own choice.
    if (isWaylandSession(env) && xServerReachable)
        return QByteArrayLiteral("xcb");
    return {};
}

namespace {

// libxcb is opened at run time rather than linked: the program needs it only
// for this question, and Qt's xcb plugin brings it wherever X11 can be used.
struct LibraryClose
{
    // Deleter for LibraryPtr: while the unique_ptr holds the handle, each early return in the
    // constructor unloads libxcb again.
    void operator()(void *handle) const { dlclose(handle); }
};
using LibraryPtr = std::unique_ptr<void, LibraryClose>;

// Opaque type: only pointers to it pass between the functions looked up by name, matching their C
// signatures.
struct XcbConnection; // xcb_connection_t
using XcbConnect = XcbConnection *(*)(const char *displayName, int *screen);
using XcbHasError = int (*)(XcbConnection *);
using XcbDisconnect = void (*)(XcbConnection *);

} // namespace

XServerConnection::XServerConnection(const QByteArray &display)
{
    if (display.isEmpty())
        return;
    LibraryPtr lib(dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL));
    if (!lib)
        return;
    const auto connect = reinterpret_cast<XcbConnect>(dlsym(lib.get(), "xcb_connect"));
    const auto hasError = reinterpret_cast<XcbHasError>(dlsym(lib.get(), "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<XcbDisconnect>(dlsym(lib.get(), "xcb_disconnect"));
    // A missing symbol leaves the object closed, just as an unreachable server does.
    if (!connect || !hasError || !disconnect)
        return;
    // xcb_connect always returns an object (an error object on failure) that
    // must be handed back to xcb_disconnect.
    XcbConnection *c = connect(display.constData(), nullptr);
    if (!c)
        return;
    // A connection in error is handed back at once; only a healthy one is kept.
    if (hasError(c) != 0) {
        disconnect(c);
        return;
    }
    m_connection = c;
    // Ownership passes to the members only on success; release() stops the deleter from unloading
    // the library that the open connection still needs.
    m_library = lib.release();
}

XServerConnection::~XServerConnection()
{
    close();
}

XServerConnection::XServerConnection(XServerConnection &&other) noexcept
    : m_library(std::exchange(other.m_library, nullptr))
    , m_connection(std::exchange(other.m_connection, nullptr))
{
}

XServerConnection &XServerConnection::operator=(XServerConnection &&other) noexcept
{
    // The self check keeps x = std::move(x) from closing x. close() runs before the other's
    // handles are taken, so assigning over an open connection does not leak it.
    if (this != &other) {
        close();
        m_library = std::exchange(other.m_library, nullptr);
        m_connection = std::exchange(other.m_connection, nullptr);
    }
    return *this;
}

void XServerConnection::close()
{
    if (m_connection) {
        // Looked up again because only the library handle is stored.
        const auto disconnect = reinterpret_cast<XcbDisconnect>(dlsym(m_library, "xcb_disconnect"));
        if (disconnect)
            disconnect(static_cast<XcbConnection *>(m_connection));
    }
    // Unloaded only after the disconnect, whose code lives in this library.
    if (m_library)
        dlclose(m_library);
    m_connection = nullptr;
    m_library = nullptr;
}

bool isXServerReachable(const QByteArray &display)
{
    // The temporary closes at the end of the expression, so the server sees a client come and go.
    return XServerConnection(display).isOpen();
}

bool isWaylandReachable(const QByteArray &name, const QByteArray &runtimeDir)
{
    if (name.isEmpty())
        return false;
    // A relative name is joined to runtimeDir: "wayland-0" with "/run/user/1000" gives
    // "/run/user/1000/wayland-0". An absolute name is used as given.
    const QByteArray path = name.startsWith('/') ? name : runtimeDir + '/' + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is zeroed by the {} initialiser and must keep a terminating zero, so a path as long
    // as the whole field is refused rather than cut.
    if (path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

bool drawsWithoutDisplay(const QByteArray &platform)
{
    return platform.startsWith("offscreen") || platform.startsWith("minimal") || platform.startsWith("vnc")
           || platform.startsWith("linuxfb") || platform.startsWith("eglfs");
}

QByteArray applyPlatformChoice(XServerConnection *keep)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Connecting to X costs a round trip: only ask when it could change the answer.
    if (choosePlatform(env, true).isEmpty())
        return {};
    XServerConnection x(env.value(QStringLiteral("DISPLAY")).toLocal8Bit());
    const QByteArray platform = choosePlatform(env, x.isOpen());
    // Set in the process environment, which the QApplication made afterwards reads.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // Moving x into keep keeps the connection open after return; without keep, it closes when x is
    // destroyed here.
    if (keep)
        *keep = std::move(x);
    return platform;
}
