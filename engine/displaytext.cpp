#include "displaytext.h"

#include <QLocale>

QString sizeToText(qint64 size)
{
    const char *unit = "bytes";
    long double value = static_cast<long double>(size);
    if (size > 1073741824) {
        value /= 1073741824.0L;
        unit = "GB";
    } else if (size > 1048576) {
        value /= 1048576.0L;
        unit = "MB";
    } else if (size > 1024) {
        value /= 1024.0L;
        unit = "KB";
    }

    // "#.##": plain digits, at most two decimals (halves away from zero),
    // trailing zeros and a dangling separator dropped. Only the decimal
    // separator is the user's; digits and sign stay ASCII as in every other
    // figure of the list. Zero reads "0 bytes" (a bare "#" would print nothing).
    QString text = QString::number(static_cast<double>(value), 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text + QLatin1Char(' ') + QLatin1String(unit);
}

QString formatDuration(bool withMilliseconds, qint64 ms)
{
    if (ms < 0)
        ms = 0;
    const qint64 msPart = ms % 1000;
    const qint64 s = ms / 1000;
    const qint64 seconds = s % 60;
    const qint64 m = s / 60;
    const qint64 minutes = m % 60;
    const qint64 h = m / 60;
    const qint64 days = h / 24;
    const qint64 hours = h % 24;

    QString text = days != 0 ? QString::asprintf("%lld:%.2lld:%.2lld:%.2lld", static_cast<long long>(days),
                                                 static_cast<long long>(hours), static_cast<long long>(minutes),
                                                 static_cast<long long>(seconds))
                             : QString::asprintf("%.2lld:%.2lld:%.2lld", static_cast<long long>(hours),
                                                 static_cast<long long>(minutes), static_cast<long long>(seconds));
    if (withMilliseconds)
        text += QString::asprintf(".%.3lld", static_cast<long long>(msPart));
    return text;
}
