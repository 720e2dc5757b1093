// Starts the program as main() does, on a PC where "wisnara" may not be
// defined, and answers the dialog "Connect this desk" as a clerk would:
// each argument is a desk file to pick through the dialog's file chooser
// and connect, in turn, or "cancel" to press Cancel. It prints a line
// "dialog: TITLE" when the dialog shows, "failure: NUMBER" for each failure
// message (answered), "window" when the entry window shows (and then ends
// the program with status 0), and ends with the program's exit status; 99
// when nothing happened for 20 seconds.
#include "failurenumber.h"

#include "app/startup.h"
#include "entry/entryform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList answers = qEnvironmentVariable("CONNECT_PROBE_ANSWERS").split(u'\n', Qt::SkipEmptyParts);
    QString fileToPick;
    bool dialogSeen = false;
    // Two timers: a timer is not run again while its own handler runs, and
    // the dialog's buttons open nested event loops (the file chooser, a
    // failure message) that the other one answers meanwhile.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            say(QStringLiteral("failure: %1").arg(shownFailureNumber(box->text())));
            box->accept();
        } else if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
            // Typed into its file name field as a clerk would (selectFile
            // leaves the field as it is while the field has the focus).
            chooser->selectFile(fileToPick);
            if (auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(fileToPick);
            static_cast<QDialog *>(chooser)->accept();  // as its Open button does
        } else if (!modal) {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (qobject_cast<EntryForm *>(widget) && widget->isVisible()) {
                    say(QStringLiteral("window"));
                    QCoreApplication::exit(0);
                    return;
                }
            }
        }
    });
    QTimer drive;
    drive.setInterval(10);
    QObject::connect(&drive, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("ConnectDeskDialog"))
            return;
        if (!dialogSeen)
            say(QStringLiteral("dialog: ") + modal->windowTitle());
        dialogSeen = true;
        if (answers.isEmpty()) {
            say(QStringLiteral("no more answers"));
            QCoreApplication::exit(98);
            return;
        }
        const QString next = answers.takeFirst();
        if (next == QLatin1String("cancel")) {
            modal->findChild<QAbstractButton *>(QStringLiteral("CancelCommand"))->click();
            return;
        }
        fileToPick = next;
        modal->findChild<QAbstractButton *>(QStringLiteral("ChooseDeskFile"))->click();
        if (modal->findChild<QLineEdit *>(QStringLiteral("DeskFileText"))->text() != next)
            say(QStringLiteral("the chooser did not give ") + next);
        modal->findChild<QAbstractButton *>(QStringLiteral("ConnectCommand"))->click();
    });
    answer.start();
    drive.start();
    QTimer::singleShot(20000, &application, [] {
        QWidget *modal = QApplication::activeModalWidget();
        say(QStringLiteral("nothing happened for 20 s; in front: %1 %2")
                .arg(QString::fromLatin1(modal ? modal->metaObject()->className() : "nothing"),
                     modal ? modal->objectName() : QString()));
        QCoreApplication::exit(99);
    });
    return runFrontDesk(application);
}
