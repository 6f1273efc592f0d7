#pragma once
// A dialog that loads as it opens: at its first showing after it was made or last closed
// (done), it is centred on the screen and aoAbrir() (the form's load) runs, with the dialog
// already on screen. An opener may so show the same dialog again, and it loads anew.
#include <QDialog>

class QShowEvent;

class DialogoAoAbrir : public QDialog {
    Q_OBJECT
public:
    void done(int resultado) override;

protected:
    using QDialog::QDialog;

    virtual void aoAbrir() = 0;
    void showEvent(QShowEvent* e) override;

private:
    bool aberto_ = false;
};
