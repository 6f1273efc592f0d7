// The window of Anexo 21 and its agreements grid GridAnexo21 over tabAnexo21Movimento. The
// process number is fixed once saved; the CNPJ is stored as its 14 digits; the total of the three
// sources is not stored, but summed by the load and by the grid as the values are typed.
#include "frmAnexo21.h"

#include "CelulasTransferencias.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;

namespace {
// The CNPJ digits of the cell: a masked CNPJ (18 characters) gives its 14 digits, 14 characters
// are taken as they are, anything else gives nothing (which the check refuses).
QString CnpjDaCelula(const QVariant& celula)
{
    // The length alone decides: 14 digits plus two dots, a slash and a dash make 18. A text of 15
    // characters, say with one digit too many, gives an empty string.
    const QString t = TextoCampo(celula);
    if (t.size() == 18) return FormataCpfCnpj(t, false);
    return t.size() == 14 ? t : QString();
}
}  // namespace

// Builds the window in dependent steps: labels, levels with their tabs, grid pointers, buttons,
// rules, and last the first load. The agreements grid is the parent; the two child grids stay
// empty until their tab is opened.
frmAnexo21::frmAnexo21(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo21", QStringLiteral("Anexo 21 - Relação de Transferências Voluntárias"));
    // The labels are made before the levels because the two child tabs receive them as arguments.
    lblProcesso = criaRotulo("lblProcesso", QStringLiteral("Nº Processo : "));
    lblProcessoExe = criaRotulo("lblProcessoExe", QStringLiteral("Nº Processo : "));
    const QString exibicao = QStringLiteral("Erro na Exibição dos Dados");
    // The references v and a are still used after further levels are added, so acrescentaNivel
    // must return references that stay valid as the set of levels grows.
    auto& v = acrescentaNivel(QStringLiteral("Formalização"), declaracaoConvenios(),
                              {exibicao, exibicao,
                               QStringLiteral("Erro Ao Tentar Inserir Dados da Formalização no Banco de Dados"),
                               QStringLiteral("Erro Ao Tentar Atualizar Dados da Formalização no Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados da formalização do Banco de Dados")});
    auto& a = acrescentaNivel(QStringLiteral("Aditivos"), declaracaoAditivos(),
                              {exibicao, exibicao, QStringLiteral("Erro ao tentar inserir dados do aditvo no Banco de Dados"),
                               QStringLiteral("Erro ao tentar atualizar dados do aditvo no Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados do aditivo do Banco de Dados")},
                              lblProcesso);
    auto& e = acrescentaNivel(QStringLiteral("Execução/Prestação de Contas"), declaracaoExecucoes(),
                              {exibicao, exibicao, QStringLiteral("Erro ao tentar inserir dados da execução do Banco de Dados"),
                               QStringLiteral("Erro ao tentar atualizar dados da execução do Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados da execução do Banco de Dados")},
                              lblProcessoExe);
    // These pointers must be set before the liga methods run, since their lambdas copy them.
    GridAnexo21 = v.grade();
    GridAditivos = a.grade();
    GridExecucao = e.grade();

    // Changing the box refills the grid through PreencheGrid, whose filter comes from
    // filtroBimestre.
    chkBim = caixaBimestres("chkBim", QStringLiteral("Selecionar Formalização de Bimestres Anteriores"), [this] { PreencheGrid(); });
    paginaDe(AbaFormalizacao)
        ->addWidget(LegendaCores(this, {{"Label1", 0xE0E0E0, "Label2", QStringLiteral("Formalizações de Bimestres Anteriores")},
                                        {"Label3", 0xFFFFFF, "Label4", QStringLiteral("Formalizações do Bimestre")}}));
    abreAbaAoDuploClique(AbaFormalizacao, AbaAditivos);
    criaBotoes(10021);
    // Renames the button just made by criaBotoes, so it has to come after that call.
    cmdgravar->setObjectName(QStringLiteral("cmdGravar"));
    resize(1150, 540);

    // The row, key and edit rules are in place before the grids get their first rows.
    ligaConvenios();
    ligaAditivos();
    ligaExecucoes();
    // Styles come first because the columns and the marking of earlier bimesters refer to them by
    // name; the grids are then formatted, and only after that filled. Only the agreements are
    // loaded here, as the children depend on a selection.
    carrega([this] {
        for (auto* g : {GridAnexo21, GridAditivos, GridExecucao}) DefineEstilos(g, {"Cinza", "BimAnterior"});
        FormataGrids(this);
        FormataGrid();
        FormataGridAditivos();
        FormataGridExecucao();
        PreencheGrid();
        SSTab1->setCurrentIndex(AbaFormalizacao);
    });
}

// The selected key lives in shared state that outlasts this window, so it is cleared on closing
// and no later window finds it.
void frmAnexo21::aoFechar() { estado().ChaveSelecionada.clear(); }

// Key of the agreement on the current row, read afresh at each call; 0 means there is none to
// attach children to. The child loads, the inserted parent key and recusaFilho all depend on it.
qint64 frmAnexo21::convenioSelecionado() const { return convenios().chaveAtual(VChave); }

// Loads a child grid when its tab is entered, for the agreement current at that moment, so moving
// between the two child tabs also reloads them.
void frmAnexo21::aoMudarAba(int aba)
{
    // Back on the agreements tab the user may pick another row; emptying both child grids keeps
    // the rows of the previous agreement from being shown under the new one.
    if (aba == AbaFormalizacao) {
        aditivos().esvazia();
        execucoes().esvazia();
        return;
    }
    const qint64 convenio = convenioSelecionado();
    // Without an agreement nothing is loaded, and recusaFilho refuses a child row typed on the
    // tab.
    if (convenio == 0) return;
    const QString titulo = QStringLiteral("Processo: ") + convenios().textoAtual(VProcesso) + QStringLiteral(" Recebedor: ") +
                           convenios().textoAtual(VNome);
    // Only the open bimester's children, also of an agreement of an earlier bimester.
    if (aba == AbaAditivos) {
        lblProcesso->setText(titulo);
        // The values are bound by position, agreement key first and bimester second, matching the
        // two question marks.
        aditivos().carregaOnde(QStringLiteral("WHERE idMovimento = ? AND BimReferencia = ? ORDER BY idAditivo"),
                               {convenio, bimestre()});
    } else if (aba == AbaExecucao) {
        lblProcessoExe->setText(titulo);
        execucoes().carregaOnde(QStringLiteral("WHERE idMovimento = ? AND BimReferencia = ? ORDER BY idExecucao"),
                                {convenio, bimestre()});
    }
}

// The list is in the order of ColConvenio.
DeclaracaoNivel frmAnexo21::declaracaoConvenios() const
{
    using C = ColunaNivel;
    using transforma::dataOuNulo;
    // Blank values of the second and third sources are stored as 0. The first has no such default
    // because its value goes through ValidaConvenio.
    const auto zeroSeVazio = transforma::vazioComo(QStringLiteral("0"), true);
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo21"), .tabela = QStringLiteral("tabAnexo21Movimento")};
    d.colunas = {
        C::bimestre(QStringLiteral("BIMReferencia"), 0, [this] { return bimestre(); }),
        C::id(QStringLiteral("idMovimento")),
        C::texto(QStringLiteral("NumeroProcesso"), QStringLiteral("Número Processo"), 2000, 10).cinza()
            .com(transferencias::aparado).soNaInclusao(),
        // Wide enough for the mask; the 14 digits are what is typed.
        C::texto(QStringLiteral("CNPJRecebedor"), QStringLiteral("CNPJ Recebedor Recursos"), 1500, 120)
            .com([](const QVariant& c, const CelulasLinha&) -> QVariant { return CnpjDaCelula(c); }),
        C::texto(QStringLiteral("NomeRecebedor"), QStringLiteral("Nome Recebedor Recursos"), 2500, 50),
        C::texto(QStringLiteral("Objeto"), QStringLiteral("Objeto"), 3500, 150),
        C::texto(QStringLiteral("FonteRecurso01"), QStringLiteral("Fonte Recursos(1)"), 2000, 30),
        C::moeda(QStringLiteral("ValorFonte01"), QStringLiteral("Valor Fonte(1)"), 2000),
        C::texto(QStringLiteral("FonteRecurso02"), QStringLiteral("Fonte Recursos(2)"), 2000, 30),
        C::moeda(QStringLiteral("ValorFonte02"), QStringLiteral("Valor Fonte(2)"), 2000).com(zeroSeVazio),
        C::texto(QStringLiteral("FonteRecurso03"), QStringLiteral("Fonte Recursos(3)"), 2000, 30),
        C::moeda(QStringLiteral("ValorFonte03"), QStringLiteral("Valor Fonte(3)"), 2000).com(zeroSeVazio),
        // Not stored: the sum of the three sources.
        C::moeda(QStringLiteral("Total"), QStringLiteral("Valor Total"), 2000).soExibicao().naoGuardada()
            .exibe(QStringLiteral("(IFNULL(ValorFonte01, 0) + IFNULL(ValorFonte02, 0) + IFNULL(ValorFonte03, 0))")),
        C::data(QStringLiteral("InicioVigencia"), QStringLiteral("Início Vigência"), 1500),
        C::data(QStringLiteral("TerminoVigencia"), QStringLiteral("Término Vigência"), 1500),
        C::data(QStringLiteral("DataAssinatura"), QStringLiteral("Data Assinatura"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("DataPublicacao"), QStringLiteral("Data Publicação"), 1500).com(dataOuNulo),
    };
    return d;
}

void frmAnexo21::FormataGrid() { formataGrade(convenios()); }

void frmAnexo21::PreencheGrid()
{
    // One value is bound, so the clause from filtroBimestre must hold exactly one question mark
    // whether or not earlier bimesters are included.
    convenios().carregaOnde(QStringLiteral("WHERE ") + filtroBimestre() + QStringLiteral(" ORDER BY idMovimento"), {bimestre()});
}

// Installs the rules of the agreements grid: colouring, key filter, row check, edit hooks and
// deletion.
void frmAnexo21::ligaConvenios()
{
    auto& nivel = convenios();
    auto* g = GridAnexo21;
    // The warning is given to the level itself, so regraLinha below has no bimester test, unlike
    // the child grids, which call recusaFilho. The field position is the grid column less one.
    nivel.outrosBimestres({.campo = VBimestre - 1,
                           .aviso = QStringLiteral("Transferência Não Pode Ser Modificada,Pertence a Outro Bimestre")});
    nivel.teclas = [g](int& tecla) {
        FiltraTeclaRegistro(g, tecla, {VInicio, VTermino, VAssinatura, VPublicacao}, {VValor1, VValor2, VValor3});
    };
    // The CNPJ goes to the check as bare digits, so a masked cell and an unmasked one are judged
    // alike. The values of sources 2 and 3 and the signature and publication dates are not passed,
    // and so may stay blank. The outcome travels in cancelar, which is why the returned flag is
    // not used.
    nivel.regraLinha = [g](bool& cancelar) {
        const auto t = [g](int c) { return TextoCampo(g->valor(c)); };
        transferencias::recusaInvalida(ValidaConvenio(t(VProcesso), CnpjDaCelula(g->valor(VCnpj)), t(VNome), t(VObjeto),
                                                      t(VFonte1), t(VValor1), t(VInicio), t(VTermino)),
                                       cancelar);
    };
    // The process number is written on insertion only; editing it on a saved row would change the
    // screen but not the table.
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == VProcesso) EditavelSoNaLinhaNova(g, VProcesso);
    };
    // Sends an edited cell to the work it needs: mask, total or date. The plain text columns need
    // none.
    g->CellEdited = [this, g](int coluna) {
        switch (coluna) {
        case VCnpj: cnpjEditado(); break;
        case VValor1:
        case VValor2:
        case VValor3: somaTotal(); break;
        case VInicio:
        case VTermino:
        case VAssinatura:
        case VPublicacao: transferencias::formataDataEditada(g, coluna); break;
        default: break;
        }
    };
    // Asked first; then children of any bimester keep the agreement, each named on a line.
    convenios().exclusaoSemFilhos(
        {.filhos = {{.consulta = QStringLiteral("SELECT idAditivo FROM tabAnexo21Aditivos WHERE idMovimento = ?"), .coluna = VChave,
                     .aviso = QStringLiteral("*Existem Aditivos referentes ao registro.\r")},
                    {.consulta = QStringLiteral("SELECT idExecucao FROM tabAnexo21Execucao WHERE idMovimento = ?"), .coluna = VChave,
                     .aviso = QStringLiteral("*Existem Execuções referentes ao registro.\r")}},
         .textoErro = QStringLiteral("Erro ao tentar Excluir."),
         .todasAsLinhas = true});
}

// Shows an accepted CNPJ with its mask. A typed text of 14 digits becomes 18 characters in the
// cell, and CnpjDaCelula brings it back to 14 when the row is checked and stored.
void frmAnexo21::cnpjEditado()
{
    auto* g = GridAnexo21;
    const QString texto = TextoCampo(g->valor(VCnpj));
    // ValidaCNPJ answers with a text, and an empty one means the number was refused.
    if (!ValidaCNPJ(texto).isEmpty()) {
        g->setValor(VCnpj, FormataCpfCnpj(texto, true));
        return;
    }
    // The text stays for the user to correct it.
    Mensagem(QStringLiteral("CNPJ Inválido"));
    // Only the focus returns to the grid; the edit is not undone, and the row check still has to
    // judge the cell before it is saved.
    g->setFocus();
}

// Keeps the total in step with the three values while they are typed, as the Total expression of
// declaracaoConvenios does on load. Both must cover the same sources.
void frmAnexo21::somaTotal()
{
    auto* g = GridAnexo21;
    // A cell that does not read as an amount adds nothing: 1.000,00, a blank and 250,50 give
    // 1.250,50.
    Moeda total;
    for (int c : {VValor1, VValor2, VValor3})
        if (const auto v = LeValor(TextoCampo(g->valor(c)))) total = total + *v;
    // The total is written to the cell for display only; its column is declared naoGuardada and
    // does not go to the table.
    g->setValor(VTotal, QVariant::fromValue(total));
}

