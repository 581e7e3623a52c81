/*
 * Keeps the conversion list's rows in a vector of MediaEntry and serves them to Qt views as a flat
 * table with three columns. A hash from file path to row number makes duplicate checks cheap.
 * Appends go through prepared and skip any path already listed. A removal erases from the vector
 * and then rebuilds the whole hash, because every later row moves up. Each setter checks the row
 * number and returns early when nothing would change, then emits dataChanged for one cell with
 * just the roles it touched. data answers display, tooltip, accessibility and custom roles from
 * one record, and rowDescription composes the spoken summary.
 */
#include "list/conversionlistmodel.h"

#include <QSet>

#include <algorithm>

#include "engine/displaytext.h"

namespace {

// What a screen reader says after a row's name: everything the row paints
// besides its title, in the order the eye reads it.
QString rowDescription(const MediaEntry &r)
{
    QStringList parts;
    if (!r.duration.isEmpty())
        parts << ConversionListModel::tr("Duration %1").arg(r.duration);
    // With no resolution the format stands alone, and with both empty the Video part is left out.
    const QString video = r.resolution.isEmpty() ? r.videoFormat : r.resolution + QLatin1Char(' ') + r.videoFormat;
    if (!video.isEmpty())
        parts << ConversionListModel::tr("Video %1").arg(video);
    // A negative size is not spoken.
    if (r.fileSize >= 0)
        parts << ConversionListModel::tr("Size %1").arg(sizeToText(r.fileSize));
    if (!r.audioTracks.isEmpty()) {
        // The index is clamped so it always names an existing track: index 5 with 2 tracks speaks
        // "Audio track 2 of 2", and -1 speaks track 1.
        const int i = qBound(0, int(r.audioIndex), int(r.audioTracks.size()) - 1);
        parts << ConversionListModel::tr("Audio track %1 of %2: %3")
                     .arg(i + 1)
                     .arg(r.audioTracks.size())
                     .arg(r.audioTracks.at(i));
    } else {
        parts << ConversionListModel::tr("No audio track");
    }
    // Status is always spoken, while the percent appears only when progress is 0 or more.
    parts << ConversionListModel::tr("Status %1").arg(rowStateText(r.state));
    if (r.progress >= 0)
        parts << ConversionListModel::tr("%1 percent").arg(int(r.progress));
    if (!r.statusDetail.isEmpty())
        parts << r.statusDetail.translated();
    return parts.join(QStringLiteral(", "));
}

} // namespace

ConversionListModel::ConversionListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

ConversionListModel::~ConversionListModel() = default;

int ConversionListModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows, so the model stays flat.
    return parent.isValid() ? 0 : count();
}

int ConversionListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const MediaEntry *ConversionListModel::record(const QModelIndex &index) const
{
    // Null answers indexes that are invalid, belong to another model, or point past the last row;
    // data and the view rely on it.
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
            return rowStateText(r->state);
        return {};
    case Qt::ToolTipRole:
        if (index.column() == ColProgress && !r->statusDetail.isEmpty())
            return r->statusDetail.translated();
        // Every cell other than a Progress cell with a detail falls back to the list's name.
        return tr("Conversion List");
    case Qt::AccessibleTextRole:
        // The owner-drawn row, read aloud: title, status, and the delete mark.
        if (index.column() == ColVideo)
            return r->title.isEmpty() ? r->fileName : r->title;
        if (index.column() == ColProgress)
            return rowStateText(r->state);
        return tr("Remove");
    case Qt::AccessibleDescriptionRole:
        if (index.column() == ColVideo)
            return rowDescription(*r);
        if (index.column() == ColProgress) {
            // Gives "40 percent, detail", "40 percent" or the detail alone, or an empty text when
            // there is neither.
            QString text = r->progress >= 0 ? ConversionListModel::tr("%1 percent").arg(int(r->progress)) : QString();
            if (!r->statusDetail.isEmpty())
                text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + r->statusDetail.translated();
            return text;
        }
        return tr("Removes %1 from the list").arg(r->title.isEmpty() ? r->fileName : r->title);
    case Qt::TextAlignmentRole:
        if (index.column() == ColProgress)
            return int(Qt::AlignCenter);
        return {};
    case FileNameRole: return r->fileName;
    case AudioIndexRole: return r->audioIndex;
    case StatusRole: return rowStateText(r->state);
    case StateRole: return int(r->state);
    case ProgressRole: return int(r->progress);
    // This role carries the English text, while the tooltip and the descriptions use the
    // translation.
    case StatusDetailRole: return r->statusDetail.english();
    case OutputRole: return r->output;
    default: return {};
    }
}

QVariant ConversionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColVideo: return tr("Video");
    case ColProgress: return tr("Progress");
    case ColActions: return tr("Actions");
    default: return {};
    }
}

Qt::ItemFlags ConversionListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Valid indexes are never editable and never have children.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

int ConversionListModel::indexOfFile(const QString &filename) const
{
    // The path must match exactly; an unlisted path gives -1.
    return m_byName.value(filename, -1);
}

void ConversionListModel::statusAreaChanged(int r)
{
    // The video cell's spoken description carries the status too: the view
    // announces it from this change of the status cell.
    const QModelIndex i = index(r, ColProgress);
    emit dataChanged(i, i,
                     {Qt::DisplayRole, Qt::ToolTipRole, StatusRole, ProgressRole, StatusDetailRole, StateRole,
                      Qt::AccessibleTextRole, Qt::AccessibleDescriptionRole});
}

void ConversionListModel::setState(int r, RowState state)
{
    if (r < 0 || r >= count())
        return;
    MediaEntry &rec = m_rows[size_t(r)];
    // Returns early only when nothing would change. With the same state but a bar or detail
    // showing, the bar and detail are still cleared.
    if (rec.state == state && rec.progress < 0 && rec.statusDetail.isEmpty())
        return;
    rec.state = state;
    rec.progress = -1;
    rec.statusDetail = Reason();
    statusAreaChanged(r);
}

void ConversionListModel::setProgress(int r, int percent)
{
    if (r < 0 || r >= count())
        return;
    // For example 150 becomes 100, -7 becomes -1 and 42 stays 42, so the value always fits in
    // qint8.
    const qint8 value = qint8(percent < 0 ? -1 : qMin(percent, 100));
    MediaEntry &rec = m_rows[size_t(r)];
    if (rec.progress == value)
        return;
    rec.progress = value;
    const QModelIndex i = index(r, ColProgress);
    emit dataChanged(i, i, {ProgressRole, Qt::AccessibleDescriptionRole});
}

void ConversionListModel::setStatusDetail(int r, const Reason &reason)
{
    if (r < 0 || r >= count() || m_rows[size_t(r)].statusDetail == reason)
        return;
    m_rows[size_t(r)].statusDetail = reason;
    const QModelIndex i = index(r, ColProgress);
    emit dataChanged(i, i, {Qt::ToolTipRole, StatusDetailRole, Qt::AccessibleDescriptionRole});
}

void ConversionListModel::clearProgressAndDetails()
{
    int first = -1;
    int last = -1;
    for (int r = 0; r < count(); ++r) {
        MediaEntry &rec = m_rows[size_t(r)];
        if (rec.progress < 0 && rec.statusDetail.isEmpty())
            continue;
        rec.progress = -1;
        rec.statusDetail = Reason();
        if (first < 0)
            first = r;
        last = r;
    }
    // One signal spans the first to the last changed row: if rows 2 and 7 changed, rows 2 to 7 are
    // announced, including the unchanged rows between them.
    if (first >= 0)
        emit dataChanged(index(first, ColProgress), index(last, ColProgress),
                         {Qt::ToolTipRole, ProgressRole, StatusDetailRole, Qt::AccessibleDescriptionRole});
}

void ConversionListModel::setThumbnail(int r, const QByteArray &picture)
{
    if (r < 0 || r >= count())
        return;
    // The picture is stored and announced without comparing it with the old one.
    m_rows[size_t(r)].thumbnail = picture;
    const QModelIndex i = index(r, ColVideo);
    emit dataChanged(i, i, {Qt::DecorationRole});
}

void ConversionListModel::setOutput(int r, const QString &path)
{
    if (r < 0 || r >= count() || m_rows[size_t(r)].output == path)
        return;
    m_rows[size_t(r)].output = path;
    const QModelIndex i = index(r, ColProgress);
    emit dataChanged(i, i, {OutputRole});
}

void ConversionListModel::setAudioIndex(int r, int audioindex)
{
    if (r < 0 || r >= count())
        return;
    MediaEntry &rec = m_rows[size_t(r)];
    // An index outside the track list is ignored, so a row without tracks never changes its index.
    if (audioindex < 0 || audioindex >= rec.audioTracks.size() || rec.audioIndex == audioindex)
        return;
    rec.audioIndex = audioindex;
    const QModelIndex i = index(r, ColVideo);
    emit dataChanged(i, i, {AudioIndexRole, Qt::AccessibleDescriptionRole});
}

void ConversionListModel::setAudioActiveFrame(int r, bool on)
{
    if (r < 0 || r >= count() || m_rows[size_t(r)].audioFrameShown == on)
        return;
    m_rows[size_t(r)].audioFrameShown = on;
    const QModelIndex i = index(r, ColVideo);
    // An empty role list tells views that any role may have changed, so the delegate repaints the
    // whole cell.
    emit dataChanged(i, i, {});
}

MediaEntry ConversionListModel::prepared(const MediaEntry &record, Origin origin)
{
    // Strings, lists and the compressed thumbnail are shared with the record,
    // not copied. The hover, button and batch states start cleared; the
    // track is the one the intake chose (by the preferred languages), else
    // the first; a record with track descriptions has audio.
    MediaEntry row = record;
    // A track index outside the list becomes 0: index 3 with 2 tracks gives 0, and an empty list
    // also gives 0.
    if (row.audioIndex < 0 || row.audioIndex >= row.audioTracks.size())
        row.audioIndex = 0;
    row.audioFrameShown = false;
    row.buttonActive = false;
    row.progress = -1;
    // Intake records drop their detail unless marked unread; saved records keep theirs.
    if (origin == Origin::Intake && !row.unread)
        row.statusDetail = Reason();
    row.hasAudio = record.hasAudio || !record.audioTracks.isEmpty();
    return row;
}

bool ConversionListModel::appendRow(const MediaEntry &record)
{
    if (m_byName.contains(record.fileName))
        return false;
    // The count before the push is the new row's number, and it goes into the path index.
    const int r = count();
    beginInsertRows(QModelIndex(), r, r);
    m_rows.push_back(prepared(record));
    m_byName.insert(record.fileName, r);
    endInsertRows();
    return true;
}

int ConversionListModel::appendRows(const MediaEntryList &records, Origin origin)
{
    std::vector<const MediaEntry *> fresh;
    QSet<QString> seen;
    // The first record with a path wins. For records with paths a, b, a, where b is already
    // listed, only the first a is appended.
    for (const MediaEntry &rec : records) {
        if (m_byName.contains(rec.fileName) || seen.contains(rec.fileName))
            continue;
        seen.insert(rec.fileName);
        // Pointers into records stay valid because records outlives this call.
        fresh.push_back(&rec);
    }
    if (fresh.empty())
        return 0;
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + int(fresh.size()) - 1);
    // One big run gets exactly its room; many small ones still grow the
    // storage geometrically instead of moving every row each time.
    const size_t needed = m_rows.size() + fresh.size();
    // For example, 100 rows at capacity 100 plus 10 new ones reserve max(110, 150) = 150, while
    // 300 new ones reserve 400.
    if (needed > m_rows.capacity())
        m_rows.reserve(std::max(needed, m_rows.size() + m_rows.size() / 2));
    for (const MediaEntry *rec : fresh) {
        // count() still excludes this record, so it is the record's future row number.
        m_byName.insert(rec->fileName, count());
        m_rows.push_back(prepared(*rec, origin));
    }
    endInsertRows();
    return int(fresh.size());
}

bool ConversionListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The range must lie inside the list: with 5 rows, row 3 with count 3 reaches 6 and is
    // refused.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > this->count())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    // Row numbers after the erased range all shift, so the path index is rebuilt before
    // endRemoveRows; slots on rowsRemoved then already find correct numbers.
    rebuildIndex();
    endRemoveRows();
    return true;
}

void ConversionListModel::clear()
{
    // A reset replaces every index at once, so views drop their persistent indexes and selection.
    beginResetModel();
    m_rows.clear();
    m_byName.clear();
    endResetModel();
}

void ConversionListModel::rebuildIndex()
{
    // The whole index is rebuilt, so each removal costs time proportional to the list length.
    m_byName.clear();
    m_byName.reserve(qsizetype(m_rows.size()));
    for (int i = 0; i < count(); ++i)
        m_byName.insert(m_rows[size_t(i)].fileName, i);
}
