#pragma once
// Anexo 24, expenditure of the legislature: the bimester's figures (inhabitants, councillors,
// their pay, the revenues that serve as bases and the expenditures measured against them) and,
// for each of four limits, its legal percentage, the legal limit amount and the share reached.
// Saved as the bimester's one row of tabAnexo24Movimento.
#include "LimitesAnexo24.h"
#include "core/JanelaEntrada.h"

#include <QHash>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class frmAnexo24 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo24(QWidget* pai = nullptr);

    QTabWidget* Tab19 = nullptr;
    // The chamber's boxes, in the order they stand.
    QLineEdit *txtNumero_Habitantes = nullptr, *txtNumero_Vereadores = nullptr, *txtRemun_Vereadores = nullptr,
              *txtRemun_Presidente = nullptr, *txtAto_Normativo = nullptr;
    QPushButton* cmdGravar = nullptr;

    // The legal percentages, 0 until first set; shown as the number and "%".
    int DG_Limite_Legal_Perc = 0;
    int DP_Limite_Legal_Perc = 0;
    int RTV_Limite_Legal_Perc = 0;
    int DTP_Limite_Legal_Perc = 0;

    // A box or label of the window by its name.
    QLineEdit* caixa(const QString& nome) const { return caixas_.value(nome); }
    QLabel* rotulo(const QString& nome) const { return rotulos_.value(nome); }

    void CarregaRegistro();
    void DefineLimites();
    void CalculaPercentual(const QString& codigo);
    // True when the row was written.
    bool Gravar();

private:
    void montaJanela();
    QWidget* montaAbaLimite(const resumo::Limite24& l);
    QLineEdit* novaCaixa(const char* nome, int limite, QWidget* pai, Qt::Alignment alinhamento = Qt::AlignRight);
    void saiuDaCaixa(QLineEdit* caixa);
    void mudouVereadores();
    void calculaLimiteLegal(const resumo::Limite24& l);
    int& percentual(const QString& codigo);

    QHash<QString, QLineEdit*> caixas_;
    QHash<QString, QLabel*> rotulos_;
    bool formatandoVereadores_ = false;
    // The box a refused amount takes the user back to, while the focus is on its way there.
    QPointer<QLineEdit> voltando_;
};
