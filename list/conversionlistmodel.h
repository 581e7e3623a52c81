#pragma once

#include <QAbstractTableModel>
#include <QHash>

#include <vector>

#include "list/mediaentry.h"

// The rows of the conversion list: one MediaEntry per row, three columns
// ("Video", "Progress", "Actions"). The file path is a row's identity; the
// model keeps an index of paths so appending stays cheap on long lists.
class ConversionListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColVideo = 0, ColProgress = 1, ColActions = 2, ColumnCount = 3 };
    enum Role {
        FileNameRole = Qt::UserRole + 1, // QString: full path
        AudioIndexRole,                  // int: chosen audio track
        StatusRole,                      // QString: status text (rowStateText)
        ProgressRole,                    // int: percent of the running conversion, -1 when none
        StatusDetailRole,                // QString: more about the status, in English (the tooltip translates it)
        StateRole,                       // int: the RowState
        OutputRole,                      // QString: the audio file the row's conversion made
    };
    // Where appended records come from: the intake's start fresh (first
    // track, no status); a saved list's keep their track, status, reason
    // and output.
    enum class Origin { Intake, Saved };

    explicit ConversionListModel(QObject *parent = nullptr);
    ~ConversionListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Row access for the batch driver, the player and the properties command.
    int count() const { return int(m_rows.size()); }
    const MediaEntry &row(int r) const { return m_rows[size_t(r)]; }
    const MediaEntry *record(const QModelIndex &index) const;
    int indexOfFile(const QString &filename) const; // -1 when not listed
    QString fileName(int r) const { return row(r).fileName; }
    int audioIndex(int r) const { return row(r).audioIndex; }
    RowState state(int r) const { return row(r).state; }
    // The status text the row shows.
    QString status(int r) const { return rowStateText(row(r).state); }
    int progress(int r) const { return row(r).progress; }
    Reason statusDetail(int r) const { return row(r).statusDetail; }
    QString output(int r) const { return row(r).output; }
    // Every row, for a snapshot (copying shares the rows' strings).
    const std::vector<MediaEntry> &rows() const { return m_rows; }

    // Changes that repaint the row.
    // A new status ends the row's progress bar and drops its detail: set the
    // detail after the status it explains.
    void setState(int r, RowState state);
    // Percent done of the row's running conversion, drawn as a thin bar in
    // its status area; -1 (any negative value) removes the bar, values over
    // 100 count as 100.
    void setProgress(int r, int percent);
    // More about the status, shown as the status area's tooltip (a
    // failure's reason, "output 5.0 s of 10.0 s"); empty clears it.
    void setStatusDetail(int r, const Reason &reason);
    // Every row: no progress bar, no detail (a new batch starts).
    void clearProgressAndDetails();
    // The row's picture (compressed, as MediaEntry::thumbnail).
    void setThumbnail(int r, const QByteArray &picture);
    // The audio file the row's conversion made; empty for none.
    void setOutput(int r, const QString &path);
    void setAudioIndex(int r, int audioindex);
    void setAudioActiveFrame(int r, bool on);

    // A copy of the record becomes a new last row, unless its path is
    // already listed (exact, case-sensitive). Returns whether a row was made.
    // The copy shares the record's strings and compressed thumbnail; the
    // record may go once the row is made.
    bool appendRow(const MediaEntry &record);
    // Appends many records in one insertion (same duplicate rule, also
    // among the records themselves). Returns the number of rows made.
    int appendRows(const MediaEntryList &records, Origin origin = Origin::Intake);
    void clear();

private:
    static MediaEntry prepared(const MediaEntry &record, Origin origin = Origin::Intake);
    void rebuildIndex();
    void statusAreaChanged(int r);

    std::vector<MediaEntry> m_rows;
    QHash<QString, int> m_byName; // path -> row
};
