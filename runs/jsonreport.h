#pragma once

// The automatic mode's report for programs (--json, --report): one compact
// JSON object per line for each input as soon as its outcome is known, then
// one summary object. Lines go to standard output and/or are appended to a
// report file that several runs may share: the file is opened with O_APPEND
// and each line is one write(), so lines of parallel runs never interleave.
//
// Names are file names, which need not be valid UTF-8: the "input" and
// "outputs" fields carry them as text (invalid bytes replaced), and
// "input_b64"/"outputs_b64" carry the bytes themselves when the text cannot
// give them back.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class JsonReport
{
public:
    // One input's line.
    struct Record
    {
        QString input;
        QStringList outputs;
        QString status; // done, skipped, failed, incomplete, stopped, planned
        QString reason;
        QString failure;           // for a failed input: "permanent" or "transient"
        double sourceSeconds = -1; // -1: unknown (null)
        double outputSeconds = -1;
        double elapsed = -1;
    };
    struct Counts
    {
        int converted = 0;
        int skipped = 0;
        int failed = 0;
        int stopped = 0;
        int notStarted = 0;
    };

    JsonReport() = default;
    ~JsonReport();
    JsonReport(const JsonReport &) = delete;
    JsonReport &operator=(const JsonReport &) = delete;

    // Lines go to standard output.
    void setToStandardOutput(bool on) { m_toStdout = on; }
    // Appends the lines to `path`, made (with its folder) when missing. False, with `error`
    // saying why, when it cannot be opened.
    bool openFile(const QString &path, QString *error = nullptr);
    bool isActive() const { return m_toStdout || m_fd >= 0; }

    // The bytes of names that the text cannot give back (as read from a
    // list), by the name as the program knows it.
    void setRawNames(QHash<QString, QByteArray> rawNames) { m_rawNames = std::move(rawNames); }

    // The line of one record or of the summary, ending in '\n'.
    QByteArray recordLine(const Record &record) const;
    static QByteArray summaryLine(const Counts &counts, int exitCode);

    // Writes a line; safe from any thread. False when standard output could
    // not take it (its reader is gone); a report file that fails is
    // reported on stderr once.
    bool write(const QByteArray &line);

private:
    // The name's bytes when its text does not round-trip, else empty.
    std::optional<QByteArray> rawBytes(const QString &name) const;

    bool m_toStdout = false;
    int m_fd = -1;
    std::atomic_bool m_fileFailed{false};
    QHash<QString, QByteArray> m_rawNames;
};
