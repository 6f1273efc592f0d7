#pragma once
// The hand check of one invoice's authentication code: the six values of the invoice go to the
// invoice-code validator (the same one the payments of Anexo 14 ask), and its verdict shows in
// one of two labels. No database, no working state; nothing is kept after the window closes.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class ValidaSet : public QWidget {
    Q_OBJECT
public:
    explicit ValidaSet(QWidget* pai = nullptr);

    QLineEdit *txtnumeronf = nullptr, *txtserienf = nullptr, *txtdataemissaonf = nullptr, *txtvalornf = nullptr,
              *txtcnpjemitentenf = nullptr, *txtcodigovalidacaonf = nullptr;
    QLabel *lblErrado = nullptr, *lblCerto = nullptr, *Label8 = nullptr;
    QPushButton *cmdlimpar = nullptr, *cmdValidar = nullptr, *cmdSair = nullptr;

    void Validar();
    void LimparTela();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // What leaving a box does; false when the focus must come back to it.
    bool saiDe(QLineEdit* caixa);
    void recusa(QWidget* caixa, const QString& texto);

    bool verificando_ = false;
    bool centrada_ = false;
};
