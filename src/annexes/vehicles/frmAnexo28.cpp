/*
 * Runs the fleet window: three tabs of processes and a fourth with the vehicles of the selected
 * process. The process tabs are wired by the same code, each from its DefinicaoProcesso. A click
 * on a process, or a change to its tab, puts its situation, key and number into the window's
 * selection; the vehicle tab loads its rows by that selection, and a new vehicle is stamped with
 * it. The selection must therefore be set before the vehicle tab opens. The buttons act on the
 * grid of the current tab.
 */
#include "frmAnexo28.h"

#include "CopiaFrota.h"
#include "SeletoresVeiculo.h"
#include "registries/DialogoBusca.h"
#include "annexes/comum/RegistroEmAbas.h"
#include "core/Combos.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"
#include "platform/db/Banco.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <memory>

using plataforma::ui::GradeNaoVinculada;
using CampoM = MatrizLinhas::Campo;
using namespace frota;

namespace {
QString U8(const char* t) { return QString::fromUtf8(t); }

// The vehicle grid's columns, in the order of DeclaracaoVeiculos.
enum ColunaVeiculo {
    // Counted from 1 without gaps, descriptions included, so VCodEspecie is 6 and VCodCategoria
    // 18, the values CriaSeletorVeiculo expects.
    VId = 1, VOrigem, VBim, VSituacao, VProcesso, VCodEspecie, VEspecie, VCodTipo, VTipo, VCodMarca, VMarca, VAno,
    VPlaca, VRenavam, VCodCombustivel, VCombustivel, VTanque, VCodCategoria, VCategoria
};
const QList<int> ColunasCodigo = {VCodEspecie, VCodTipo, VCodMarca, VCodCombustivel, VCodCategoria};

// Reads the grid's current row. Entry i belongs to colunas[i], which is not column i when the list
// leaves columns out.
QStringList textosDaLinha(GradeNaoVinculada* g, const QList<int>& colunas)
{
    QStringList t;
    for (int c : colunas) t.append(TextoCampo(g->valor(c)));
    return t;
}
}  // namespace

frmAnexo28::frmAnexo28(QWidget* pai) : JanelaEntrada(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo28", U8("Anexo 28 - Relação de Frota de Veículos Automotores"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The processes come first so that their tab indexes equal their kind, 0 to 2; mudouAba and
    // Importar pass the index on as the kind.
    for (int tipo = 0; tipo < 3; ++tipo) criaProcesso(tipo);
    GridAquisicao = processos_[0].grade;
    GridLocacao = processos_[1].grade;
    GridCessao = processos_[2].grade;
    criaVeiculos();

    cmdgravar = botao("cmdgravar", "&Gravar", [this] { Gravar(); });
    cmdExcluir = botao("cmdExcluir", "E&xcluir", [this] { Excluir(); });
    cmdImportar = botao("cmdImportar", "&Importar do Bimestre Anterior", [this] { Importar(); });
    cmdAjuda = botaoAjuda(10028);
    cmdFechar = botaoFechar();
    plataforma::ui::dispoeGrade(this, SSTab1, {}, {cmdgravar, cmdExcluir, cmdImportar, cmdAjuda, cmdFechar});
    resize(1100, 520);

    // Connected after the tabs are built, because QTabWidget already emits currentChanged when its
    // first tab is added, and mudouAba needs the vehicle grid and the import button to exist.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int aba) { mudouAba(aba); });
    carrega([this] {
        // Blocked so that the move to the first tab does not run mudouAba, which would read a
        // process grid before it is formatted and filled.
        SSTab1->blockSignals(true);
        SSTab1->setCurrentIndex(AbaAquisicao);
        SSTab1->blockSignals(false);
        FormataGrids(this);
        FormataGridAquisicao();
        PreencheGridAquisicao();
        FormataGridLocacao();
        PreencheGridLocacao();
        FormataGridCessao();
        PreencheGridCessao();
        // Formatted but not filled: its rows depend on the selected process and are read when its
        // tab opens.
        FormataGridVeiculo();
    });
}

// ---- the process kinds --------------------------------------------------------------------

void frmAnexo28::criaProcesso(int tipo)
{
    auto& p = processos_[size_t(tipo)];
    p.def = &Definicao(tipo);
    auto* pagina = new QWidget(SSTab1);
    p.grade = criaGrade(p.def->declaracao.nome.toLatin1().constData(), pagina);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(p.grade);
    SSTab1->addTab(pagina, p.def->aba);
    // Has to exist before ligaProcesso, which sets its hooks on this object.
    p.tabela = std::make_unique<GradeTabela>(p.grade, contexto(), p.def->declaracao, p.def->textos);
    ligaProcesso(tipo);
}

// Installs the hooks of one kind: key filter, row check, cell edits, deletion rule and selection.
// The lambdas keep `def` by reference, which holds because the entries of Definicao() last as long
// as the program.
void frmAnexo28::ligaProcesso(int tipo)
{
    auto& p = processos_[size_t(tipo)];
    const DefinicaoProcesso& def = *p.def;
    GradeNaoVinculada* g = p.grade;
    const QList<int> datas = def.declaracao.colunasDo(CampoM::Data);
    const QList<int> valores = def.declaracao.colunasDo(CampoM::Moeda);
    // Key 8 passes untouched. Any other key goes through the apostrophe check first, then through
    // the date typing in a date cell or the digit filter in the document cell; a cession's
    // document has no digit filter.
    p.tabela->teclas = [g, &def, datas](int& tecla) {
        if (tecla == 8) return;
        BloqueiaApostrofo(tecla);
        const int c = g->coluna();
        if (datas.contains(c))
            TeclaDataNaGrade(g, tecla);
        else if (c == ColDocumento && !def.documentoMascaradoNaTabela)
            TeclaNumero(tecla);
    };
    // Checks a row before it is written; setting `cancelar` keeps it pending. A new row (linha -1)
    // gets its key and bimester at this point, so a row the check refused looks up its key again
    // on the next attempt, while an existing row keeps both.
    p.tabela->regraLinha = [this, g, &def](bool& cancelar) {
        if (g->linha() == -1) {
            try {
                // A failed key lookup has shown its box; the row stays pending.
                g->setValor(ColId, ProximoCodigo(contexto().BancoOrgao, def.tabela(), def.chave()));
            } catch (const std::exception&) {
                cancelar = true;
                return;
            }
            g->setValor(ColBim, contexto().BimReferencia);
        }
        // A process grid shows all its table columns, so the check gets every column from 1 on,
        // and its c[0] is column 1.
        QList<int> colunas;
        for (int c = 1; c <= def.declaracao.numeroDeColunas(); ++c) colunas.append(c);
        if (def.valida(textosDaLinha(g, colunas))) return;
        // The check returns only a bool and leaves its lines in the shared state, so they are
        // shown right away, before another check can replace them.
        Mensagem(estado().MensagemValidacao);
        g->setFocus();
        cancelar = true;
    };
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        // The process number is given once, on the new-row line.
        if (coluna == ColProcesso) cancelar = g->linha() != -1;
        // The document is edited as its digits.
        if (coluna == ColDocumento) {
            // A masked CPF of 14 characters becomes 11 digits here, the length by which
            // ConfereDocumento knows it after the edit.
            const QString texto = TextoCampo(g->valor(ColDocumento));
            const QString digitos = DocumentoSemMascara(texto);
            if (digitos != texto) g->setValor(ColDocumento, digitos);
        }
    };
    // The cell is treated by its column's type: in a lease columns 6 to 8 are dates and 9 is the
    // amount. The process number and the name stay as typed.
    g->CellEdited = [this, tipo, g, datas, valores](int coluna) {
        const QString texto = TextoCampo(g->valor(coluna));
        if (coluna == ColDocumento) {
            documentoEditado(tipo);
        } else if (datas.contains(coluna)) {
            g->setValor(coluna, FormataData(texto));
        } else if (valores.contains(coluna)) {
            // A text that is no amount stays as typed: the contract value is the row's last
            // cell, so leaving it commits the row, whose money check refuses it with one box
            // and gives it the cursor back.
            if (LeValorCelula(g->valor(coluna))) g->setValor(coluna, FormataValor(texto));
        }
    };
    // Asked first; a process with vehicles of its situation stays, named by its number.
    auto regra = def.regraExclusao();
    // Tied to the rule's passing, so a process kept because of its vehicles also stays selected.
    regra.aoPassar = [this, tipo] { processoSai(tipo); };
    p.tabela->exclusaoSemFilhos(std::move(regra));
    g->Click = [this, tipo] { selecionaDe(tipo); };
    g->DblClick = [this, tipo] {
        // The selection comes first: setCurrentIndex runs mudouAba at once, and that loads the
        // vehicles of whatever is selected then.
        selecionaDe(tipo);
        SSTab1->setCurrentIndex(AbaVeiculo);
    };
}

// A failure ends in the box of this kind and is not passed on, so the load goes on with the other
// grids.
void frmAnexo28::formataProcesso(int tipo)
{
    const auto& p = processos_[size_t(tipo)];
    try {
        p.tabela->defineColunas();
        DefineEstilos(p.grade, {"Cinza"});
    } catch (const std::exception& ex) {
        MensagemErro(p.def->erroFormatar, ex);
    }
}

// Used for the first load and again after an import. When the read fails nothing more is done to
// the rows.
void frmAnexo28::preencheProcesso(int tipo)
{
    auto& p = processos_[size_t(tipo)];
    if (!p.tabela->carregaOnde(p.def->ondeDoBimestre(), {contexto().BimReferencia})) return;
    if (p.def->documentoMascaradoNaTabela) return;
    // Acquisitions and leases keep bare digits and show them masked.
    auto& linhas = p.tabela->linhas;
    // Rows of the matrix count from 1 but its columns from 0, so grid column 4, the document, is
    // column 3 here.
    for (int r = 1; r <= linhas.linhas(); ++r)
        linhas.setValor(r, ColDocumento - 1, DocumentoParaExibir(linhas.texto(r, ColDocumento - 1)));
    // The masks were written into the matrix behind the grid, so the grid has to read it again to
    // show them.
    p.grade->reler();
}

// A CPF that passes comes back with 14 characters instead of 11 and is written to the cell. A
// refused text comes back unchanged, and that equality is what sends the focus back to the grid.
void frmAnexo28::documentoEditado(int tipo)
{
    GradeNaoVinculada* g = processos_[size_t(tipo)].grade;
    const QString texto = TextoCampo(g->valor(ColDocumento));
    const QString resultado = ConfereDocumento(texto);
    if (resultado != texto) g->setValor(ColDocumento, resultado);
    // The check informs and does not block: a refused document stays as typed.
    if (resultado == texto) g->setFocus();
}

void frmAnexo28::processoSai(int tipo)
{
    // A process about to go is no longer the vehicle tab's: a new vehicle cannot name it.
    const auto& p = processos_[size_t(tipo)];
    // Both must match, because each kind numbers its keys in its own table: an acquisition and a
    // lease may both have key 5.
    if (SituacaoSelecionada != p.def->situacao || IdOrigemSelecionada != p.tabela->chaveAtual(ColId)) return;
    // Situation 0 stands for no selection; mostraSelecaoNaLinhaNova tests for it and blanks the
    // new-row line.
    SituacaoSelecionada = 0;
    IdOrigemSelecionada = 0;
    ProcessoSelecionado.clear();
    mostraSelecaoNaLinhaNova();
}

// Makes the current row of a process grid the selection. The situation is the kind plus one, so
// tab 1 gives Locacao (2). On the new-row line or without a row the situation is still set, but
// the key is 0 and the number empty.
void frmAnexo28::selecionaDe(int tipo)
{
    GradeNaoVinculada* g = processos_[size_t(tipo)].grade;
    SituacaoSelecionada = tipo + 1;
    if (g->linha() >= 1) {
        IdOrigemSelecionada = TextoCampo(g->valor(ColId)).toLongLong();
        ProcessoSelecionado = TextoCampo(g->valor(ColProcesso));
    } else {
        IdOrigemSelecionada = 0;
        ProcessoSelecionado.clear();
    }
    mostraSelecaoNaLinhaNova();
}

// Entering a process tab selects that grid's current row, which replaces a selection made in
// another tab.
void frmAnexo28::mudouAba(int aba)
{
    if (aba == AbaVeiculo) {
        PreencheGridVeiculo();
    } else if (aba >= 0) {
        selecionaDe(aba);
        // These vehicles belonged to the earlier selection. They are dropped from memory and from
        // the grid, and read again when the vehicle tab opens.
        veiculos_->linhas.limpa();
        GridVeiculo->setItemCount(0);
    }
    // The copy is of processes: the button serves the process tabs, in every bimester (the first
    // one copies the sixth of the year before).
    cmdImportar->setEnabled(aba != AbaVeiculo);
}

// ---- the buttons --------------------------------------------------------------------------

static GradeNaoVinculada* gradeDaAba(frmAnexo28& j, int aba)
{
    // Lets the save and delete buttons serve all four tabs; any tab but the vehicles' is taken as
    // a kind of process.
    return aba == frmAnexo28::AbaVeiculo ? j.GridVeiculo : j.gradeProcesso(aba);
}

// Only asks the grid to commit its pending row; the key, the check and the refusal come from the
// regraLinha of that tab.
void frmAnexo28::Gravar() { gradeDaAba(*this, SSTab1->currentIndex())->gravarLinhaPendente(); }

void frmAnexo28::Excluir() { gradeDaAba(*this, SSTab1->currentIndex())->excluirSelecionadas(); }

void frmAnexo28::Importar()
{
    const int aba = SSTab1->currentIndex();
    // The vehicle tab is no kind of process, and Definicao() does not check its index, so this
    // test must stay even though the button is disabled there.
    if (aba == AbaVeiculo) return;
    CopiaProcessosBimAnterior(contexto(), Definicao(aba));
    // Reloaded whatever happened: the copy shows its own boxes and returns nothing that tells
    // whether rows were added.
    preencheProcesso(aba);
}

// ---- the vehicles -------------------------------------------------------------------------

void frmAnexo28::criaVeiculos()
{
    auto* pagina = new QWidget(SSTab1);
    Label2 = new QLabel(U8("Os veículos pertencem a uma Aquisição, Locação ou Cessão, ou seja, antes de preencher os dados "
                          "dos veículos preencha os dados dos processos de Aquisição, Locação ou Cessão que eles pertencem."),
                        pagina);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1 = new QLabel(U8("Os campos \"Situação\" e \"Número do Processo de Origem\" não estão disponíveis para a digitação, "
                          "uma vez que são automaticamente preenchidos quando uma Aquisição, Locação ou Cessão é "
                          "selecionada. "),
                        pagina);
    Label1->setObjectName(QStringLiteral("Label1"));
    for (QLabel* l : {Label2, Label1}) l->setWordWrap(true);
    GridVeiculo = criaGrade("GridVeiculo", pagina);
    auto* l = new QVBoxLayout(pagina);
    l->addWidget(Label2);
    l->addWidget(Label1);
    l->addWidget(GridVeiculo);
    SSTab1->addTab(pagina, U8("Dados do Veiculo"));

    // Built after the grid it is bound to, and before any hook below is set on it.
    veiculos_ = std::make_unique<GradeTabela>(
        GridVeiculo, contexto(), DeclaracaoVeiculos(),
        TextosGrade{U8("Erro ao tentar Inserir Dados do Veiculo no Banco de Dados."),
                    U8("Erro ao tentar Atualizar Dados do Veiculo no Banco de Dados."),
                    U8("Erro ao tentar Excluir Dados do Veiculo no Banco de Dados.")});

    GradeNaoVinculada* g = GridVeiculo;
    // Digits only in the five code cells; the other cells take any key.
    veiculos_->teclas = [g](int& tecla) {
        if (tecla != 8 && ColunasCodigo.contains(g->coluna())) TeclaNumero(tecla);
    };
    veiculos_->regraLinha = [this, g](bool& cancelar) {
        if (g->linha() == -1) {
            // The origin comes from the selected process, whatever the line held.
            try {
                g->setValor(VId, ProximoCodigo(contexto().BancoOrgao, QStringLiteral("tabAnexo28Veiculo"), QStringLiteral("IdVeiculo")));
            } catch (const std::exception&) {
                cancelar = true;
                return;
            }
            g->setValor(VOrigem, IdOrigemSelecionada);
            g->setValor(VBim, contexto().BimReferencia);
            g->setValor(VSituacao, SituacaoSelecionada);
            g->setValor(VProcesso, ProcessoSelecionado);
        }
        // Stored columns only, so the indexes skip the descriptions: t[5] is the species code in
        // column 6 and t[6] the type code in column 8. The 14 texts follow the order of
        // ColunasVeiculo.
        const QStringList t = textosDaLinha(g, ColunasGradeVeiculo);
        if (ValidaVeiculo(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13])) return;
        Mensagem(estado().MensagemValidacao);
        g->setFocus();
        cancelar = true;
    };
    // An empty rule: unlike a process, a vehicle has no child rows to ask about.
    veiculos_->exclusaoSemFilhos({});
    // The situation shows its name from the value list, and is never chosen by hand.
    g->BeforeCellEdit = [](int coluna, bool& cancelar) {
        if (coluna == VSituacao) cancelar = true;
    };
    g->CellButtonClick = [this](int coluna) { escolheCodigo(coluna); };
    // The codes are never typed in: a key typed there opens the code's picker with it.
    BuscaAoDigitar(g, ColunasCodigo, [this](int coluna, const QString& texto) { escolheCodigo(coluna, texto); });
}

void frmAnexo28::FormataGridVeiculo()
{
    try {
        veiculos_->defineColunas();
        DefineEstilos(GridVeiculo, {"Cinza"});
        // Comes after defineColunas, because the defaults are set on columns that must exist by
        // then.
        mostraSelecaoNaLinhaNova();
    } catch (const std::exception& ex) {
        MensagemErro(U8("Erro ao tentar Formatar o Grid de Veículos."), ex);
    }
}

void frmAnexo28::PreencheGridVeiculo()
{
    // The key alone is not enough, since processes of different kinds can share it; the situation
    // tells them apart. The columns carry the prefix v because the declared SELECT joins the code
    // tables.
    veiculos_->carregaOnde(QStringLiteral("WHERE v.bimReferencia = ? AND v.situacao = ? AND v.idOrigem = ? ORDER BY v.IdVeiculo"),
                           {contexto().BimReferencia, qint64(SituacaoSelecionada), IdOrigemSelecionada});
}

void frmAnexo28::mostraSelecaoNaLinhaNova()
{
    // The new-row line shows the selected process; the commit writes it in any case. With none
    // selected the line stays blank rather than showing a situation "0" that names nothing.
    const bool nenhum = SituacaoSelecionada == 0;
    GridVeiculo->definirPadrao(VOrigem, nenhum ? QVariant() : QVariant(IdOrigemSelecionada));
    GridVeiculo->definirPadrao(VSituacao, nenhum ? QVariant() : QVariant(SituacaoSelecionada));
    // Needs no test of its own: the number is cleared wherever the selection is.
    GridVeiculo->definirPadrao(VProcesso, ProcessoSelecionado);
}

// Opens the picker of a code column, with `busca` as its first search text. A column without a
// picker does nothing.
void frmAnexo28::escolheCodigo(int coluna, const QString& busca)
{
    try {
        std::unique_ptr<DialogoBusca> d(CriaSeletorVeiculo(coluna, this));
        if (!d) return;
        // Lives on the stack while the dialog holds its address, which works because exec()
        // returns only after the dialog is closed. The target and `anexo` must be set before
        // exec(), or the choice would not be written to the row.
        AlvoGrade alvo(GridVeiculo);
        d->anexo = 28;
        d->alvo = &alvo;
        d->buscaInicial = busca;
        d->exec();
    } catch (const std::exception& ex) {
        MensagemErro(U8("Erro ao clicar no botão."), ex);
    }
}
