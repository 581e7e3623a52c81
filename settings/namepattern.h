#pragma once

// The output-name pattern ("{artist} - {title}"): checking it, filling it in
// from one video's facts and making the result a safe file name. Pure
// string work.

#include <QString>
#include <QStringList>

namespace NamePattern {

// The pattern that gives the classic names: the video's own name.
inline const QString Default = QStringLiteral("{name}");

// Longest file name most Linux file systems take, in bytes.
constexpr int MaxNameBytes = 255;

// What one video gives the fields. `title` falls back to `name` when the
// video has no title, or one of only dots, dashes and blanks; every other empty field is left out with the
// separators around it.
struct Fields
{
    QString name; // the video's file name without its extension
    QString title;
    QString artist;
    QString album;
    QString date;
    QString track;        // as tagged ("3/12"); written with two digits
    QString lang;         // the chosen audio track's language code
    QString chapter;      // a chapter's number; empty outside a split
    QString chapterTitle; // a chapter's title; empty outside a split
};

// The fields a pattern may use, as written: "{name}", "{title}"...
QStringList fieldNames();

// Empty when `pattern` can name outputs, else why not ("unknown field
// {foo} in the file name pattern: allowed are ..."). A pattern must name
// known fields only and give a name for a video without any tags.
QString problem(const QString &pattern);

// The name (without extension) `pattern` gives for `fields`; separators
// left over by empty fields are dropped. Not yet safe for the file system.
QString expand(const QString &pattern, const Fields &fields);

// `base` + `extension` made safe as one file name: no '/' (it becomes '-'),
// NUL or control characters, no leading dot or dash, at most `maxBytes`
// bytes of UTF-8 cut at a character boundary, the extension (".mp3") kept
// whole. Empty when nothing of `base` is left.
QString safeFileName(const QString &base, const QString &extension, int maxBytes = MaxNameBytes);

// `text` without text direction controls and zero-width characters
// (isInvisibleMark). expand() takes them out of every field but
// {name}, the video's own file name.
QString withoutInvisibles(const QString &text);

// "3/12" -> "03", "12" -> "12"; empty when the tag starts with no number.
QString twoDigitTrack(const QString &track);

} // namespace NamePattern
