#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class EntryForm;
}

// The program's one window: the clerk's entry fields, the two rows of
// buttons, the day list with its day picker, and the hotel's picture. Its
// controls, their places, captions and tab order come from entryform.ui; each
// control is a child whose objectName is its name there (KtpText, ListView,
// CheckOutDTPicker, ...). The controls keep their places and sizes in pixels
// at 96 dpi whatever the window's size.
class EntryForm : public QWidget
{
    Q_OBJECT

public:
    explicit EntryForm(QWidget *parent = nullptr);
    ~EntryForm() override;

private:
    std::unique_ptr<Ui::EntryForm> m_ui;
};
