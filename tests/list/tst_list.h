/*
 * Holds fixtures shared by the list tests and declares TestList, whose slots are split over two
 * sources. record builds a ready MediaEntry in memory without probing any file. place copies a
 * real media file into a temporary tree, and fileNames reduces entries to their paths so that
 * order can be compared. TestList keeps a window and ConversionList that init recreates for each
 * test, plus a timer and list used to catch message boxes.
 */
#pragma once

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTimer>

#include "listview/conversionlist.h"
#include "list/mediaentry.h"
#include "listview/thumbnail.h"

// The list module's tests: rows, painting and mouse handling in
// tst_listrows.cpp, the intake in tst_list.cpp.

namespace ListFixtures {

inline MediaEntry record(const QString &name, QStringList audio = {QStringLiteral("aac stereo")}, bool hasvideo = true)
{
    MediaEntry r;
    r.fileName = QStringLiteral("/videos/") + name + QStringLiteral(".mkv");
    r.title = name;
    r.videoFormat = hasvideo ? QStringLiteral("h264") : QStringLiteral("No video");
    r.format = r.videoFormat + (audio.isEmpty() ? QStringLiteral("/No audio") : QStringLiteral("/aac"));
    r.resolution = hasvideo ? QStringLiteral("320x240") : QString();
    r.duration = QStringLiteral("00:00:02");
    r.fileSize = 123456;
    r.state = RowState::Ready;
    r.hasVideo = hasvideo;
    r.audioTracks = std::move(audio);
    if (hasvideo) {
        QImage picture(120, 75, QImage::Format_RGB888);
        picture.fill(QColor(10, 200, 30));
        r.thumbnail = compressThumbnail(picture);
    }
    return r;
}

// Copies `source` to `dir/relative`, making folders on the way.
inline QString place(const QString &source, const QString &dir, const QString &relative)
{
    const QString target = dir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite, so an older copy at the target is removed first. On failure
    // an empty string is returned, which callers check with isEmpty.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return {};
    return target;
}

inline QStringList fileNames(const MediaEntryList &list)
{
    // Keeps the entries' order, so tests can compare the intake order directly.
    QStringList names;
    for (const MediaEntry &r : list)
        names << r.fileName;
    return names;
}

} // namespace ListFixtures

class TestList : public QObject
{
    Q_OBJECT

private:
    QWidget *m_window = nullptr;
    ConversionList *m_list = nullptr;
    // Filled by the box watcher with the texts of boxes it closed. It is cleared in init and must
    // be empty at cleanup.
    QStringList m_unexpectedBoxes;
    // Handed to QsTest::closeMessageBoxes in initTestCase, together with m_unexpectedBoxes.
    QTimer m_boxWatch;

    // One intake run to its end; returns what it built.
    MediaEntryList runIntake(QStringList folders, QStringList files, bool recurse, QStringList *unreached = nullptr,
                             bool allFormats = false);
    // A one-second mkv with audio, used as the copy source in most intake tests.
    QString video() { return QsTest::videoWithAudio(1.0, QStringLiteral("mkv")); }

private slots:
    // tst_list.cpp: set-up
    void initTestCase();
    void init();
    void cleanup();

    // tst_listrows.cpp: rows, painting, mouse
    void getrect_data();
    void getrect();
    void areasWithoutRectangle();
    void modelKeepsItsContract();
    void appendCopiesTheRecord();
    void paintsTheRowAreas();
    void disabledListKeepsItsColours();
    void audioMenuChoosesTrack();
    void noSelectorWithoutAudio();
    void pressSelects();
    void deleteIconRemovesRow_data();
    void deleteIconRemovesRow();
    void doubleClickOnDeleteIconRemovesOneRow();
    void hoverFrameFollowsPointer();
    void doubleClickPlaysOrShowsProperties();
    void thumbnailKeptCompressed();
    void thumbnailCacheIsBounded();
    void progressRole_data();
    void progressRole();
    void statusDetail();
    void progressBarPainted_data();
    void progressBarPainted();

    // tst_list.cpp: the intake
    void recordTexts_data();
    void recordTexts();
    void noAudioRow();
    void allFormats_data();
    void allFormats();
    void folderRecursion_data();
    void folderRecursion();
    void namesAreBytes_data();
    void namesAreBytes();
    void mixedDropAndDuplicates();
    void manyFilesKeepTheirOrder();
    void cancelKeepsFinishedRows();
    void waitDialogCentred_data();
    void waitDialogCentred();
    void secondRunWaitsForTheFirst();
    void badInputs();
    void runErrorReport_data();
    void runErrorReport();
};
