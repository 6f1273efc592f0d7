#pragma once
// The per-bimester code registries of the Anexo 01 rows: funding sources and institutional
// classification. Both are one grid of code and description over a table of rows keyed by
// (bimester, code); what differs (table, captions, messages, whether a delete checks the
// revenue rows, how the carry-over works) is a DefinicaoCadastro.
#include "core/Grades.h"

#include <QString>
#include <QWidget>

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

class CadastroBimestral : public QWidget {
    Q_OBJECT
public:
    CadastroBimestral(DefinicaoCadastro definicao, QWidget* pai);

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    QPushButton* cmdgravar = nullptr;
    QPushButton* cmdExcluir = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdAjuda = nullptr;
    QPushButton* cmdFechar = nullptr;
    QLabel* Label1 = nullptr;
    MatrizGrade Matriz;   // [0] code, [1] description; rows from 1

    void FormataGrid();
    void PreencheGrid();
    void Excluir();
    void ImportarBimestreAnterior();

private:
    void ligaEventos();
    DefinicaoCadastro def_;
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
