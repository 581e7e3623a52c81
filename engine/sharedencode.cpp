// One encoder run for several short videos: the encoder's start-up (loading
// its libraries takes longer than converting the sound of a phone clip) is
// paid once for all of them. Each request keeps its own output, tags,
// cover, gain and check; a run that fails is done again one request at a
// time, so a bad video costs only itself.

#include "conversionjob.h"
#include "conversionworker.h"
#include "encoderarguments.h"
#include "enginelog.h"
#include "scratchfolder.h"

#include <algorithm>
#include <memory>

namespace {

// Options whose value names an input ("0:a:1", "1:v:0?", "0:g", "0").
bool namesInput(const QString &option)
{
    return option == QLatin1String("-map") || option.startsWith(QLatin1String("-map_metadata"))
           || option == QLatin1String("-map_chapters");
}

} // namespace

bool ConversionJob::canShare(const ConversionRequest &request)
{
    using Cover = ConversionRequest::Cover;
    return request.spanMs <= 0 && request.startMs <= 0 && !request.prepare
           && (request.cover == Cover::None
               || ((request.cover == Cover::AttachedPicture || request.cover == Cover::Id3Chunk)
                   && request.coverPicture))
           && (!request.normalizeLoudness || request.measureLoudness) && tagsFitArguments(request);
}

QStringList sharedEncodeArguments(const QList<ConversionRequest> &requests, const QStringList &coverJpegs,
                                  const QList<std::optional<double>> &gains)
{
    QStringList inputs{QStringLiteral("-nostdin"), QStringLiteral("-y")};
    QStringList outputs;
    int next = 0;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const ConversionRequest &request = requests.at(i);
        if (!ConversionJob::canShare(request))
            return {};
        const QString jpeg = coverJpegs.value(i);
        // The request's own command: -nostdin -y -i <input> [-i <jpeg>] <options...> <output>.
        const QStringList own = encodeArguments(request, jpeg, QString(), gains.value(i), QString(), false);
        const qsizetype optionsAt = jpeg.isEmpty() ? 4 : 6;
        if (own.size() <= optionsAt || own.at(2) != QLatin1String("-i")
            || own.at(3) != encoderFileArgument(request.input)
            || (!jpeg.isEmpty() && own.at(5) != encoderFileArgument(jpeg)))
            return {};
        const int sound = next++;
        const int picture = jpeg.isEmpty() ? -1 : next++;
        inputs << own.mid(2, optionsAt - 2);
        // Its inputs are 0 (and 1, the picture) on its own; here they come later.
        for (qsizetype k = optionsAt; k < own.size(); ++k) {
            QString value = own.at(k);
            if (k > optionsAt && namesInput(own.at(k - 1))) {
                qsizetype digits = 0;
                while (digits < value.size() && value.at(digits).isDigit())
                    ++digits;
                if (digits > 0 && (digits == value.size() || value.at(digits) == QLatin1Char(':'))) {
                    const int index = value.left(digits).toInt();
                    if (index > 1 || (index == 1 && picture < 0))
                        return {};
                    value.replace(0, digits, QString::number(index == 0 ? sound : picture));
                }
            }
            outputs << value;
        }
    }
    return inputs + outputs;
}

ConversionWorker::ConversionWorker(const QList<ConversionRequest> &requests, QObject *parent)
    : ConversionWorker(requests.value(0), parent)
{
    m_shared = requests;
}

QList<ConversionOutcome> ConversionWorker::runShared()
{
    const qsizetype count = m_shared.size();
    const auto all = [count](const ConversionOutcome &outcome) { return QList<ConversionOutcome>(count, outcome); };
    const ConversionOutcome cancelled{ConversionResult::Cancelled, Reason(), false, FailureKind::Transient, {}};

    // Each request's picture and gain, made in this process.
    std::unique_ptr<ScratchFolder> scratch;
    QStringList jpegs(count);
    QList<QByteArray> tagPictures(count);
    QList<std::optional<double>> gains(count);
    bool measured = false;
    // A request whose own step fails cannot share the run: each then goes on
    // its own, where the failure stays with its request.
    bool alone = false;
    try {
        for (qsizetype i = 0; i < count; ++i) {
            const ConversionRequest &request = m_shared.at(i);
            if (request.cover != ConversionRequest::Cover::None && request.coverPicture) {
                const QByteArray jpeg = request.coverPicture(request);
                if (request.cover == ConversionRequest::Cover::Id3Chunk) {
                    tagPictures[i] = jpeg; // for the tag written after the encode
                } else if (!jpeg.isEmpty()) {
                    if (!scratch)
                        scratch = std::make_unique<ScratchFolder>();
                    // One that cannot be written costs the cover, never the sound.
                    jpegs[i] = scratch->writeFile(QStringLiteral("cover-%1.jpg").arg(i), jpeg);
                }
            }
            if (cancelRequested())
                return all(cancelled);
            if (request.normalizeLoudness && request.measureLoudness) {
                measured = true;
                const LoudnessMeasure measure = request.measureLoudness(request, [this, i, count](double share) {
                    return measureProgress((double(i) + share) / double(count));
                });
                if (cancelRequested())
                    return all(cancelled);
                gains[i] = measure.gainDb();
            }
        }
    } catch (const RequestStepError &e) {
        qCInfo(lcEngine).noquote() << "a step of a shared run failed:" << e.reason().english() << "- each on its own";
        alone = true;
    }
    if (!scratch)
        ScratchFolder::removeStaleOnce();

    const QStringList arguments = alone ? QStringList() : sharedEncodeArguments(m_shared, jpegs, gains);
    if (!arguments.isEmpty()) {
        const int from = measured ? OwnMeasureSharePercent : 0;
        qint64 longestMs = 0;
        for (const ConversionRequest &request : std::as_const(m_shared))
            longestMs = std::max(longestMs, request.durationMs);
        m_knownDuration = double(longestMs) / 1000.0;
        // One process works through every input and writes every output;
        // one input of unknown length makes the whole length unknown.
        SandboxPolicy sandbox;
        bool lengthKnown = true;
        for (const ConversionRequest &request : std::as_const(m_shared)) {
            sandbox.writable << request.output;
            sandbox.mediaMs += request.durationMs;
            lengthKnown = lengthKnown && request.durationMs > 0;
        }
        if (!lengthKnown)
            sandbox.mediaMs = 0;
        m_announceEnd = true;
        const StepRun step = runStep(arguments, from, 100 - from, sandbox);
        m_knownDuration = 0;
        if (!step.started) {
            emit startFailed(step.startError);
            return all({ConversionResult::Error, step.startError, false, FailureKind::Transient, {}});
        }
        if (step.cancelled || cancelRequested())
            return all(cancelled);
        if (step.exitedCleanly && !m_log.hasWriteError()) {
            // The processor is free for the next job while these check their files.
            announceEnd();
            QList<ConversionOutcome> outcomes;
            for (qsizetype i = 0; i < count; ++i) {
                m_request = m_shared.at(i);
                m_tagPicture = tagPictures.at(i);
                try {
                    outcomes << finishOutput(PrepareReport());
                } catch (const RequestStepError &e) {
                    outcomes << ConversionOutcome::failedBy(e);
                }
            }
            return outcomes;
        }
        qCInfo(lcEngine).noquote() << "shared encode of" << count << "inputs failed, exit code" << step.exitCode
                                   << "- each again on its own";
    }

    // Each on its own, as a job of one; the job's encoder is done with the last.
    QList<ConversionOutcome> outcomes;
    for (qsizetype i = 0; i < count; ++i) {
        if (cancelRequested()) {
            outcomes << cancelled;
            continue;
        }
        m_request = m_shared.at(i);
        m_holdEnd = i + 1 < count;
        m_cur = 0;
        try {
            outcomes << runSteps();
        } catch (const RequestStepError &e) {
            qCWarning(lcEngine).noquote() << "job of" << m_request.input << "failed:" << e.reason().english();
            outcomes << ConversionOutcome::failedBy(e);
        }
    }
    m_holdEnd = false;
    return outcomes;
}
