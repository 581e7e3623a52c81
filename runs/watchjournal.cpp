/*
 * Remembers, across a folder watcher's runs, which files were converted or failed, keyed by path
 * and by a stat key (size, nanosecond mtime, device:inode identity). open() takes a lock file and
 * reads the journal. verdict() then classifies each file seen, following renames through
 * m_byIdentity and m_gone. recordDone and recordFailed update the maps and arm a single-shot
 * timer, so changes are written together later; flush(), also run by the destructor, writes at
 * once. Reading goes through a streaming tokenizer whose byte cap bounds memory.
 */
#include "runs/watchjournal.h"

#include "runs/liststore.h"
#include "engine/localpath.h"
#include "engine/terminaltext.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <functional>

#include <sys/stat.h>

namespace {

// A journal with any other version is refused on reading as not a journal.
constexpr int FormatVersion = 1;
const char *const FormatName = "free-quillstone watch journal";

} // namespace

WatchJournal::Key WatchJournal::keyOf(const QString &path)
{
    Key key;
    struct stat st = {};
    // A path that cannot be stat'ed, or is not a regular file, yields a key with an empty
    // identity, so no rename can be traced for it.
    if (::stat(LocalPath::encode(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return key;
    key.size = st.st_size;
    // Seconds and nanoseconds are folded into one count: 12 s and 5 ns give 12000000005.
    key.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // Device and inode follow a file across renames on one filesystem; a copy, or a move to
    // another filesystem, gets a new identity.
    key.identity = QStringLiteral("%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
    return key;
}

QString WatchJournal::pathFor(const QString &stateFolder, const QStringList &folders)
{
    // Sorting and deduplicating map the same set of folders, in any order or repeated, to one
    // journal name.
    QStringList sorted = folders;
    sorted.sort();
    sorted.removeDuplicates();
    // Only the first 16 hex digits of the SHA-1 are kept. Folders "/b" and "/a" join as "/a\n/b"
    // before hashing.
    const QByteArray hash =
        QCryptographicHash::hash(LocalPath::encode(sorted.join(u'\n')), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(stateFolder).filePath(QStringLiteral("watch-%1.journal").arg(QString::fromLatin1(hash)));
}

WatchJournal::WatchJournal(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
    // Single-shot, and started only when idle, so many records within the delay end in one write.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WatchJournal::write);
}

WatchJournal::~WatchJournal()
{
    flush();
}

bool WatchJournal::open(QString *error, QString *notice)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // Only a dead owner makes the lock stale: a watcher runs for months.
    m_lock->setStaleLockTime(0);
    // tryLock(0) does not wait. LockFailedError means another process holds the lock; other errors
    // get the plain message.
    if (!m_lock->tryLock(0)) {
        *error = m_lock->error() == QLockFile::LockFailedError
                     ? tr("another watcher already watches these folders (%1 is locked)").arg(m_path)
                     : tr("cannot lock %1").arg(m_path);
        // Without m_lock, write() does nothing, so a watcher that did not get the lock never
        // touches the journal.
        m_lock.reset();
        return false;
    }
    QFile file(m_path);
    // No journal yet: the watcher starts empty, still holding the lock.
    if (!file.exists())
        return true;
    Reason why;
    // A file that cannot be opened is treated like unreadable content, with the file's error text
    // as the reason.
    const bool ok =
        file.open(QIODevice::ReadOnly) ? readFrom(file, &why) : (why = Reason::text(file.errorString()), false);
    file.close();
    if (ok)
        return true;
    // readFrom may have filled the maps before it failed. All four are cleared, so nothing
    // half-read is used.
    m_entries.clear();
    m_byIdentity.clear();
    m_gone.clear();
    m_outputs.clear();
    // Kept for a look; the next write starts a fresh journal.
    const QString aside = m_path + QStringLiteral(".bad");
    // QFile::rename refuses to replace an existing file, so an older ".bad" is removed first.
    QFile::remove(aside);
    if (QFile::rename(m_path, aside))
        *notice = tr("free-quillstone: the watch journal could not be read (%1); it was moved to %2")
                      .arg(why.translated(), aside);
    else
        *notice = tr("free-quillstone: the watch journal %1 could not be read (%2)").arg(m_path, why.translated());
    // True even after setting the journal aside: the watcher goes on empty, and the notice tells
    // the user why.
    return true;
}

WatchJournal::Verdict WatchJournal::verdict(const QString &path, const Key &key)
{
    // A failed entry keeps answering Failed until the file's key changes.
    const auto asRecorded = [](const Entry &e) { return e.failed ? Verdict::Failed : Verdict::Done; };
    const auto it = m_entries.constFind(path);
    // Same path, and the size, mtime and identity are all equal.
    if (it != m_entries.constEnd() && it->key == key)
        return asRecorded(*it);
    if (key.identity.isEmpty())
        return Verdict::New;
    // The same file under another name: renamed (or linked) since.
    const QString other = m_byIdentity.value(key.identity);
    // Another path was recorded with this identity: the file was renamed or hard-linked.
    if (!other.isEmpty() && other != path) {
        const Entry e = m_entries.value(other);
        // Size and mtime must match too; a file changed under its new name stays New.
        if (e.key == key) {
            // If the old path still has this identity (a hard link), its entry stays; otherwise
            // the old name is gone and its entry goes.
            if (keyOf(other).identity != key.identity)
                m_entries.remove(other);
            // record() also points the identity at the new path and schedules a write.
            record(path, e);
            return asRecorded(e);
        }
    }
    // Files missing at load that turn up under a new name are found here once and moved into
    // m_entries.
    const auto gone = m_gone.constFind(key.identity);
    if (gone != m_gone.constEnd() && gone->key == key) {
        const Entry e = *gone;
        m_gone.erase(gone);
        record(path, e);
        return asRecorded(e);
    }
    // A changed file under its recorded path lands here too: a different size gives New.
    return Verdict::New;
}

QStringList WatchJournal::outputsBeforeChange(const QString &path, const Key &key) const
{
    const auto it = m_entries.constFind(path);
    // Outputs come back only for a done entry whose key has changed. A video re-saved under the
    // same path yields its earlier outputs; an unchanged, failed or unknown path yields none.
    if (it == m_entries.constEnd() || it->failed || it->key == key)
        return {};
    return it->outputs;
}

void WatchJournal::recordDone(const QString &path, const Key &key, const QStringList &outputs)
{
    Entry e;
    e.key = key;
    e.outputs = outputs;
    record(path, e);
}

void WatchJournal::recordFailed(const QString &path, const Key &key, const Reason &reason)
{
    Entry e;
    e.key = key;
    e.failed = true;
    // The reason is kept in its English form.
    e.reason = reason.english();
    record(path, e);
}

void WatchJournal::record(const QString &path, Entry entry)
{
    // Copied first because the entry is moved into the map below.
    const Key key = entry.key;
    // m_outputs only grows: outputs of an entry that is replaced stay in the set.
    for (const QString &o : std::as_const(entry.outputs))
        m_outputs.insert(o);
    m_entries.insert(path, std::move(entry));
    if (!key.identity.isEmpty())
        m_byIdentity.insert(key.identity, path);
    changed();
}

void WatchJournal::changed()
{
    m_dirty = true;
    // A running timer is not restarted, so a steady stream of changes is still written once per
    // delay. After a failure, the retry delay applies.
    if (!m_timer.isActive())
        m_timer.start(m_failing ? RetryDelayMs : WriteDelayMs);
}

void WatchJournal::flush()
{
    // write() returns at once when nothing changed or the lock is not held.
    m_timer.stop();
    write();
}

void WatchJournal::write()
{
    if (!m_dirty || !m_lock)
        return;
    Reason error;
    // writeFile replaces the file atomically, so a failure leaves the previous journal whole.
    if (ListStore::writeFile(m_path, encode(), &error)) {
        m_dirty = false;
        // The recovery message is printed once, pairing the single failure message below.
        if (m_failing)
            printErrorLine(tr("free-quillstone: the watch journal %1 is written again").arg(m_path));
        m_failing = false;
        return;
    }
    // The journal on disk is still the previous whole one; the run goes on
    // and this one is written once there is room again.
    if (!m_failing)
        printErrorLine(tr("free-quillstone: cannot write the watch journal %1: %2; trying again later")
                           .arg(m_path, error.translated()));
    m_failing = true;
    // Retries even without a further change, because m_dirty stays true.
    m_timer.start(RetryDelayMs);
}

QByteArray WatchJournal::encode() const
{
    QJsonArray files;
    const auto add = [&files](const QString &path, const Entry &e) {
        QJsonObject o;
        o.insert(QStringLiteral("path"), path);
        // Size and mtime are kept as decimal strings. addEntry parses them back with toLongLong,
        // and text that does not parse makes the entry damaged.
        o.insert(QStringLiteral("size"), QString::number(e.key.size));
        o.insert(QStringLiteral("mtime"), QString::number(e.key.mtimeNs));
        o.insert(QStringLiteral("id"), e.key.identity);
        o.insert(QStringLiteral("status"), e.failed ? QStringLiteral("failed") : QStringLiteral("done"));
        if (e.failed)
            o.insert(QStringLiteral("reason"), e.reason);
        if (!e.outputs.isEmpty())
            o.insert(QStringLiteral("outputs"), QJsonArray::fromStringList(e.outputs));
        files.append(o);
    };
    // Only m_entries are written; gone entries not found again in this run drop out.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        add(it.key(), it.value());
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(FormatName));
    root.insert(QStringLiteral("version"), FormatVersion);
    root.insert(QStringLiteral("files"), files);
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

namespace {

// Reads the journal's JSON piece by piece, so that a long journal costs its
// entries in memory and never a second copy of the whole text: the members
// of the top-level object one by one, the elements of its "files" array each
// handed over as it is read. Values are found by their syntax here (strings,
// nesting) and parsed by Qt one element at a time.
class JsonStream
{
public:
    // Reads from the device's current position in chunks, holding only the current chunk.
    explicit JsonStream(QIODevice &in)
        : m_in(in)
    {
    }

    // The member values of the top-level object, but for `arrayKey`'s array,
    // whose elements go to `element` (one JSON value's text each) instead;
    // false when the text is not one whole JSON object.
    bool readObject(const QString &arrayKey, QHash<QString, QJsonValue> &members,
                    const std::function<void(const QByteArray &)> &element)
    {
        char c = 0;
        // Whitespace is skipped before each token; anything but an object at the top level fails.
        if (!nextToken(c) || c != '{')
            return false;
        if (!nextToken(c))
            return false;
        // An empty object is whole only if nothing but whitespace follows it.
        if (c == '}')
            return atEnd();
        for (;;) {
            QByteArray key;
            if (c != '"' || !readValue(c, key))
                return false;
            // The key's text, quotes included, is parsed by Qt, so escapes in it are decoded
            // before the comparison.
            const QJsonValue keyValue = parsed(key);
            if (!keyValue.isString() || !nextToken(c) || c != ':' || !nextToken(c))
                return false;
            // Only an array under arrayKey is streamed, and an empty array marks it present in
            // members. Any other value, including a non-array under that key, is parsed whole.
            if (keyValue.toString() == arrayKey && c == '[') {
                members.insert(arrayKey, QJsonArray());
                if (!readElements(element))
                    return false;
            } else {
                QByteArray raw;
                if (!readValue(c, raw))
                    return false;
                const QJsonValue value = parsed(raw);
                // Undefined marks text that Qt could not parse as exactly one value.
                if (value.isUndefined())
                    return false;
                // For a repeated key, the last value stays.
                members.insert(keyValue.toString(), value);
            }
            if (!nextToken(c))
                return false;
            if (c == '}')
                return atEnd();
            // After a member only ',' or '}' may follow.
            if (c != ',' || !nextToken(c))
                return false;
        }
    }

    // Whether the text was cut off at the size limit.
    bool tooLong() const { return m_tooLong; }

private:
    // Called after the '[' has been read.
    bool readElements(const std::function<void(const QByteArray &)> &element)
    {
        char c = 0;
        if (!nextToken(c))
            return false;
        if (c == ']')
            return true;
        for (;;) {
            QByteArray raw;
            if (!readValue(c, raw))
                return false;
            // Each element's text is handed over before the next one is read, so one element's
            // text is held at a time.
            element(raw);
            if (!nextToken(c))
                return false;
            if (c == ']')
                return true;
            if (c != ',' || !nextToken(c))
                return false;
        }
    }

    // One value's text, from its first character `first` on.
    bool readValue(char first, QByteArray &raw)
    {
        // raw collects the value's exact text, starting with the character already read.
        raw += first;
        if (first == '"')
            return readStringRest(raw);
        if (first == '{' || first == '[') {
            // closers is a stack of expected closing brackets. For {"a":[1]} it holds "}", then
            // "}]", then "}", then nothing, which ends the value.
            QByteArray closers(1, first == '{' ? '}' : ']');
            char c = 0;
            while (!closers.isEmpty()) {
                if (!get(c))
                    return false;
                raw += c;
                // Strings are skipped whole, so brackets inside them do not count.
                if (c == '"') {
                    if (!readStringRest(raw))
                        return false;
                } else if (c == '{' || c == '[') {
                    closers += c == '{' ? '}' : ']';
                } else if (c == '}' || c == ']') {
                    // A mismatched closer, as in {], fails.
                    if (c != closers.back())
                        return false;
                    closers.chop(1);
                }
            }
            return true;
        }
        // A number, true, false or null: up to the next delimiter.
        char c = 0;
        // Scalars are not checked here; parsed() or the element callback rejects bad ones.
        while (get(c)) {
            if (c == ',' || c == '}' || c == ']' || isSpace(c)) {
                // The delimiter is pushed back so the caller's nextToken sees it; end of input
                // also ends the scalar.
                m_pushed = c;
                break;
            }
            raw += c;
        }
        return true;
    }

    bool readStringRest(QByteArray &raw)
    {
        char c = 0;
        while (get(c)) {
            raw += c;
            // A backslash takes the next character as is, so an escaped quote does not end the
            // string.
            if (c == '\\') {
                if (!get(c))
                    return false;
                raw += c;
            } else if (c == '"') {
                return true;
            }
        }
        // Input ended inside the string.
        return false;
    }

    static QJsonValue parsed(const QByteArray &raw)
    {
        // Qt parses documents: the value inside an array of one.
        const QJsonDocument doc = QJsonDocument::fromJson('[' + raw + ']');
        // Text with more than one value counts as undefined: "1,2" makes an array of two.
        return doc.isArray() && doc.array().size() == 1 ? doc.array().at(0) : QJsonValue(QJsonValue::Undefined);
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    bool nextToken(char &c)
    {
        while (get(c))
            if (!isSpace(c))
                return true;
        return false;
    }

    bool atEnd()
    {
        char c = 0;
        // Any text after the object, or a cut at the size limit, means the object is not whole.
        return !nextToken(c) && !m_tooLong;
    }

    bool get(char &c)
    {
        // The character pushed back by readValue comes first. Only delimiters are pushed, and they
        // are all ASCII, so -1 is never a real character.
        if (m_pushed >= 0) {
            c = char(m_pushed);
            m_pushed = -1;
            return true;
        }
        if (m_at == m_buffer.size()) {
            // Reading stops at MaxFileBytes in all. Reaching it sets m_tooLong, so a cut is told
            // apart from the true end of input.
            if (m_consumed >= WatchJournal::MaxFileBytes) {
                m_tooLong = true;
                return false;
            }
            // Chunks of at most 64 KiB; the last one is shortened so that m_consumed never passes
            // MaxFileBytes.
            m_buffer = m_in.read(qMin<qint64>(64 * 1024, WatchJournal::MaxFileBytes - m_consumed));
            m_consumed += m_buffer.size();
            m_at = 0;
            if (m_buffer.isEmpty())
                return false;
        }
        c = m_buffer.at(m_at++);
        return true;
    }

    QIODevice &m_in;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    qint64 m_consumed = 0;
    int m_pushed = -1;
    bool m_tooLong = false;
};

} // namespace

bool WatchJournal::readFrom(QIODevice &in, Reason *error)
{
    // The reason carries the limit in whole MiB.
    const Reason tooLarge = Reason::numbered(ReasonKind::FileTooLarge, MaxFileBytes / (1024 * 1024));
    // A device that reports a size above the limit is refused before reading. The stream's own
    // count catches what its size did not show.
    if (in.size() > MaxFileBytes) {
        *error = tooLarge;
        return false;
    }
    JsonStream stream(in);
    QHash<QString, QJsonValue> members;
    Reason entryError;
    const bool whole = stream.readObject(QStringLiteral("files"), members, [&](const QByteArray &raw) {
        // After the first bad entry the rest are ignored, but still read, so the syntax check runs
        // to the end.
        if (!entryError.isEmpty())
            return;
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson('[' + raw + ']', &parseError);
        if (doc.isNull()) {
            entryError = Reason::text(parseError.errorString());
            return;
        }
        // Entries before a bad one are already in the maps; open() clears them when this returns
        // false.
        if (!addEntry(doc.array().at(0).toObject()))
            entryError = Reason(ReasonKind::DamagedEntry);
    });
    // A cut-off text also fails to be whole; checking this first reports it as too large rather
    // than damaged.
    if (stream.tooLong()) {
        *error = tooLarge;
        return false;
    }
    if (!whole) {
        *error = Reason(ReasonKind::FileDamaged);
        return false;
    }
    // Checked after the whole parse, since the members may come in any order.
    if (members.value(QStringLiteral("format")).toString() != QLatin1String(FormatName)
        || members.value(QStringLiteral("version")).toInt() != FormatVersion
        || !members.value(QStringLiteral("files")).isArray()) {
        *error = Reason(ReasonKind::NotAJournal);
        return false;
    }
    if (!entryError.isEmpty()) {
        *error = entryError;
        return false;
    }
    return true;
}

bool WatchJournal::addEntry(const QJsonObject &o)
{
    const QString path = o.value(QStringLiteral("path")).toString();
    Entry e;
    bool sizeOk = false, timeOk = false;
    e.key.size = o.value(QStringLiteral("size")).toString().toLongLong(&sizeOk);
    e.key.mtimeNs = o.value(QStringLiteral("mtime")).toString().toLongLong(&timeOk);
    e.key.identity = o.value(QStringLiteral("id")).toString();
    const QString status = o.value(QStringLiteral("status")).toString();
    // A path, both numbers and a known status are required. Reason and outputs are optional, and
    // an empty id is accepted.
    if (path.isEmpty() || !sizeOk || !timeOk || (status != QLatin1String("done") && status != QLatin1String("failed")))
        return false;
    e.failed = status == QLatin1String("failed");
    e.reason = o.value(QStringLiteral("reason")).toString();
    for (const QJsonValue &out : o.value(QStringLiteral("outputs")).toArray())
        e.outputs << out.toString();
    // The outputs of every entry, present or gone, go into m_outputs.
    for (const QString &out : std::as_const(e.outputs))
        m_outputs.insert(out);
    // A file gone since the last run is known only by its identity
    // (renamed meanwhile) and is left out of the next write.
    if (LocalPath::exists(path)) {
        if (!e.key.identity.isEmpty())
            m_byIdentity.insert(e.key.identity, path);
        m_entries.insert(path, std::move(e));
    } else if (!e.key.identity.isEmpty()) {
        m_gone.insert(e.key.identity, std::move(e));
    }
    return true;
}
