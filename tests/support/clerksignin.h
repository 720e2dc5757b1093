#pragma once

#include "projectscripts.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the first modal dialog of that name while it lives: fills it,
// then OK (or Cancel).
class DialogAnswer
{
public:
    DialogAnswer(const QString &name, std::function<void(QDialog &)> fill, bool ok = true)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, name, fill = std::move(fill), ok] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name)
                return;
            m_timer.stop();
            fill(*dialog);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QPushButton *button = buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            m_okEnabled = button->isEnabled();
            button->click();
            m_answered = true;
        });
        m_timer.start();
    }
    bool answered() const { return m_answered; }
    bool okEnabled() const { return m_okEnabled; }

private:
    QTimer m_timer;
    bool m_answered = false;
    bool m_okEnabled = false;
};

inline void typeInto(QDialog &dialog, const char *field, const QString &text)
{
    auto *line = dialog.findChild<QLineEdit *>(QLatin1String(field));
    QVERIFY(line);
    line->setText(text);
}

// What a clerk types into "Mulai Shift".
inline std::function<void(QDialog &)> signIn(const QString &account, const QString &password, const QString &cash)
{
    return [account, password, cash](QDialog &dialog) {
        typeInto(dialog, "AkunKasirText", account);
        typeInto(dialog, "KataSandiText", password);
        typeInto(dialog, "KasAwalText", cash);
    };
}

// A clerk of the test database who signs in with a password, made as the
// administrator makes one (scripts/db add-clerk, the password on standard
// input); true when it was made.
inline bool addClerkWithPassword(const QString &clerk, const QString &password)
{
    administer(QStringLiteral("drop user if exists '%1'@'localhost', '%1'@'%'; delete from akunkasir").arg(clerk));
    QProcess script;
    startScript(script, QStringLiteral("db"), {QStringLiteral("add-clerk"), clerk, QStringLiteral("--password")},
                {QStringLiteral("FRONTDESK_DATABASE=hotel_test")});
    script.write((password + u'\n').toUtf8());
    script.closeWriteChannel();
    return script.waitForFinished(60000) && script.exitCode() == 0;
}

// The clerk gone again, with the test database's shifts.
inline void removeClerk(const QString &clerk)
{
    administer(QStringLiteral("drop user if exists '%1'@'localhost', '%1'@'%'; delete from akunkasir; "
                              "truncate table shift; truncate table shiftterbuka; truncate table shifttiket")
                   .arg(clerk));
}
