#pragma once

// The automatic mode as scripts use it: the real program, run without any
// display. Output names and file names in tst_automatic_names.cpp; what a
// row's outcome says, signals and runs side by side in
// tst_automatic_outcomes.cpp; the rest in tst_automatic.cpp.

#include "programfixture.h"
#include "testsupport.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

// How one run of the program ended.
using Run = QsTest::ProgramRun;

class TestAutomatic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void convertsWithoutDisplay_data();
    void convertsWithoutDisplay();
    void optionsAreNotSaved();
    void valuesChangeTheStoredPreset_data();
    void valuesChangeTheStoredPreset();
    void needsNoDisplayToTalk_data();
    void needsNoDisplayToTalk();
    void secondRunSkips();
    void onExists_data();
    void onExists();
    void sameNameInTwoFolders();
    void rerunAfterStop_data();
    void rerunAfterStop();
    void separateRunsIntoOneFolder_data();
    void separateRunsIntoOneFolder();
    void namesAreBytes();
    void invisibleMarksQuoted();
    void staleTemporaryFilesGo();
    void twoInstancesIntoOneFolder();
    void sameNameFromManyInstances_data();
    void sameNameFromManyInstances();
    void terminatedMidRow();
    void encoderDiesWithTheProgram();
    void readerGoneStops();
    void failuresSayWhy_data();
    void failuresSayWhy();
    void quietPrintsOnlyFailures();
    void shortVideosShareEncoderRuns();
    void unreadableVideosFail_data();
    void unreadableVideosFail();
    void wrongInputsAreNamed_data();
    void wrongInputsAreNamed();
    void interruptedRunNamesTheRest_data();
    void interruptedRunNamesTheRest();
    void diskFullKeepsTheOldFile();
    void failedSyncKeepsTheOldFile();
    void setWithAPieceMissing_data();
    void setWithAPieceMissing();
    void longInputNames_data();
    void longInputNames();
    void signalsInQuickSuccession_data();
    void signalsInQuickSuccession();
    void overlappingRunsConvertOnce_data();
    void overlappingRunsConvertOnce();
    void claimedVideoIsSkipped_data();
    void claimedVideoIsSkipped();
    void deadRunsClaimBlocksNothing();

private:
    Run run(const QStringList &args, int timeoutMs = 120000, const QProcessEnvironment *env = nullptr);
    QProcess *startProgram(const QStringList &args);
    QString copyInput(const QString &fixture, const QString &name);

    QsTest::ProgramFixture m_program;
    QString m_av;   // video with sound
    QString m_long; // long sound, for stopping mid-row
    QString m_in;
    QString m_out;
};
