#pragma once
// Anexo 40: the situation of the body's internal control. Tab 0 says whether it is in place —
// "Sim": the law that created it (description, date in the official gazette, and the law's
// document, whose bytes are kept in the body database); "Não": the measures under way — and
// tab 1 lists the control's members in the open bimester (Anexo40Membros.cpp).
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmAnexo40 : public JanelaEntrada {
    Q_OBJECT
public:
    explicit frmAnexo40(QWidget* pai = nullptr);
    ~frmAnexo40() override;

    QTabWidget* SSTab1 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    QRadioButton *optInforma = nullptr, *optNaoInforma = nullptr;
    QLineEdit *txtDescricaoLei = nullptr, *txtDataPublicacaoDiarioOficial = nullptr, *txtArquivoLei = nullptr;
    QPushButton *cmdBusca = nullptr, *cmdImportar = nullptr;
    QPlainTextEdit* txtConsideracao = nullptr;
    QLabel* Label5 = nullptr;
    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;

    void CarregaInformacao();
    bool VerificaArquivo() const;
    void FormataGrid();
    void PreencheGrid();

    void Busca();
    bool Gravar();
    void Excluir();
    void Importar();

private:
    void aoMudarAba(int aba);
    void mostraQuadros();
    // The law's checks and write; false when the save stops.
    bool gravaLei();
    bool gravaConsideracao();
    void recusa(const char* texto, QWidget* foco);
    void ligaMembros();

    std::unique_ptr<GradeTabela> membros_;
    bool mudandoAba_ = false;
};
