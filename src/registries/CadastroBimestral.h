#pragma once
// The per-bimester code registries of the Anexo 01 rows: funding sources and institutional
// classification. Both are one grid of code and description over a table of rows keyed by
// (bimester, code); what differs (table, captions, messages, whether a delete checks the
// revenue rows, how the carry-over works) is a DefinicaoCadastro.
#include "core/GradeTabela.h"
#include "core/JanelaEntrada.h"

#include <QString>
#include <memory>

class QLabel;
class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }

struct DefinicaoCadastro {
    QString nome;
    QString titulo;
    QString tabela;
    QString campoCodigo;
    QString tituloCodigo;
    int larguraCodigo;
    int tamanhoCodigo;
    QString nota;            // Label1
    QString avisoDuplicado;  // a code the bimester already has
    bool verificaUsoReceita; // "E&xcluir" refuses a source used by the bimester's revenue rows
    bool desabilita201101;   // the carry-over button is off in the first bimester of 2011
    bool substitui;          // the carry-over replaces the list (after the question) or only adds
};

class CadastroBimestral : public JanelaEntrada {
    Q_OBJECT
public:
    CadastroBimestral(DefinicaoCadastro definicao, QWidget* pai);

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    QPushButton* Command1 = nullptr;   // "Importar do Bimestre Anterior"
    QLabel* Label1 = nullptr;

    void FormataGrid();
    void PreencheGrid();
    void Excluir();
    void ImportarBimestreAnterior();

private:
    void ligaEventos();
    DefinicaoCadastro def_;
    std::unique_ptr<GradeTabela> cadastro_;   // field 0 code, field 1 description
};

class frmCadFontes : public CadastroBimestral {
    Q_OBJECT
public:
    explicit frmCadFontes(QWidget* pai = nullptr);
};

class frmCadInstitucional : public CadastroBimestral {
    Q_OBJECT
public:
    explicit frmCadInstitucional(QWidget* pai = nullptr);
};
