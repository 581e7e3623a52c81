#include "settings/settings.h"

#include "list/trackchoice.h"
#include "settings/namepattern.h"
#include "settings/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <limits>

namespace {

const char *const kOrganisation = "Velmora";
const char *const kApplication = "brantik";
const char *const kGroup = "Settings";

// Registry value names are case-insensitive while INI keys are not: look a
// name up among the stored keys ignoring case, preferring an exact match.
class KeyIndex
{
public:
    explicit KeyIndex(const QStringList &keys)
    {
        for (const QString &k : keys) {
            const QString folded = k.toCaseFolded();
            if (!m_keys.contains(folded) || k == folded)
                m_keys.insert(folded, k);
        }
    }

    // The stored key for `name`, or an empty string when none matches.
    QString find(const QString &name) const { return m_keys.value(name.toCaseFolded()); }

private:
    QHash<QString, QString> m_keys;
};

bool isNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

// A string value must have been stored as text.
bool toStringValue(const QVariant &v, QString &out)
{
    if (v.typeId() != QMetaType::QString)
        return false;
    out = v.toString();
    return true;
}

// A 32-bit number, stored as text in the INI file (or as a number by another
// back end). Values above INT_MAX up to 0xFFFFFFFF wrap like a registry
// DWORD read into a signed integer.
bool toIntValue(const QVariant &v, qint32 &out)
{
    qint64 n = 0;
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        bool ok = false;
        n = text.toLongLong(&ok, 10);
        if (!ok)
            return false;
    } else if (isNumberType(v.typeId())) {
        bool ok = false;
        n = v.toLongLong(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    if (n < std::numeric_limits<qint32>::min() || n > qint64(std::numeric_limits<quint32>::max()))
        return false;
    out = qint32(quint32(n));
    return true;
}

// Booleans are stored as numbers: true when not zero. The words "true" and
// "false" that QSettings itself writes for booleans are accepted as well.
bool toBoolValue(const QVariant &v, bool &out)
{
    qint32 n = 0;
    if (toIntValue(v, n)) {
        out = n != 0;
        return true;
    }
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            out = true;
            return true;
        }
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            out = false;
            return true;
        }
    }
    return false;
}

class Reader
{
public:
    explicit Reader(QSettings &store)
        : m_store(store)
        , m_index(store.childKeys())
    {
    }

    // Each returns whether the value exists with a usable type; `out` is
    // left alone otherwise.
    bool string(const char *name, QString &out) const
    {
        QVariant v;
        return value(name, v) && toStringValue(v, out);
    }
    bool integer(const char *name, qint32 &out) const
    {
        QVariant v;
        return value(name, v) && toIntValue(v, out);
    }
    bool boolean(const char *name, bool &out) const
    {
        QVariant v;
        return value(name, v) && toBoolValue(v, out);
    }

private:
    bool value(const char *name, QVariant &v) const
    {
        const QString key = m_index.find(QLatin1String(name));
        if (key.isEmpty())
            return false;
        v = m_store.value(key);
        return v.isValid();
    }

    QSettings &m_store;
    KeyIndex m_index;
};

class Writer
{
public:
    explicit Writer(QSettings &store)
        : m_store(store)
        , m_keys(store.childKeys())
    {
    }

    void string(const char *name, const QString &value) { put(name, QVariant(value)); }
    void integer(const char *name, qint32 value) { put(name, QVariant(value)); }
    void boolean(const char *name, bool value) { put(name, QVariant(value ? 1 : 0)); }

private:
    // A value stored under another spelling of the same name is the same
    // registry value: replace it rather than leave two.
    void put(const char *name, const QVariant &value)
    {
        const QString wanted = QLatin1String(name);
        for (const QString &k : std::as_const(m_keys))
            if (k != wanted && k.compare(wanted, Qt::CaseInsensitive) == 0)
                m_store.remove(k);
        // Setting a value, even an unchanged one, rewrites and flushes the
        // whole file on sync; a run that changed nothing leaves it alone.
        if (m_keys.contains(wanted)) {
            const QVariant stored = m_store.value(wanted);
            if (stored.typeId() == QMetaType::QString && stored.toString() == value.toString())
                return;
        }
        m_store.setValue(wanted, value);
    }

    QSettings &m_store;
    QStringList m_keys;
};

bool isBlankOrControl(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control || c.unicode() < 0x20;
}

} // namespace

Preset defaultPreset()
{
    return Preset{QStringLiteral(QT_TRANSLATE_NOOP("Presets", "CD Quality")),
                  0,
                  0,
                  QStringLiteral("44100"),
                  QStringLiteral("160"),
                  QStringLiteral("stereo"),
                  1};
}

QStringList preferredLanguages(const Settings &s)
{
    return TrackChoice::parseLanguages(s.trackLanguages).value_or(QStringList());
}

int simultaneousConversions(qint32 jobs)
{
    if (jobs <= 0)
        return qBound(1, QThread::idealThreadCount(), int(MaxJobs));
    return qMin(jobs, MaxJobs);
}

QString applicationFolder()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

QString settingsFolder()
{
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganisation),
                          QLatin1String(kApplication));
    return QFileInfo(store.fileName()).absolutePath();
}

QString musicFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    qsizetype begin = 0;
    qsizetype end = dir.size();
    while (begin < end && isBlankOrControl(dir.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(dir.at(end - 1)))
        --end;
    return dir.mid(begin, end - begin);
}

namespace {

// Every stored value: its name in the store, the field it fills and its
// default, declared once for loading, saving and the defaults. A value that
// is not stored, or cannot be read as its field's type, keeps the default.
// Names never change: they are the user's stored settings.
template<typename Visit>
void forEachSetting(Settings &s, Visit &&visit)
{
    const Settings defaults = defaultSettings();
    visit("path", s.path, defaults.path);
    visit("user", s.user, defaults.user);
    visit("output", s.outputFolder, defaults.outputFolder);
    visit("recent", s.recentFolder, defaults.recentFolder);
    visit("samefolder", s.sameFolder, defaults.sameFolder);
    visit("width", s.width, defaults.width);
    visit("height", s.height, defaults.height);
    visit("openfolder", s.openFolder, defaults.openFolder);
    visit("presetname", s.preset.caption, defaults.preset.caption);
    visit("format", s.preset.formatId, defaults.preset.formatId);
    visit("codec", s.preset.codecId, defaults.preset.codecId);
    visit("samplingrate", s.preset.samplingRate, defaults.preset.samplingRate);
    visit("bitrate", s.preset.bitrate, defaults.preset.bitrate);
    visit("channels", s.preset.channels, defaults.preset.channels);
    visit("imageindex", s.preset.imageIndex, defaults.preset.imageIndex);
    visit("recurse", s.recurse, defaults.recurse);
    visit("askoverwrite", s.askOverwrite, defaults.askOverwrite);
    visit("checkupdates", s.checkUpdates, defaults.checkUpdates);
    visit("normalize", s.outputOptions.normalizeLoudness, defaults.outputOptions.normalizeLoudness);
    visit("coverart", s.outputOptions.coverArt, defaults.outputOptions.coverArt);
    visit("allformats", s.allFormats, defaults.allFormats);
    visit("jobs", s.jobs, defaults.jobs);
    visit("tracklanguages", s.trackLanguages, defaults.trackLanguages);
    visit("alltracks", s.allTracks, defaults.allTracks);
    visit("appearance", s.appearance, defaults.appearance);
    visit("restorelist", s.restoreList, defaults.restoreList);
    visit("keeptree", s.keepTree, defaults.keepTree);
    visit("namepattern", s.namePattern, defaults.namePattern);
    visit("splitchapters", s.splitChapters, defaults.splitChapters);
    visit("lyrics", s.lyrics, defaults.lyrics);
    visit("language", s.language, defaults.language);
    visit("portablenames", s.portableNames, defaults.portableNames);
}

// Values the program could not use although their type is right.
bool acceptable(const char *name, qint32 value)
{
    if (qstrcmp(name, "jobs") == 0)
        return value >= 0 && value <= MaxJobs;
    return true;
}

bool acceptable(const char *name, const QString &value)
{
    if (qstrcmp(name, "appearance") == 0)
        return value == QLatin1String("system") || value == QLatin1String("light") || value == QLatin1String("dark");
    if (qstrcmp(name, "namepattern") == 0)
        return NamePattern::problem(value).isEmpty();
    if (qstrcmp(name, "language") == 0)
        return value == Translations::systemChoice() || Translations::shippedLanguages().contains(value);
    return true;
}

struct LoadVisitor
{
    const Reader &reader;
    void operator()(const char *name, QString &field, const QString &fallback) const
    {
        if (!reader.string(name, field) || !acceptable(name, field))
            field = fallback;
    }
    void operator()(const char *name, bool &field, bool fallback) const
    {
        if (!reader.boolean(name, field))
            field = fallback;
    }
    void operator()(const char *name, qint32 &field, qint32 fallback) const
    {
        qint32 value = 0;
        field = reader.integer(name, value) && acceptable(name, value) ? value : fallback;
    }
};

struct SaveVisitor
{
    Writer &writer;
    void operator()(const char *name, const QString &field, const QString &) const { writer.string(name, field); }
    void operator()(const char *name, bool field, bool) const { writer.boolean(name, field); }
    void operator()(const char *name, qint32 field, qint32) const { writer.integer(name, field); }
};

} // namespace

Settings defaultSettings()
{
    Settings s;
    s.path = applicationFolder();
    s.user = QStringLiteral("User");
    s.outputFolder = musicFolder();
    s.recentFolder = s.path;
    s.preset = defaultPreset();
    s.namePattern = NamePattern::Default;
    return s;
}

void loadSettings(Settings &s)
{
    s = defaultSettings();
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganisation),
                    QLatin1String(kApplication));
    if (store.status() != QSettings::NoError)
        return;
    store.beginGroup(QLatin1String(kGroup));
    const Reader r(store);
    forEachSetting(s, LoadVisitor{r});
    // Without a stored "recent" the dialogs start in the stored path.
    QString recent;
    if (!r.string("recent", recent))
        s.recentFolder = s.path;
}

Settings loadedSettings()
{
    Settings s;
    loadSettings(s);
    return s;
}

void saveSettings(const Settings &record)
{
    Settings s = record;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganisation),
                    QLatin1String(kApplication));
    if (!store.isWritable())
        return;
    store.beginGroup(QLatin1String(kGroup));
    Writer w(store);
    forEachSetting(s, SaveVisitor{w});
    store.endGroup();
    store.sync();
}
