/*
 * Wraps a QProgressDialog and hands out the function through which long work reports its progress
 * and learns whether to go on.
 */
#include "report/workprogressdialog.h"

#include <QCoreApplication>

#include <limits>

namespace {
constexpr int ShowAfterMilliseconds = 500;
}  // namespace

WorkProgressDialog::WorkProgressDialog(QWidget *parent, const QString &label)
    : m_dialog(label, QObject::tr("Cancel"), 0, 0, parent)
{
    m_dialog.setObjectName(QStringLiteral("WorkProgress"));
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(ShowAfterMilliseconds);
    // Reaching the maximum neither hides nor resets the dialog; it goes when this object is
    // destroyed.
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setValue(0);  // starts the half second
}

WorkProgress WorkProgressDialog::progress()
{
    return [this](qint64 done, qint64 total) {
        // The bar counts in int: large totals are scaled down.
        const qint64 scale = total / std::numeric_limits<int>::max() + 1;
        // A total of 5,000,000,000 gives the scale 3 and the maximum 1,666,666,666.
        if (m_dialog.maximum() != int(total / scale))
            m_dialog.setMaximum(int(total / scale));
        m_dialog.setValue(int(done / scale));
        QCoreApplication::processEvents();
        // False asks the work to stop.
        return !m_dialog.wasCanceled();
    };
}
