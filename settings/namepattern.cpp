/*
 * Turns an output-name pattern into a file name. tokenize() splits the pattern into literal text
 * and brace fields, and problem() and expand() both build on it. keys() is the one list of known
 * fields that validation, expansion and fieldNames() share. expand() fills each field from one
 * video's Fields, removes invisible marks and drops the separators left dangling by empty fields.
 * safeFileName() then strips what a file system or a shell would misread and cuts the result to a
 * UTF-8 byte budget.
 */
#include "settings/namepattern.h"

#include "engine/terminaltext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace NamePattern {

namespace {

const QString Chapter = QStringLiteral("chapter");
const QString ChapterTitle = QStringLiteral("chapter_title");

// Built once. Its order is the order fieldNames() lists the fields in, including in problem()'s
// message.
const QStringList &keys()
{
    static const QStringList list{QStringLiteral("name"),
                                  QStringLiteral("title"),
                                  QStringLiteral("artist"),
                                  QStringLiteral("album"),
                                  QStringLiteral("date"),
                                  QStringLiteral("track"),
                                  QStringLiteral("lang"),
                                  Chapter,
                                  ChapterTitle};
    return list;
}

// A title that would leave nothing of a name once leading dots and dashes
// go ("...", "- -"): no better than none.
bool blankTitle(const QString &title)
{
    for (const QChar c : title)
        if (!c.isSpace() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    return true;
}

QString valueOf(const QString &key, const Fields &f)
{
    if (key == QLatin1String("name"))
        return f.name;
    if (key == QLatin1String("title")) {
        const QString title = withoutInvisibles(f.title);
        // Invisible marks go before the blank test, so a title made only of them counts as blank
        // and {name} stands in for it.
        return blankTitle(title) ? f.name : title;
    }
    if (key == QLatin1String("artist"))
        return f.artist;
    if (key == QLatin1String("album"))
        return f.album;
    if (key == QLatin1String("date"))
        return f.date;
    if (key == QLatin1String("track"))
        return twoDigitTrack(f.track);
    if (key == QLatin1String("lang"))
        return f.lang;
    if (key == Chapter)
        return f.chapter;
    if (key == ChapterTitle)
        return f.chapterTitle;
    // Unreachable from expand(), which only asks for known keys.
    return {};
}

// Text that only separates fields: what an empty field leaves dangling.
bool separatesOnly(const QString &text)
{
    static const QString separators = QStringLiteral(" \t-_.,;:|~+&\u2013\u2014\u00b7");
    for (const QChar c : text)
        if (!separators.contains(c))
            return false;
    return true;
}

struct Token
{
    QString text;
    bool field = false;
};

// Splits a pattern into literal text and field names; false (with `why`)
// at an unclosed brace.
bool tokenize(const QString &pattern, std::vector<Token> &tokens, QString *why = nullptr)
{
    // "{artist} - {title}" gives the field "artist", the literal " - " and the field "title". A
    // stray '}' stays literal, and "{}" gives a field with empty text, which problem() rejects as
    // unknown.
    qsizetype i = 0;
    while (i < pattern.size()) {
        const qsizetype open = pattern.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            tokens.push_back({pattern.mid(i), false});
            break;
        }
        if (open > i)
            tokens.push_back({pattern.mid(i, open - i), false});
        const qsizetype close = pattern.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0) {
            if (why)
                *why = QCoreApplication::translate("NamePattern", "unclosed { in the file name pattern");
            return false;
        }
        tokens.push_back({pattern.mid(open + 1, close - open - 1), true});
        i = close + 1;
    }
    return true;
}

} // namespace

QString withoutInvisibles(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (!isInvisibleMark(c.unicode()))
            out += c;
    // Characters are only ever removed, so an equal size means nothing was removed and the
    // original string is returned.
    return out.size() == text.size() ? text : out;
}

QStringList fieldNames()
{
    QStringList names;
    for (const QString &key : keys())
        names << QLatin1Char('{') + key + QLatin1Char('}');
    return names;
}

QString twoDigitTrack(const QString &track)
{
    const QString text = track.trimmed();
    // For "3/12" the digit run is "3", which gives "03". A longer number is not cut: "123" stays
    // "123". When the run does not convert, for example because it is too long for qlonglong, the
    // raw digits are returned.
    qsizetype digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    if (digits == 0)
        return {};
    bool ok = false;
    const qlonglong number = text.left(digits).toLongLong(&ok);
    return ok ? QString::number(number).rightJustified(2, QLatin1Char('0')) : text.left(digits);
}

QString problem(const QString &pattern)
{
    if (pattern.trimmed().isEmpty())
        return QCoreApplication::translate("NamePattern", "the file name pattern is empty");
    std::vector<Token> tokens;
    QString why;
    if (!tokenize(pattern, tokens, &why))
        return why;
    for (const Token &t : tokens) {
        if (t.field && !keys().contains(t.text))
            return QCoreApplication::translate("NamePattern",
                                               "unknown field {%1} in the file name pattern: allowed are %2")
                .arg(t.text, fieldNames().join(QStringLiteral(", ")));
    }
    // A video without any tags still needs a name.
    Fields bare;
    // The ".mp3" extension only sets the byte budget: any pattern that leaves nothing after
    // cleaning is refused.
    bare.name = QStringLiteral("video");
    if (safeFileName(expand(pattern, bare), QStringLiteral(".mp3")).isEmpty())
        return QCoreApplication::translate("NamePattern", "the file name pattern gives an empty name");
    return {};
}

QString expand(const QString &pattern, const Fields &fields)
{
    std::vector<Token> tokens;
    // With an unclosed brace the whole pattern is used as literal text, so expand() still gives a
    // name.
    if (!tokenize(pattern, tokens))
        tokens = {{pattern, false}};

    struct Piece
    {
        QString text;
        bool separator = false;
    };
    std::vector<Piece> out;
    bool gap = false; // an empty field since the last piece kept
    for (const Token &t : tokens) {
        if (t.field && keys().contains(t.text)) {
            // Tags may hide text direction marks or zero-width characters
            // that make a name read other than it is ("evil\u202Egpj.exe.mp3").
            const QString raw = valueOf(t.text, fields);
            // {name} is only trimmed: it is the video's own file name, so it is kept as it is.
            const QString value = (t.text == QLatin1String("name") ? raw : withoutInvisibles(raw)).trimmed();
            if (value.isEmpty())
                gap = true;
            else
                out.push_back({value, false});
            if (!value.isEmpty())
                gap = false;
            continue;
        }
        // An unknown field is kept as its literal "{foo}" text.
        const QString text = t.field ? QLatin1Char('{') + t.text + QLatin1Char('}') : t.text;
        const bool separator = separatesOnly(text);
        // Separators around a missing field: one is kept between two
        // values, none at either end.
        if (separator && gap && (out.empty() || out.back().separator)) {
            gap = false;
            continue;
        }
        out.push_back({text, separator});
        gap = false;
    }
    // A missing field at the end: "{title} - {artist}" with no artist pops the trailing " - " and
    // leaves "Title".
    if (gap)
        while (!out.empty() && out.back().separator)
            out.pop_back();

    QString name;
    for (const Piece &p : out)
        name += p.text;
    // Brackets are not separators, so "({album})" with no album leaves "()", which is removed
    // here. A run like " - - " left by neighbouring gaps becomes a single " - ".
    static const QRegularExpression emptyBrackets(QStringLiteral("\\(\\s*\\)|\\[\\s*\\]"));
    static const QRegularExpression doubledDash(QStringLiteral(" -(\\s+-)+ "));
    name.remove(emptyBrackets);
    name.replace(doubledDash, QStringLiteral(" - "));
    return name.simplified();
}

QString safeFileName(const QString &base, const QString &extension, int maxBytes)
{
    QString text;
    text.reserve(base.size());
    for (const QChar c : base) {
        // Control characters become spaces so that simplified() can merge them with the blanks
        // around them.
        if (c == QLatin1Char('/'))
            text += QLatin1Char('-');
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            text += QLatin1Char(' ');
        else
            text += c;
    }
    text = text.simplified();
    // A leading dot hides the file, a leading dash reads as an option.
    qsizetype start = 0;
    // Blanks are skipped too, so a name like "- .hidden" loses its whole leading run.
    while (start < text.size()
           && (text.at(start) == QLatin1Char('.') || text.at(start) == QLatin1Char('-') || text.at(start).isSpace()))
        ++start;
    text = text.mid(start);

    // With the default 255 bytes and ".mp3" (4 bytes), the base may use 251 bytes. An extension of
    // 255 bytes or more leaves no room, so the result is empty.
    const qsizetype budget = qsizetype(maxBytes) - extension.toUtf8().size();
    if (budget <= 0)
        return {};
    // Whole characters only: a surrogate pair is one character of 4 bytes.
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1)) : text.at(end).unicode();
        // Bytes are counted per code point as UTF-8 would take them: "é" takes 2 bytes and an
        // emoji (a surrogate pair) takes 4. The loop stops before a character that would cross the
        // budget, so no character is split.
        const int size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + size > budget)
            break;
        bytes += size;
        end += pair ? 2 : 1;
    }
    // The cut can leave a trailing blank, which is trimmed away. A name that ends up empty gives
    // an empty result, not a bare extension.
    text = text.left(end).trimmed();
    if (text.isEmpty())
        return {};
    return text + extension;
}

} // namespace NamePattern
