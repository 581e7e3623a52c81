#pragma once

// The conversion requests of a batch: for each output of a row, what the
// encoder is asked to do (track, codec options, tags, cover, loudness, the
// chapter's span), the lyrics it writes beside it, and the check of the
// finished file, whose verdict comes back in the job's outcome.

#include "batch/chaptersplit.h"
#include "batch/outputnamer.h"
#include "engine/conversionrequest.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class OutputSet;
class PartFile;
namespace LyricsStep {
class Source;
}
struct MediaEntry;
struct Settings;

class RequestBuilder
{
public:
    explicit RequestBuilder(const Settings &settings);

    // Covers and loudness measures made in this process with the FFmpeg
    // libraries, or by the encoder.
    void setWorkInProcess(bool on) { m_inProcess = on; }
    // The encoder every request runs (looked up once per batch).
    void setEncoder(const QString &encoder) { m_encoder = encoder; }
    QString encoder() const { return m_encoder; }

    // The requests that make each output of `set` (planned as `planned`,
    // in the same order) from `entry`, into its temporary file. Where
    // lyrics are wanted, each output keeps its .lrc's temporary file.
    QList<ConversionRequest> requestsFor(const MediaEntry &entry, const std::vector<OutputNamer::Planned> &planned,
                                         OutputSet &set) const;

private:
    // The request that makes `audioIndex` of `entry` (or only the chapter
    // `piece` of `pieces`) into `partPath`, the temporary file of `target`.
    ConversionRequest requestFor(const MediaEntry &entry, int audioIndex, const QString &target,
                                 const QString &partPath, const ChapterSplit::Piece *piece, int pieces) const;
    // Where lyrics are wanted and the video has subtitles: makes `request`
    // write the .lrc of `target` (only the span of `piece` when given) into
    // the temporary file returned; `source` reads the subtitles once for
    // every output that shares it.
    std::unique_ptr<PartFile> addLyrics(const MediaEntry &entry, int audioIndex, ConversionRequest &request,
                                        const QString &target, const ChapterSplit::Piece *piece,
                                        std::shared_ptr<LyricsStep::Source> &source) const;

    const Settings &m_settings;
    QString m_encoder;
    bool m_inProcess = true;
};
