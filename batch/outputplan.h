#pragma once

// The output names of one batch, settled before any conversion starts so
// that a rerun gives every input the name the run before gave it: inputs
// whose outputs would share a name get "(2)", "(3)"... in the order of their
// full paths, whatever order the jobs end in. Each output also records which
// input it was made from, so that a rerun can tell its own earlier output
// from another input's.

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class OutputPlan
{
public:
    struct Item
    {
        int row = -1;
        QString input;  // full path
        QString target; // the output's own name (absolute), before any number
        QString source; // sourceOf(input)
    };
    // The source the file `path` records; empty when there is no such file
    // or it records none.
    using RecordedSource = std::function<QString(const QString &path)>;

    // Names every item; replaces what an earlier call assigned. Items that
    // share a target keep the names their earlier outputs have (found
    // through `recorded`); the others get the free ones in the order of
    // their paths: the target, then "(2)", "(3)"...
    void assign(const QList<Item> &items, const RecordedSource &recorded = recordedAt);
    void clear();
    // The name row `row` writes; empty when the row had no item.
    QString nameFor(int row) const { return m_names.value(row); }
    // Whether `path` is the name assigned to a row other than `row`.
    bool takenByOther(const QString &path, int row) const;

    // What an output records of its input (SourceRecord::of): it names the
    // input without revealing its path.
    static QString sourceOf(const QString &input);
    // Whether a record read from an output (of this version or an earlier
    // one) names the input whose sourceOf() is `source`.
    static bool sameSource(const QString &recorded, const QString &source);

    // How an output of this name records its source: the tag key and value
    // to write, or an empty key where the format keeps no tags and the
    // user's state folder holds the record.
    struct Tag
    {
        QString key;
        QString value;
    };
    static Tag sourceTag(const QString &output, const QString &source);
    // The hidden file beside `output` where earlier versions kept its source
    // when no tag fitted; read, never written, and removed once the output
    // is made again.
    static QString sidecarPath(const QString &output);
    // Keeps the record in the state folder when the output's format holds
    // no tags; false when it could not be written.
    static bool recordSource(const QString &output, const QString &source);
    // The source an existing output records, as written (new or old form);
    // empty when it records none (made before sources were recorded, or by
    // another program).
    static QString recordedSource(const QString &output);
    // recordedSource() of `path` when such a file exists.
    static QString recordedAt(const QString &path);

private:
    QHash<int, QString> m_names;
    QHash<QString, int> m_owners;
};
