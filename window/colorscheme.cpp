#include "window/colorscheme.h"

#include "runs/applog.h"
#include "resources/iconcollection.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStyle>
#include <QWidget>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps its value in one variant (ReadOne) or two (the older
// Read); either way the number is at the bottom.
QVariant unwrapped(QVariant value)
{
    for (int depth = 0;
         depth < 4 && value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>();
         ++depth)
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

} // namespace

namespace ColorScheme {

Appearance appearanceFromText(const QString &text)
{
    if (text.compare(QLatin1String("light"), Qt::CaseInsensitive) == 0)
        return Appearance::Light;
    if (text.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0)
        return Appearance::Dark;
    return Appearance::System;
}

QString appearanceText(Appearance appearance)
{
    switch (appearance) {
    case Appearance::Light: return QStringLiteral("light");
    case Appearance::Dark: return QStringLiteral("dark");
    case Appearance::System: break;
    }
    return QStringLiteral("system");
}

QPalette lightPalette()
{
    // The style's own light palette: what the program was drawn for.
    return QApplication::style()->standardPalette();
}

QPalette darkPalette()
{
    const QColor window(45, 48, 53);
    const QColor base(32, 35, 40);
    const QColor text(232, 232, 232);
    const QColor disabledText(128, 132, 138);
    QPalette p(window);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, off ? disabledText : text);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::AlternateBase, QColor(40, 44, 50));
        p.setColor(g, QPalette::ToolTipBase, QColor(60, 64, 70));
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::PlaceholderText, disabledText);
        p.setColor(g, QPalette::Text, off ? disabledText : text);
        p.setColor(g, QPalette::Button, QColor(58, 62, 68));
        p.setColor(g, QPalette::ButtonText, off ? disabledText : text);
        p.setColor(g, QPalette::BrightText, QColor(255, 120, 120));
        p.setColor(g, QPalette::Light, QColor(80, 85, 92));
        p.setColor(g, QPalette::Midlight, QColor(68, 72, 79));
        p.setColor(g, QPalette::Mid, QColor(70, 74, 80));
        p.setColor(g, QPalette::Dark, QColor(25, 27, 30));
        p.setColor(g, QPalette::Shadow, QColor(10, 10, 12));
        p.setColor(g, QPalette::Highlight, off ? QColor(60, 66, 75) : QColor(45, 105, 170));
        p.setColor(g, QPalette::HighlightedText, off ? disabledText : QColor(255, 255, 255));
        p.setColor(g, QPalette::Link, QColor(110, 170, 255));
        p.setColor(g, QPalette::LinkVisited, QColor(180, 140, 255));
    }
    return p;
}

} // namespace ColorScheme

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : DesktopColorScheme(QDBusConnection::sessionBus(), parent)
{
}

DesktopColorScheme::DesktopColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected()) {
        qCDebug(lcApp) << "no session bus: the palette decides between light and dark";
        return;
    }
    // Any sender of the portal's signal on the portal's path: matching by the
    // portal's name would depend on the bus first telling who owns it, and a
    // change before that answer would be lost.
    // The slot's argument types are looked up by name: QDBusVariant's must
    // be known first, or the connection is refused and the desktop's later
    // switches never arrive.
    qRegisterMetaType<QDBusVariant>();
    if (!m_bus.connect(QString(), kPortalPath, kPortalInterface, QStringLiteral("SettingChanged"), this,
                       SLOT(settingChanged(QString, QString, QDBusVariant))))
        qCWarning(lcApp) << "cannot follow the desktop's colour scheme:" << m_bus.lastError().message();
    ask("ReadOne");
}

DesktopColorScheme::Preference DesktopColorScheme::fromPortalValue(uint value)
{
    switch (value) {
    case 1: return Preference::Dark;
    case 2: return Preference::Light;
    default: return Preference::NoPreference;
    }
}

void DesktopColorScheme::ask(const char *method)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface, QLatin1String(method));
    call << kAppearanceGroup << kColorSchemeKey;
    // Never waits: the answer switches the scheme when it comes.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 2000), this);
    const bool readOne = qstrcmp(method, "ReadOne") == 0;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, readOne](QDBusPendingCallWatcher *w) { answered(w, readOne); });
}

void DesktopColorScheme::answered(QDBusPendingCallWatcher *call, bool readOne)
{
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        // Portals before version 2 know only Read.
        if (readOne && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            ask("Read");
        else
            qCDebug(lcApp) << "no colour scheme from the desktop portal:" << reply.errorMessage();
        return;
    }
    bool ok = false;
    const uint value = unwrapped(reply.arguments().constFirst()).toUInt(&ok);
    if (ok)
        setPreference(fromPortalValue(value));
}

void DesktopColorScheme::settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group != kAppearanceGroup || key != kColorSchemeKey)
        return;
    bool ok = false;
    const uint number = unwrapped(value.variant()).toUInt(&ok);
    if (ok)
        setPreference(fromPortalValue(number));
}

void DesktopColorScheme::setPreference(Preference preference)
{
    if (preference == m_preference)
        return;
    m_preference = preference;
    emit preferenceChanged(preference);
}

namespace {

// The palette the platform gave the program, taken before any switcher
// replaced it (there may be more than one window over a run).
const QPalette &platformPalette()
{
    static const QPalette palette = QGuiApplication::palette();
    return palette;
}

bool g_overridden = false; // some switcher replaced the platform's palette

} // namespace

AppearanceSwitcher::AppearanceSwitcher(DesktopColorScheme *desktop, QObject *parent)
    : QObject(parent)
    , m_desktop(desktop)
{
    platformPalette();
    if (m_desktop)
        connect(m_desktop, &DesktopColorScheme::preferenceChanged, this, &AppearanceSwitcher::apply);
}

void AppearanceSwitcher::setAppearance(ColorScheme::Appearance appearance)
{
    if (appearance == m_appearance && m_applied)
        return;
    m_appearance = appearance;
    apply();
}

bool AppearanceSwitcher::isDark() const
{
    return QsIcons::isDarkPalette(QGuiApplication::palette());
}

void AppearanceSwitcher::apply()
{
    using ColorScheme::Appearance;
    const auto preference = m_desktop ? m_desktop->preference() : DesktopColorScheme::Preference::Unknown;
    QPalette wanted;
    if (m_appearance == Appearance::Dark
        || (m_appearance == Appearance::System && preference == DesktopColorScheme::Preference::Dark))
        wanted = ColorScheme::darkPalette();
    else if (m_appearance == Appearance::Light
             || (m_appearance == Appearance::System && preference == DesktopColorScheme::Preference::Light))
        wanted = ColorScheme::lightPalette();
    else if (!g_overridden)
        return; // the platform's own palette, dark or light as it is, and its own changes
    else
        wanted = platformPalette();
    m_applied = true;
    g_overridden = !(wanted == platformPalette());
    if (wanted == QGuiApplication::palette())
        return;
    QApplication::setPalette(wanted);
    // Every widget hears ApplicationPaletteChange, takes the new palette and
    // repaints; the ones with colours of their own pick their light or dark
    // set again. Qt tells the widgets itself only once its event loop runs,
    // and the stored choice is applied before that.
    QEvent changed(QEvent::ApplicationPaletteChange);
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *w : widgets)
        QCoreApplication::sendEvent(w, &changed);
}
