#pragma once

// Light or dark: what the desktop prefers (the freedesktop settings portal's
// "color-scheme" over D-Bus, the palette's own darkness where no portal
// answers) or what the user chose in the settings, applied to the whole
// application and followed live.

#include <QDBusConnection>
#include <QObject>
#include <QPalette>
#include <QString>

class QDBusPendingCallWatcher;
class QDBusVariant;

namespace ColorScheme {

// The "Appearance" setting.
enum class Appearance { System, Light, Dark };

// Stored as "system", "light" or "dark"; anything else reads as System.
Appearance appearanceFromText(const QString &text);
QString appearanceText(Appearance appearance);

// The application's palettes for either scheme. The dark one keeps the
// rows' colours readable: every text role is light on a dark ground.
QPalette lightPalette();
QPalette darkPalette();

} // namespace ColorScheme

// The desktop's colour-scheme preference, read from the settings portal
// (org.freedesktop.portal.Settings) without blocking, and followed through
// its SettingChanged signal. Silent when there is no bus or no portal.
class DesktopColorScheme : public QObject
{
    Q_OBJECT
public:
    enum class Preference { Unknown, NoPreference, Dark, Light };

    // Asks the portal on `bus` (the session bus by default).
    explicit DesktopColorScheme(QObject *parent = nullptr);
    DesktopColorScheme(const QDBusConnection &bus, QObject *parent);

    Preference preference() const { return m_preference; }

    // The portal's value (0 none, 1 dark, 2 light) as a preference.
    static Preference fromPortalValue(uint value);

signals:
    void preferenceChanged(DesktopColorScheme::Preference preference);

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void ask(const char *method);
    void answered(QDBusPendingCallWatcher *call, bool readOne);
    void setPreference(Preference preference);

    QDBusConnection m_bus;
    Preference m_preference = Preference::Unknown;
};

// Applies the chosen appearance to the application: the light or dark
// palette, or for System the desktop's preference, and where the desktop
// says nothing, the palette the platform gave the program.
class AppearanceSwitcher : public QObject
{
    Q_OBJECT
public:
    AppearanceSwitcher(DesktopColorScheme *desktop, QObject *parent = nullptr);

    void setAppearance(ColorScheme::Appearance appearance);
    ColorScheme::Appearance appearance() const { return m_appearance; }
    // Whether the application shows the dark scheme now.
    bool isDark() const;

private:
    void apply();

    DesktopColorScheme *m_desktop;
    ColorScheme::Appearance m_appearance = ColorScheme::Appearance::System;
    bool m_applied = false;
};
