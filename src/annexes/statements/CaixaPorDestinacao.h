#pragma once
// The cash statements by destination of resources, Anexo 19 (cash availability) and Anexo 20
// (unpaid commitments against cash): one window whose differences are data.
//
// - Tab 0 "Recursos  Vinculados" (grid GridVinc, tipo 1), tab 1 "Recursos Não Vinculados"
//   (GridNVinc, tipo 2), each with its "Excluir"; tab 2 the totals of each kind and of both
//   together, and the pension-regime line (tipo 3, descricao "RPPS") in money boxes.
// - Grid rows are written at once, one bound statement each, under (bimester, ID); a new row's ID
//   is the bimester's largest of every tipo plus one and must fit 16 bits. Amounts are stored
//   only as money: a text that is not fails the row's own add or update with its box. Each grid
//   is a declared list (ListaDeclarada) of its tipo.
// - The totals are refreshed at every change of the selected tab (the load's included), never
//   after an edit. "&Gravar" rewrites the pension-regime line in one transaction, then commits
//   both grids, then says so.
//
//     class frmAnexoNN : public CaixaPorDestinacao {
//         Q_OBJECT
//     public:
//         explicit frmAnexoNN(QWidget* pai = nullptr);   // : CaixaPorDestinacao(pai, its Definicao)
//     };
#include "core/JanelaEntrada.h"
#include "core/MatrizLinhas.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class ListaDeclarada;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace comum { class CaixasMoeda; }
namespace plataforma::ui { class GradeNaoVinculada; }

class CaixaPorDestinacao : public JanelaEntrada {
    Q_OBJECT
public:
    // One amount column: grid caption, table column, widths in twips (GridVinc, GridNVinc).
    struct Valor {
        QString titulo;
        QString campo;
        int largura = 1500;
        int larguraNVinc = 1500;
    };
    struct Definicao {
        QString nome;                  // "frmAnexo19"
        QString titulo;                // the window's caption
        QString tabela;                // "tabAnexo19Movimento"
        QString tituloDescricao;       // caption of grid column 2
        QList<Valor> valores;          // grid columns 3 on, and the totals' columns in order
        // The last amount is computed: the first minus the second, in the grids and in the
        // pension-regime line (whose last box is then read-only).
        bool liquidaCalculada = false;
        int ultimaObrigatoria = 4;     // GridNVinc refuses a row with a blank in columns 2..this
        // The pension-regime line's new ID is read before its old line is deleted (so it never
        // reuses it); otherwise after.
        bool numeroAntesDeExcluir = false;
        int contextoAjuda = 0;
        QString nomeExcluirVinc;       // "Excluir" of tab 0
        QString legenda;               // the label above the tabs ("" for none)
        QStringList linhasTotais;      // the captions of the four rows of the totals tab
        // Box names: "txenv" + c ("txenv1"), or in groups of three "txenv1(0)" … "txenv3(1)".
        bool caixasEmGrupos = false;
        // The headings of the totals tab, in rows 0 .. n-1 of its layout (the caption column is
        // column 0, amount c is column c); returns n.
        std::function<int(QGridLayout*, QWidget*)> cabecalhos;
    };

    QTabWidget* SSTab1 = nullptr;
    plataforma::ui::GradeNaoVinculada* GridVinc = nullptr;
    plataforma::ui::GradeNaoVinculada* GridNVinc = nullptr;
    QPushButton* Command1 = nullptr;   // "Excluir" of tab 1; tab 0's is the base's cmdExcluir

    // A box of the totals tab by its name ("txttotal2", "txtprev1(1)").
    QLineEdit* caixa(const QString& nome) const;
    const MatrizLinhas& DadosVinc() const;
    const MatrizLinhas& DadosNVinc() const;

    void FormataGrid();
    // tipo 2 into GridNVinc, then the pension-regime line into its boxes.
    void PreencheGrid();
    // tipo 1 into GridVinc.
    void PreencheGridVinc();
    void preenchetotal();
    // "&Gravar"; true when the line was stored and the grids' pending rows with it.
    bool Gravar();

    ~CaixaPorDestinacao() override;

protected:
    CaixaPorDestinacao(QWidget* pai, Definicao definicao);

private:
    void montaJanela();
    QWidget* montaTotais();
    std::unique_ptr<ListaDeclarada> ligaGrade(plataforma::ui::GradeNaoVinculada* g, int tipo);
    QString nomeCaixa(const QString& base, int coluna) const;
    QList<QLineEdit*> caixasPrevidencia() const;
    // Leaving a pension-regime box: an emptied box shows "0,00"; the computed box follows.
    void previdenciaDigitada();
    int numeroNovo() const;

    Definicao def_;
    std::unique_ptr<ListaDeclarada> vinc_, nvinc_;
    comum::CaixasMoeda* caixas_ = nullptr;
};

// Anexo 19, cash availability: gross availability (a), obligations (b), net (a - b).
class frmAnexo19 : public CaixaPorDestinacao {
    Q_OBJECT
public:
    explicit frmAnexo19(QWidget* pai = nullptr);
};

// Anexo 20, unpaid commitments against cash: six amounts a row, none computed.
class frmAnexo20 : public CaixaPorDestinacao {
    Q_OBJECT
public:
    explicit frmAnexo20(QWidget* pai = nullptr);
};
