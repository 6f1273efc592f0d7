#pragma once
// The per-bimester code registers: one grid of code and description (and, for some, a second
// code naming a row of a fixed code table) over a table of rows keyed by (bimester, code).
// What differs from one register to the next is a DefinicaoCadastro: table, captions, how a
// typed code is normalised, how a repeated code is met, the row checks' messages, the extra
// code column, the buttons and the carry-over from an earlier bimester. The funding sources and
// the institutional classification of the Anexo 01 rows are defined here; the registers of
// other annexes define theirs beside their own windows. The window is a list window
// (JanelaLista): its one level is declared from the definition.
#include "annexes/comum/JanelaLista.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
namespace plataforma::ui { class GradeNaoVinculada; }
class CadastroBimestral;

// A second code column: it names a row of a fixed code table (the type of a position), shows
// it as code "-" description, and stores the code's first `larguraCodigo` characters. A typed
// code is looked up as the cell's edit ends; the cell's button opens the table's lookup.
struct ColunaCodigoCadastro {
    QString campo;             // the register's column the code is stored in
    QString titulo;
    int largura = 3000;
    int tamanho = 100;
    int larguraCodigo = 2;
    QString tabelaCodigos;     // one of frmConsultaGeral::tabelasPermitidas()
    QString tituloConsulta;    // the lookup's caption
    QString avisoInexistente;  // a typed code the table lacks (the cell is emptied)
};

struct DefinicaoCadastro {
    QString nome;
    QString titulo;
    QString tabela;
    QString campoCodigo;
    QString tituloCodigo;
    int larguraCodigo;
    int tamanhoCodigo;
    QString nota;            // Label1; empty: no label
    QString avisoDuplicado;  // a code the bimester already has
    bool verificaUsoReceita; // "E&xcluir" refuses a source used by the bimester's revenue rows
    bool desabilita201101;   // the carry-over button is off in the first bimester of 2011
    bool substitui;          // the carry-over replaces the list (after the question) or only adds

    // What a typed code becomes as its edit ends (the grid shows it so, and it is stored so).
    // None: its digits only.
    std::function<QString(const QString&)> normalizaCodigo = {};
    // true: a repeated code is refused as it is typed (Mensagem, the cell is emptied); false:
    // only a warning (Aviso), the cell keeps it. Either way the commit refuses it.
    bool recusaDuplicadoAoDigitar = false;
    QString tituloDescricao = QStringLiteral("Descrição");
    int larguraDescricao = 8000;
    int tamanhoDescricao = 255;
    std::optional<ColunaCodigoCadastro> colunaCodigo = std::nullopt;
    // The commit's checks: one "Informe …" text per column, in order (the first empty column's
    // text is shown); none: every column must be filled ("Preencha Todos os Campos.").
    QStringList avisosVazios = {};
    bool codigoCinza = false;  // the code column in the "Cinza" style
    int colunasFixas = 0;
    QString erroCelula = QStringLiteral("Erro verificar dados da Célula.");
    int contextoAjuda = 10001;
    // The carry-over button: its name, caption and place (first of the row, or after "E&xcluir").
    const char* nomeImportar = "Command1";
    const char* legendaImportar = "Importar do Bimestre Anterior";
    bool importarPrimeiro = false;
    // The carry-over; none: the numeric predecessor's rows (`substitui` says how).
    std::function<void(CadastroBimestral&)> importa = {};
    int largura = 720;
};

class CadastroBimestral : public JanelaLista {
    Q_OBJECT
public:
    CadastroBimestral(DefinicaoCadastro definicao, QWidget* pai);
    ~CadastroBimestral() override;

    plataforma::ui::GradeNaoVinculada* GridAnexo = nullptr;
    // The carry-over button, under the name the definition gives it; the other stays null.
    QPushButton* Command1 = nullptr;
    QPushButton* cmdImportar = nullptr;
    QLabel* Label1 = nullptr;

    const DefinicaoCadastro& definicao() const { return def_; }

protected:
    // The grey style of a grey code column.
    void formataColunas() override;
    // "E&xcluir" of the funding sources: a source the bimester's revenue rows use stays.
    bool podeExcluir() override;

private:
    // The grid's columns: code, description and, for some, the extra code, in that order.
    DeclaracaoNivel declaracao() const;
    void ligaEventos();
    void codigoEditado();
    void colunaCodigoEditada();
    void escolheNaConsulta();
    void importaAnterior();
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
