/*
 * Asks for a desk file and stays open until a connection with it succeeds or the user cancels. The
 * path can be typed or chosen, and both ways go through the text field, whose content decides
 * whether the connect button is enabled. Pressing that button runs the installation and the
 * connection attempt in the dialog's own thread, so the window does not react until they end.
 */
#include "deskfile/connectdeskdialog.h"

#include "failure/failure.h"
#include "ui/failuremessage.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ConnectDeskDialog::ConnectDeskDialog(QWidget *parent)
    : QDialog(parent)
    , m_file(new QLineEdit(this))
    , m_connect(new QPushButton(tr("Connect"), this))
{
    setObjectName(QStringLiteral("ConnectDeskDialog"));
    setWindowTitle(tr("Connect this desk"));
    auto *explanation = new QLabel(
        tr("This PC is not yet connected to the hotel's server. Open the desk file (NAME.frontdesk-desk) that the "
           "administrator made for this desk, then press \"Connect\"."),
        this);
    explanation->setObjectName(QStringLiteral("ConnectDeskExplanation"));
    explanation->setWordWrap(true);
    m_file->setObjectName(QStringLiteral("DeskFileText"));
    m_file->setPlaceholderText(tr("Desk file"));
    auto *choose = new QPushButton(tr("Open..."), this);
    choose->setObjectName(QStringLiteral("ChooseDeskFile"));
    connect(choose, &QPushButton::clicked, this, &ConnectDeskDialog::chooseFile);

    auto *buttons = new QDialogButtonBox(this);
    m_connect->setObjectName(QStringLiteral("ConnectCommand"));
    m_connect->setDefault(true);
    m_connect->setEnabled(false);
    buttons->addButton(m_connect, QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelCommand"));
    // Also fires when chooseFile() sets the text, so a chosen file enables the button just as a
    // typed path does. Spaces alone do not count.
    connect(m_file, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_connect->setEnabled(!text.trimmed().isEmpty()); });
    // Goes to connectDesk() rather than straight to accept(), so that a failure can leave the
    // dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &ConnectDeskDialog::connectDesk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(choose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(fileRow);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
}

void ConnectDeskDialog::chooseFile()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open Desk File"), QDir::homePath(),
                                                        tr("Desk files (*.frontdesk-desk)"));
    // The file chooser was cancelled, so a path entered earlier stays.
    if (chosen.isEmpty())
        return;
    m_file->setText(QDir::toNativeSeparators(chosen));
    m_connect->setFocus();
}

void ConnectDeskDialog::connectDesk()
{
    // Undoes the native separators chooseFile() put in for display.
    const QString path = QDir::fromNativeSeparators(m_file->text().trimmed());
    if (path.isEmpty())
        return;
    try {
        // Assigned only when connectThisDesk() returns, so connectedDesk() is filled before
        // accept() closes the dialog. After a failure the path stays in the field for another try.
        m_connected = connectThisDesk(path);
    } catch (const Failure &failure) {
        showFailure(this, failure);
        return;
    }
    accept();
}
