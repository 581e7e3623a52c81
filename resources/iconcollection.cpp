#include "resources/iconcollection.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <atomic>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initIconResources()
{
    Q_INIT_RESOURCE(qs_icons);
}

namespace QsIcons {

namespace {

struct Entry
{
    const char *file;  // own SVG in the resource folder ":/icons"
    const char *theme; // freedesktop icon name, or nullptr
};

// Only names whose freedesktop meaning matches the position's meaning are
// taken from the theme; the rest are always the program's own.
const Entry kToolBar[ToolBarIconCount] = {
    {"tb00_addvideo", nullptr},
    {"tb01_addfolder", nullptr},
    {"tb02_remove", "list-remove"},
    {"tb03_clear", "edit-clear-all"},
    {"tb04_convert", nullptr},
    {"tb05_stop", "process-stop"},
    {"tb06_settings", "preferences-system"},
    {"tb07_help", "help-contents"},
    {"tb08_properties", "document-properties"},
    {"tb09_audio", "audio-x-generic"},
    {"tb10_video", "video-x-generic"},
    {"tb11_tag", nullptr},
    {"tb12_arrow", "go-next"},
    {"tb13_info", "dialog-information"},
    {"tb14_web", "internet-web-browser"},
    {"tb15_mail", "mail-message-new"},
    {"tb16_encoder", nullptr},
    {"tb17_folder", "folder"},
    {"tb18_general", nullptr},
    {"tb19_about", "help-about"},
    {"tb20_previous", "media-skip-backward"},
    {"tb21_play", "media-playback-start"},
    {"tb22_pause", "media-playback-pause"},
    {"tb23_stop", "media-playback-stop"},
    {"tb24_next", "media-skip-forward"},
    {"tb25_playoverlay", nullptr},
    {"tb26_facebook", nullptr},
    {"tb27_twitter", nullptr},
};

const Entry kNode[NodeIconCount] = {
    {"nd00_delete", nullptr},  {"nd01_done", nullptr},      {"nd02_clock", nullptr},     {"nd03_speaker", nullptr},
    {"nd04_film", nullptr},    {"nd05_zipfolder", nullptr}, {"nd06_failed", nullptr},    {"nd07_processing", nullptr},
    {"nd08_picture", nullptr}, {"nd09_dropdown", nullptr},  {"nd10_subtitles", nullptr},
};

// The desktop's theme comes first so the program matches the user's desktop;
// a bare X server or a theme without the name falls back to our own SVGs.
// Tests switch it off to get the same pictures on every machine.
std::atomic<bool> g_useTheme{true};

void ensureResources()
{
    // The SVGs live in a static library: make sure its resource block is
    // registered even when nothing else referenced it.
    static const bool once = [] {
        initIconResources();
        return true;
    }();
    Q_UNUSED(once);
}

QIcon ownIcon(const char *file)
{
    ensureResources();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(file)));
}

// The theme's picture at every size the theme has it that large, our own
// picture where the theme only has a smaller one. A theme picture smaller
// than its slot would shrink a toolbar button's icon and lift its caption
// above its neighbours' (many themes stop at 24 pixels for these names).
class ThemeFirstEngine : public QIconEngine
{
public:
    ThemeFirstEngine(const QIcon &theme, const QIcon &own)
        : m_theme(theme)
        , m_own(own)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        choose(rect.size(), mode, state).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return choose(size, mode, state).pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` is in device pixels here; the chosen icon wants the logical one.
        const QSize logical = scale > 0 ? (QSizeF(size) / scale).toSize() : size;
        return choose(size, mode, state).pixmap(logical, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return choose(size, mode, state).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_own.availableSizes(mode, state);
    }
    QString iconName() override { return m_theme.name(); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("QsThemeFirst"); }
    QIconEngine *clone() const override { return new ThemeFirstEngine(m_theme, m_own); }

private:
    const QIcon &choose(const QSize &size, QIcon::Mode mode, QIcon::State state) const
    {
        const QSize has = m_theme.actualSize(size, mode, state);
        return has.width() >= size.width() || has.height() >= size.height() ? m_theme : m_own;
    }

    QIcon m_theme;
    QIcon m_own;
};

QIcon pick(const Entry &e)
{
    const QIcon own = ownIcon(e.file);
    if (e.theme && g_useTheme.load()) {
        const QString name = QLatin1String(e.theme);
        if (QIcon::hasThemeIcon(name))
            return QIcon(new ThemeFirstEngine(QIcon::fromTheme(name), own));
    }
    return own;
}

} // namespace

void setUseThemeIcons(bool use)
{
    g_useTheme.store(use);
}
bool useThemeIcons()
{
    return g_useTheme.load();
}

QIcon appIcon(int position)
{
    if (position < 0 || position >= ToolBarIconCount)
        return {};
    return pick(kToolBar[position]);
}

QIcon nodeIcon(int position)
{
    if (position < 0 || position >= NodeIconCount)
        return {};
    return pick(kNode[position]);
}

QIcon ownAppIcon(int position)
{
    if (position < 0 || position >= ToolBarIconCount)
        return {};
    return ownIcon(kToolBar[position].file);
}

QIcon ownNodeIcon(int position)
{
    if (position < 0 || position >= NodeIconCount)
        return {};
    return ownIcon(kNode[position].file);
}

QString appIconThemeName(int position)
{
    if (position < 0 || position >= ToolBarIconCount || !kToolBar[position].theme)
        return {};
    return QLatin1String(kToolBar[position].theme);
}

QString nodeIconThemeName(int position)
{
    if (position < 0 || position >= NodeIconCount || !kNode[position].theme)
        return {};
    return QLatin1String(kNode[position].theme);
}

QFont programFont(int pixelSize, bool bold)
{
    static const bool haveTahoma = QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
    QFont f = haveTahoma ? QFont(QStringLiteral("Tahoma")) : QGuiApplication::font();
    if (!haveTahoma)
        f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QIcon programIcon()
{
    return ownIcon("free-quillstone");
}

QPixmap iconPixmap(const QIcon &icon, int logicalSize, qreal devicePixelRatio)
{
    return icon.pixmap(QSize(logicalSize, logicalSize), devicePixelRatio);
}

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QString roundedButtonStyleSheet(const QColor &highlight)
{
    const QString hl = highlight.name();
    if (isDarkPalette(QGuiApplication::palette()))
        return QStringLiteral(
                   "QPushButton { background-color: #3a3e44; color: #e8e8e8; border: 1px solid #6a6f76;"
                   " border-radius: 4px; padding: 2px 2px; }"
                   "QPushButton:hover { border-color: %1; color: #ffffff; }"
                   "QPushButton:pressed { background-color: #2c3440; border-color: %1; color: #ffffff; }"
                   "QPushButton:focus { border-color: %1; }"
                   "QPushButton:disabled { color: #80848a; border-color: #4a4e54; background-color: #33363b; }")
            .arg(hl);
    return QStringLiteral("QPushButton { background-color: #ffffff; color: #000000; border: 1px solid #a0a0a0;"
                          " border-radius: 4px; padding: 2px 2px; }"
                          "QPushButton:hover { border-color: %1; color: %1; }"
                          "QPushButton:pressed { background-color: #eef4fb; border-color: %1; color: %1; }"
                          "QPushButton:focus { border-color: %1; }"
                          "QPushButton:disabled { color: #a0a0a0; border-color: #d0d0d0; background-color: #fafafa; }")
        .arg(hl);
}

QString roundedButtonStyleSheet()
{
    return roundedButtonStyleSheet(QGuiApplication::palette().color(QPalette::Highlight));
}

} // namespace QsIcons
