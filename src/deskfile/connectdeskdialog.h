#pragma once

#include "deskfile/deskconnection.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The dialog that connects this PC as a desk at start-up, when the data
// source "wisnara" is not defined: it says so and asks for the desk file.
// "Connect" installs the file and proves the connection (connectThisDesk);
// a refusal or a failed connection is shown as one failure message and the
// dialog stays, for another file; once connected the dialog is accepted.
// Object names: the dialog "ConnectDeskDialog", the explanation
// "ConnectDeskExplanation", the file's path "DeskFileText", "ChooseDeskFile"
// (a file chooser for *.frontdesk-desk), "ConnectCommand", "CancelCommand".
class ConnectDeskDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConnectDeskDialog(QWidget *parent = nullptr);

    // Where the connected desk leads; valid once the dialog is accepted.
    const ConnectedDesk &connectedDesk() const { return m_connected; }

private:
    void chooseFile();
    void connectDesk();

    QLineEdit *m_file;
    QPushButton *m_connect;
    ConnectedDesk m_connected;
};
