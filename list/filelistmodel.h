#pragma once

#include <QAbstractTableModel>
#include <QHash>

#include <vector>

#include "list/fileinfo.h"

// The rows of the conversion list: one TFileInfo per row, three columns
// ("Video", "Progress", "Actions"). The file path is a row's identity; the
// model keeps an index of paths so appending stays cheap on long lists.
class TFileListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ColVideo = 0, ColProgress = 1, ColActions = 2, ColumnCount = 3 };
    enum Role {
        FileNameRole = Qt::UserRole + 1, // QString: full path
        AudioIndexRole,                  // int: chosen audio track
        StatusRole,                      // QString: status text
    };

    explicit TFileListModel(QObject *parent = nullptr);
    ~TFileListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Row access for the batch driver, the player and the properties command.
    int count() const { return int(m_rows.size()); }
    const TFileInfo &row(int r) const { return m_rows[size_t(r)]; }
    const TFileInfo *record(const QModelIndex &index) const;
    int indexOfFile(const QString &filename) const; // -1 when not listed
    QString fileName(int r) const { return row(r).filename; }
    int audioIndex(int r) const { return row(r).audioindex; }
    QString status(int r) const { return row(r).status; }

    // Changes that repaint the row.
    void setStatus(int r, const QString &status);
    void setAudioIndex(int r, int audioindex);
    void setAudioActiveFrame(int r, bool on);

    // A copy of the record becomes a new last row, unless its path is
    // already listed (exact, case-sensitive). Returns whether a row was made.
    bool AppendRow(const TFileInfo &record);
    // Appends many records in one insertion (same duplicate rule, also
    // among the records themselves). Returns the number of rows made.
    int AppendRows(const TFileInfoList &records);
    void clear();

private:
    static TFileInfo prepared(const TFileInfo &record);
    void rebuildIndex();

    std::vector<TFileInfo> m_rows;
    QHash<QString, int> m_byName; // path -> row
};
