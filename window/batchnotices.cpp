/*
 * Turns a batch driver's start check and end summary into message boxes with translated titles.
 */
#include "window/batchnotices.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace BatchNotices {

void showRefusal(BatchDriver::StartCheck check, QWidget *window)
{
    const QString text = BatchDriver::refusalText(check);
    // Only the already-running notice is parented to the window; the other two boxes have no
    // parent, and Ready shows nothing.
    switch (check) {
    case BatchDriver::StartCheck::NoOutputFolder:
        QMessageBox::critical(nullptr, QCoreApplication::translate("BatchNotices", "Error!"), text);
        break;
    case BatchDriver::StartCheck::EmptyList:
        QMessageBox::warning(nullptr, QCoreApplication::translate("BatchNotices", "Warning!"), text);
        break;
    case BatchDriver::StartCheck::AlreadyRunning:
        QMessageBox::warning(window, QCoreApplication::translate("BatchNotices", "Operation in progress"), text);
        break;
    case BatchDriver::StartCheck::Ready: break;
    }
}

QString endText(bool interrupted)
{
    return interrupted ? QCoreApplication::translate("BatchNotices", "Conversion process interrupted by user")
                       : QCoreApplication::translate("BatchNotices", "Conversion process completed");
}

void showEnd(bool interrupted, const BatchDriver::Summary &summary)
{
    QMessageBox box(interrupted ? QMessageBox::Warning : QMessageBox::Information,
                    interrupted ? QCoreApplication::translate("BatchNotices", "Canceled")
                                : QCoreApplication::translate("BatchNotices", "Finished"),
                    endText(interrupted));
    // The counts line is added only when at least one file was skipped or failed, so a clean run
    // shows the end text alone.
    if (summary.skipped > 0 || summary.failed > 0)
        box.setInformativeText(summary.shownText());
    box.exec();
}

} // namespace BatchNotices
