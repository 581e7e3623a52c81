#include "list/conversionlistmodel.h"

#include <QSet>

ConversionListModel::ConversionListModel(QObject *parent) : QAbstractTableModel(parent) {}

ConversionListModel::~ConversionListModel() = default;

int ConversionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int ConversionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const MediaEntry *ConversionListModel::record(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= count())
        return nullptr;
    return &m_rows[size_t(index.row())];
}

QVariant ConversionListModel::data(const QModelIndex &index, int role) const
{
    const MediaEntry *r = record(index);
    if (!r)
        return {};
    switch (role) {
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
    case FileNameRole:
        return r->fileName;
    case AudioIndexRole:
        return r->audioIndex;
    case StatusRole:
        return r->status;
    default:
        return {};
    }
}

QVariant ConversionListModel::headerData(int section, Qt::Orientation orientation, int role) const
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

Qt::ItemFlags ConversionListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

int ConversionListModel::indexOfFile(const QString &filename) const
{
    return m_byName.value(filename, -1);
}

void ConversionListModel::setStatus(int r, const QString &status)
{
    if (r < 0 || r >= count() || m_rows[size_t(r)].status == status)
        return;
    m_rows[size_t(r)].status = status;
    const QModelIndex i = index(r, ColProgress);
    emit dataChanged(i, i, {Qt::DisplayRole, StatusRole});
}

void ConversionListModel::setAudioIndex(int r, int audioindex)
{
    if (r < 0 || r >= count())
        return;
    MediaEntry &rec = m_rows[size_t(r)];
    if (audioindex < 0 || audioindex >= rec.audioTracks.size() || rec.audioIndex == audioindex)
        return;
    rec.audioIndex = audioindex;
    const QModelIndex i = index(r, ColVideo);
    emit dataChanged(i, i, {AudioIndexRole});
}

void ConversionListModel::setAudioActiveFrame(int r, bool on)
{
    if (r < 0 || r >= count() || m_rows[size_t(r)].audioFrameShown == on)
        return;
    m_rows[size_t(r)].audioFrameShown = on;
    const QModelIndex i = index(r, ColVideo);
    emit dataChanged(i, i, {});
}

MediaEntry ConversionListModel::prepared(const MediaEntry &record)
{
    // Only the shown fields travel into a row; the hover and button states
    // start cleared and the first audio track is chosen.
    MediaEntry row;
    row.title = record.title;
    row.format = record.format;
    row.fileName = record.fileName;
    row.duration = record.duration;
    row.status = record.status;
    row.fileSize = record.fileSize;
    row.resolution = record.resolution;
    row.videoFormat = record.videoFormat;
    row.hasVideo = record.hasVideo;
    row.audioTracks = record.audioTracks;
    row.subtitles = record.subtitles;
    row.audioIndex = 0;
    // Painting is a plain blit of a ready pixmap: convert once here. The row
    // keeps only the pixmap (the record's image stays with the record), so a
    // long list holds each picture once.
    if (!record.image.isNull())
        row.thumb = QPixmap::fromImage(record.image);
    return row;
}

bool ConversionListModel::appendRow(const MediaEntry &record)
{
    if (m_byName.contains(record.fileName))
        return false;
    const int r = count();
    beginInsertRows(QModelIndex(), r, r);
    m_rows.push_back(prepared(record));
    m_byName.insert(record.fileName, r);
    endInsertRows();
    return true;
}

int ConversionListModel::appendRows(const MediaEntryList &records)
{
    std::vector<const MediaEntry *> fresh;
    QSet<QString> seen;
    for (const MediaEntry &rec : records) {
        if (m_byName.contains(rec.fileName) || seen.contains(rec.fileName))
            continue;
        seen.insert(rec.fileName);
        fresh.push_back(&rec);
    }
    if (fresh.empty())
        return 0;
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + int(fresh.size()) - 1);
    m_rows.reserve(m_rows.size() + fresh.size());
    for (const MediaEntry *rec : fresh) {
        m_byName.insert(rec->fileName, count());
        m_rows.push_back(prepared(*rec));
    }
    endInsertRows();
    return int(fresh.size());
}

bool ConversionListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > this->count())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    rebuildIndex();
    endRemoveRows();
    return true;
}

void ConversionListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_byName.clear();
    endResetModel();
}

void ConversionListModel::rebuildIndex()
{
    m_byName.clear();
    m_byName.reserve(qsizetype(m_rows.size()));
    for (int i = 0; i < count(); ++i)
        m_byName.insert(m_rows[size_t(i)].fileName, i);
}
