/*
 * Keeps the conversion list's rows in a vector of TFileInfo, with a hash from each file path to
 * its row number, and serves them to Qt views as a three-column table. Views read through data and
 * headerData. Callers change rows only through the setters, which emit dataChanged just when a
 * value really changes. Appending refuses any path already in the hash, and removal rebuilds the
 * hash because later rows move up.
 */
#include "list/filelistmodel.h"

#include <QSet>

TFileListModel::TFileListModel(QObject *parent) : QAbstractTableModel(parent) {}

TFileListModel::~TFileListModel() = default;

int TFileListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children, so any valid parent gets zero rows and
    // columns.
    return parent.isValid() ? 0 : count();
}

int TFileListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const TFileInfo *TFileListModel::record(const QModelIndex &index) const
{
    // An index from another model, or one whose row no longer exists, yields null, so data()
    // answers an empty QVariant instead of reading past the vector.
    if (!index.isValid() || index.model() != this || index.row() >= count())
        return nullptr;
    return &m_rows[size_t(index.row())];
}

QVariant TFileListModel::data(const QModelIndex &index, int role) const
{
    const TFileInfo *r = record(index);
    if (!r)
        return {};
    switch (role) {
    // The Actions column gets no text; only Video shows the title and Progress the status.
    case Qt::DisplayRole:
        if (index.column() == ColVideo)
            return r->title;
        if (index.column() == ColProgress)
            return r->status;
        return {};
    case Qt::ToolTipRole:
        return tr("Conversion List");
    case Qt::TextAlignmentRole:
        if (index.column() == ColProgress)
            return int(Qt::AlignCenter);
        return {};
    // The custom roles give delegates the raw fields whatever the index's column.
    case FileNameRole:
        return r->filename;
    case AudioIndexRole:
        return r->audioindex;
    case StatusRole:
        return r->status;
    default:
        return {};
    }
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColVideo:
        return tr("Video");
    case ColProgress:
        return tr("Progress");
    case ColActions:
        return tr("Actions");
    default:
        return {};
    }
}

Qt::ItemFlags TFileListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

int TFileListModel::indexOfFile(const QString &filename) const
{
    // Gives -1 when the path is not listed; AppendRow, AppendRows, removeRows and clear keep the
    // hash in step with m_rows.
    return m_byName.value(filename, -1);
}

void TFileListModel::setStatus(int r, const QString &status)
{
    // Writing the same status again emits nothing, so repeated updates with unchanged text cost no
    // repaint.
    if (r < 0 || r >= count() || m_rows[size_t(r)].status == status)
        return;
    m_rows[size_t(r)].status = status;
    const QModelIndex i = index(r, ColProgress);
    emit dataChanged(i, i, {Qt::DisplayRole, StatusRole});
}

void TFileListModel::setAudioIndex(int r, int audioindex)
{
    if (r < 0 || r >= count())
        return;
    TFileInfo &rec = m_rows[size_t(r)];
    // The index must name one of the row's audio tracks: a row without audio refuses every value,
    // and with tracks 0 and 1 a request for 2 is ignored.
    if (audioindex < 0 || audioindex >= rec.audio.size() || rec.audioindex == audioindex)
        return;
    rec.audioindex = audioindex;
    const QModelIndex i = index(r, ColVideo);
    emit dataChanged(i, i, {AudioIndexRole});
}

void TFileListModel::setAudioActiveFrame(int r, bool on)
{
    if (r < 0 || r >= count() || m_rows[size_t(r)].audioactiveframe == on)
        return;
    m_rows[size_t(r)].audioactiveframe = on;
    const QModelIndex i = index(r, ColVideo);
    // An empty role list tells views that any role of the cell may have changed.
    emit dataChanged(i, i, {});
}

TFileInfo TFileListModel::prepared(const TFileInfo &record)
{
    // Only the shown fields travel into a row; the hover and button states
    // start cleared and the first audio track is chosen.
    TFileInfo row;
    row.title = record.title;
    row.format = record.format;
    row.filename = record.filename;
    row.duration = record.duration;
    row.status = record.status;
    row.filesize = record.filesize;
    row.resolution = record.resolution;
    row.vformat = record.vformat;
    row.hasvideo = record.hasvideo;
    row.audio = record.audio;
    row.subtitle = record.subtitle;
    row.audioindex = 0;
    // Painting is a plain blit of a ready pixmap: convert once here. The row
    // keeps only the pixmap (the record's image stays with the record), so a
    // long list holds each picture once.
    if (!record.image.isNull())
        row.thumb = QPixmap::fromImage(record.image);
    return row;
}

bool TFileListModel::AppendRow(const TFileInfo &record)
{
    if (m_byName.contains(record.filename))
        return false;
    // The count before the push is the new row's position: with 4 rows, r is 4.
    const int r = count();
    beginInsertRows(QModelIndex(), r, r);
    m_rows.push_back(prepared(record));
    m_byName.insert(record.filename, r);
    endInsertRows();
    return true;
}

int TFileListModel::AppendRows(const TFileInfoList &records)
{
    // Pointers into records stay valid for the whole call; seen catches repeats within the batch,
    // so two records with one path give one row, the first.
    std::vector<const TFileInfo *> fresh;
    QSet<QString> seen;
    for (const TFileInfo &rec : records) {
        if (m_byName.contains(rec.filename) || seen.contains(rec.filename))
            continue;
        seen.insert(rec.filename);
        fresh.push_back(&rec);
    }
    if (fresh.empty())
        return 0;
    const int first = count();
    // One insertion covers all new rows: with 5 rows and 3 fresh records the range is 5 to 7.
    beginInsertRows(QModelIndex(), first, first + int(fresh.size()) - 1);
    m_rows.reserve(m_rows.size() + fresh.size());
    for (const TFileInfo *rec : fresh) {
        // count() is read before push_back, so each path maps to the row it is about to fill.
        m_byName.insert(rec->filename, count());
        m_rows.push_back(prepared(*rec));
    }
    endInsertRows();
    return int(fresh.size());
}

bool TFileListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > this->count())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Erasing shifts every later row up, so the hash is rebuilt: removing row 1 of 4 moves the
    // former row 3 to 2.
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    rebuildIndex();
    endRemoveRows();
    return true;
}

void TFileListModel::clear()
{
    // A reset tells views to drop every index at once instead of removing rows one by one.
    beginResetModel();
    m_rows.clear();
    m_byName.clear();
    endResetModel();
}

void TFileListModel::rebuildIndex()
{
    m_byName.clear();
    m_byName.reserve(qsizetype(m_rows.size()));
    for (int i = 0; i < count(); ++i)
        m_byName.insert(m_rows[size_t(i)].filename, i);
}
