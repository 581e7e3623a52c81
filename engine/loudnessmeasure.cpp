/*
 * Parses the EBU R128 meter's summary lines into integrated loudness and true peak, then turns
 * them into one gain and into the filter text for the two encoder passes. fromLines feeds
 * readValue, and gainDb works on the values it stores.
 */
#include "loudnessmeasure.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::optional<double> readValue(const QString &text)
{
    // The regexes also accept "inf" and "-inf", so these two spellings are mapped explicitly
    // before any number is parsed.
    if (text == QLatin1String("-inf"))
        return -std::numeric_limits<double>::infinity();
    if (text == QLatin1String("inf"))
        return std::numeric_limits<double>::infinity();
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

LoudnessMeasure LoudnessMeasure::fromLines(const QStringList &lines)
{
    static const QRegularExpression integrated(QStringLiteral("^\\s+I:\\s+(-?[0-9.]+|-?inf) LUFS$"));
    static const QRegularExpression peak(QStringLiteral("^\\s+Peak:\\s+(-?[0-9.]+|-?inf) dBFS$"));

    LoudnessMeasure m;
    qsizetype i = lines.size() - 1;
    // Searched from the end so that the last summary wins; with none, both values stay empty.
    while (i >= 0 && !lines[i].endsWith(QLatin1String("] Summary:")))
        --i;
    if (i < 0)
        return m;
    for (++i; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (const QRegularExpressionMatch match = integrated.match(line); match.hasMatch())
            m.integratedLufs = readValue(match.captured(1));
        else if (const QRegularExpressionMatch match = peak.match(line); match.hasMatch())
            m.truePeakDbtp = readValue(match.captured(1));
    }
    return m;
}

std::optional<double> LoudnessMeasure::gainDb() const
{
    if (!integratedLufs || !truePeakDbtp || !std::isfinite(*integratedLufs) || *integratedLufs <= SilenceLufs
        || std::isnan(*truePeakDbtp))
        return std::nullopt;
    // I = -19.5 and TP = -8.7 give min(3.5, 7.7) = 3.5 dB. A true peak of -inf makes the peak term
    // infinite, so the loudness term decides.
    const double gain = std::min(TargetLufs - *integratedLufs, CeilingDbtp - *truePeakDbtp);
    return std::min(gain, MaxGainDb);
}

QString LoudnessMeasure::measureFilter(const QStringList &prefilter)
{
    QStringList chain = prefilter;
    // Empty entries are dropped so that the join never yields an empty link such as ",,".
    chain.removeAll(QString());
    chain << QStringLiteral("ebur128=peak=true:framelog=verbose");
    return chain.join(QLatin1Char(','));
}

QString LoudnessMeasure::volumeFilter(double gainDb)
{
    // QString::number ignores the locale.
    return QStringLiteral("volume=%1dB").arg(QString::number(gainDb, 'f', 2));
}
