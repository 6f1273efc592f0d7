#pragma once
// The login window: accepted when a user's name and password matched; the name is then the
// current user (estado().UsuarioAtual).
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class Identify : public QDialog {
    Q_OBJECT
public:
    explicit Identify(QWidget* pai = nullptr);

    QLineEdit *txtUser = nullptr, *txtSenha = nullptr;
    QPushButton* Command1 = nullptr;  // "&Ok"
    QPushButton* Command2 = nullptr;  // "&Fechar"

    void Entra();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void recodificaSenha(const QString& armazenada);
};
