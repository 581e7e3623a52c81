/*
 * Turns BatchDriver's start refusals and end summaries into message boxes. Each refusal gets its
 * own box kind and caption, and the end box adds the counts only when something was skipped or
 * failed.
 */
#include "app/batchnotices.h"

#include <QMessageBox>

namespace BatchNotices {

void showRefusal(BatchDriver::StartCheck check, QWidget *window)
{
    const QString text = BatchDriver::refusalText(check);
    switch (check) {
    case BatchDriver::StartCheck::NoOutputFolder:
        // The error and the empty-list warning have no parent window; only the "already running"
        // one is tied to `window`.
        QMessageBox::critical(nullptr, QStringLiteral("Error!"), text);
        break;
    case BatchDriver::StartCheck::EmptyList:
        QMessageBox::warning(nullptr, QStringLiteral("Warning!"), text);
        break;
    case BatchDriver::StartCheck::AlreadyRunning:
        QMessageBox::warning(window, QStringLiteral("Operation in progress"), text);
        break;
    // Ready is not a refusal, so nothing is shown.
    case BatchDriver::StartCheck::Ready:
        break;
    }
}

QString endText(bool interrupted)
{
    return interrupted ? QStringLiteral("Conversion process interrupted by user")
                       : QStringLiteral("Conversion process completed");
}

void showEnd(bool interrupted, const BatchDriver::Summary &summary)
{
    QMessageBox box(interrupted ? QMessageBox::Warning : QMessageBox::Information,
                    interrupted ? QStringLiteral("Canceled") : QStringLiteral("Finished"), endText(interrupted));
    if (summary.skipped > 0 || summary.failed > 0)
        box.setInformativeText(summary.text());
    // exec() is modal and returns only once the user closes the box.
    box.exec();
}

} // namespace BatchNotices
