// The window of Anexo 25 and its grants grid GridAnexo over tabAnexo25Movimento. A grant's
// process number is fixed once saved (its accounting rows carry a copy of it); the CPF is kept
// as its 11 digits and shown in its mask; legal basis and commitment must exist.
#include "frmAnexo25.h"

#include "CelulasTransferencias.h"
#include "annexes/comum/RegistroEmAbas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/Validacoes.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"
#include "registries/frmConsultaGeral.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using transferencias::textoAparado;

namespace {
// The CPF's digits from the cell: a masked CPF (14 characters) gives its 11 digits, anything
// else nothing.
QString CpfDaCelula(const QVariant& celula) { return FormataCpfCnpj(TextoCampo(celula).trimmed(), false); }
}  // namespace

// Builds the window in dependent steps: both levels first, then the grid pointers taken from them,
// then the event wiring that copies those pointers, and the loading last. Moving a step ahead of
// the one it draws on would wire or fill a grid that is not there yet.
frmAnexo25::frmAnexo25(QWidget* pai) : RegistroEmAbas(pai)
{
    plataforma::ui::nomeiaJanela(this, "frmAnexo25", QStringLiteral("Anexo 25 - Relação de Suprimento de Fundos"));
    lblSuprimento = criaRotulo("lblSuprimento", QStringLiteral("Processo : "));
    // The levels are added in the order of Aba, because concessoes() and prestacoes() fetch them
    // by that enum's values. The accounting level also takes lblSuprimento, so the label has to be
    // created before it.
    auto& c = acrescentaNivel(QStringLiteral("Concessão de Adiantamentos"), declaracaoConcessoes(),
                              {QStringLiteral("Erro na Atualização."), QStringLiteral("Erro na Exibição dos Dados do Grid Anexo"),
                               QStringLiteral("Erro ao tentar inserir dados da Concessão no Banco de Dados"),
                               QStringLiteral("Erro ao tentar atualizar dados da Concessão no Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados da concessão do Banco de Dados")});
    auto& p = acrescentaNivel(QStringLiteral("Aplicação/Prestação de Contas"), declaracaoPrestacoes(),
                              {QStringLiteral("Erro na Exibição dos Dados"),
                               QStringLiteral("Erro na Exibição dos Dados do Grid de Prestações"),
                               QStringLiteral("Erro ao tentar inserir dados da prestação de contas no Banco de Dados"),
                               QStringLiteral("Erro ao tentar atualizar dados da prestação de contas no Banco de Dados"),
                               QStringLiteral("Erro ao tentar deletar dados da prestação do Banco de Dados")},
                              lblSuprimento);
    // ligaConcessoes copies GridAnexo into its handlers by value, so the pointer must be set
    // before that call; handlers wired earlier would hold null.
    GridAnexo = c.grade();
    GridPrestacoes = p.grade();

    // Toggling the box lists the grants again through PreencheGrid, whose clause comes from
    // filtroBimestre.
    chkBimAnteriores = caixaBimestres("chkBimAnteriores", QStringLiteral("Selecionar Concessões de Bimestres Anteriores"),
                                      [this] { PreencheGrid(); });
    paginaDe(AbaConcessoes)
        ->addWidget(LegendaCores(this, {{"Label1", 0xE0E0E0, "Label2", QStringLiteral("Concessões de Bimestres Anteriores")},
                                        {"Label3", 0xFFFFFF, "Label4", QStringLiteral("Concessões do Bimestre")}}));
    abreAbaAoDuploClique(AbaConcessoes, AbaPrestacoes);
    criaBotoes(10025);
    cmdgravar->setObjectName(QStringLiteral("cmdGravar"));
    resize(1100, 520);

    ligaConcessoes();
    ligaPrestacoes();
    carrega([this] {
        for (auto* g : {GridAnexo, GridPrestacoes}) DefineEstilos(g, {"Cinza", "BimAnterior"});
        SSTab1->setCurrentIndex(AbaConcessoes);
        FormataGrids(this);
        FormataGridPrestacoes();
        FormataGrid();
        PreencheGrid();
    });
}

// Empties the key kept in the shared state, so that none stays selected there once this window is
// closed.
void frmAnexo25::aoFechar() { estado().ChaveSelecionada.clear(); }

void frmAnexo25::aoMudarAba(int aba)
{
    // Going back to the grants empties the accounting grid, so the rows of one grant are not left
    // on display when another is chosen.
    if (aba == AbaConcessoes) {
        prestacoes().esvazia();
        return;
    }
    // Key 0 means no current grant. The method then leaves before the query, with the label text
    // unchanged and the accounting grid as the return to the grants tab left it.
    const qint64 concessao = concessoes().chaveAtual(CChave);
    if (concessao == 0) return;
    lblSuprimento->setText(QStringLiteral("Nº do Processo : ") + concessoes().textoAtual(CProcesso) +
                           QStringLiteral(" - Beneficiado : ") + concessoes().textoAtual(CUnidade));
    // Every accounting row of the grant, whatever the bimester it was recorded in.
    prestacoes().carregaOnde(QStringLiteral("WHERE idMovimento = ? ORDER BY idPrestacao"), {concessao});
}

// The list is in the order of ColConcessao.
DeclaracaoNivel frmAnexo25::declaracaoConcessoes() const
{
    using C = ColunaNivel;
    const auto aparado = transferencias::aparado;
    // Inner join: a grant whose legal basis has no row in the catalogue is not listed.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo25Movimento"),
                      .origem = QStringLiteral("tabAnexo25Movimento m INNER JOIN tabAnexo25BaseLegal b ON m.FundamentoLegal = b.Codigo"),
                      .alias = QStringLiteral("m")};
    // A displayed cell is not always what is stored. The legal basis shows code and description
    // joined by a hyphen, but only its first two characters are written: "03-Texto" is stored as
    // "03". The CPF is written without its mask: "123.456.789-09" becomes "12345678909". The
    // process number and the bimester are written by the insert alone, so an update leaves both as
    // they were.
    d.colunas = {
        C::id(QStringLiteral("idMovimento")),
        C::texto(QStringLiteral("NumeroProcesso"), QStringLiteral("Número Processo"), 2000, 20).cinza().com(aparado).soNaInclusao(),
        C::interna(QStringLiteral("BimReferencia"), QStringLiteral("Bim."), 500).comTamanho(6).fixo([this] { return bimestre(); })
            .soNaInclusao(),
        C::texto(QStringLiteral("OrgaoBeneficiado"), QStringLiteral("Unidade Beneficiada"), 2000, 50).com(aparado),
        C::texto(QStringLiteral("ObjetoSolicitacao"), QStringLiteral("Objeto Solicitação"), 2000, 50).com(aparado),
        C::texto(QStringLiteral("FundamentoLegal"), QStringLiteral("Fundamento Legal"), 2000, 2).comBotao()
            .exibe(QStringLiteral("b.Codigo || '-' || b.Descricao"))
            .com([](const QVariant& c, const CelulasLinha&) -> QVariant { return TextoCampo(c).trimmed().left(2); }),
        C::texto(QStringLiteral("Nome"), QStringLiteral("Nome do Suprido"), 3000, 50).com(aparado),
        C::texto(QStringLiteral("CPF"), QStringLiteral("CPF do Suprido"), 2000, 11)
            .com([](const QVariant& c, const CelulasLinha&) -> QVariant { return CpfDaCelula(c); }),
        C::texto(QStringLiteral("Matricula"), QStringLiteral("Matrícula do Suprido"), 2000, 20).com(aparado),
        C::texto(QStringLiteral("Funcao"), QStringLiteral("Função do Suprido"), 2000, 40).com(aparado),
        C::data(QStringLiteral("DataConcessao"), QStringLiteral("Data Concessão"), 1500),
        C::texto(QStringLiteral("NumeroEmpenho"), QStringLiteral("Número Empenho"), 2000, 12).comBotao().com(aparado),
        C::moeda(QStringLiteral("ValorSuprimento"), QStringLiteral("Valor Adiantamento"), 1500).comTamanho(14),
    };
    return d;
}

void frmAnexo25::FormataGrid() { formataGrade(concessoes()); }

void frmAnexo25::PreencheGrid()
{
    // The column carries the alias m given in declaracaoConcessoes. A single value is bound, so
    // the text from filtroBimestre must hold one placeholder whether or not earlier bimesters are
    // asked for.
    concessoes().carregaOnde(QStringLiteral("WHERE ") + filtroBimestre(QStringLiteral("m.BimReferencia")) +
                                 QStringLiteral(" ORDER BY m.idMovimento"),
                             {bimestre()});
}

void frmAnexo25::ligaConcessoes()
{
    auto& nivel = concessoes();
    auto* g = GridAnexo;
    // Painted grey only: the refusal is the row check's, which also discards the changes.
    transferencias::pintaOutrosBimestres(nivel, CBimestre - 1);
    nivel.teclas = [g](int& tecla) { FiltraTeclaRegistro(g, tecla, {CData}, {CValor}); };
    nivel.regraLinha = [this](bool& cancelar) { verificaConcessao(cancelar); };
    // The array keeps the CPF as its digits; the row shows it in its mask.
    nivel.aoLer = [](int, BufferLinha& b) { b.setValor(CCpf, FormataCpfCnpj(TextoCampo(b.valor(CCpf)), true)); };
    // Saving takes the values from the masked row, so the array is put back to bare digits here;
    // aoLer expects digits and adds the mask itself.
    nivel.aposGravar = [](BufferLinha& b) { b.setValor(CCpf, CpfDaCelula(b.valor(CCpf))); };
    // Prepares a cell before editing. The process number opens only on a new row, since the update
    // does not write it and a change to a stored row would be lost. The CPF drops its mask so that
    // plain digits are typed; text that is already numeric is left alone, and cpfEditado puts the
    // mask back.
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == CProcesso) EditavelSoNaLinhaNova(g, CProcesso);
        if (coluna != CCpf) return;
        const QString texto = TextoCampo(g->valor(CCpf));
        if (!texto.trimmed().isEmpty() && !EhNumerico(texto)) g->setValor(CCpf, FormataCpfCnpj(texto, false));
    };
    g->CellEdited = [this, g](int coluna) {
        switch (coluna) {
        case CCpf: cpfEditado(); break;
        case CData: transferencias::formataDataEditada(g, CData); break;
        case CValor: FormataMoedaDaCelula(concessoes(), CValor); break;
        default: break;
        }
    };
    g->CellButtonClick = [this](int coluna) {
        // Both choosers open a search window; if one throws, the error is shown here and does not
        // leave the event handler.
        try {
            if (coluna == CFundamento) escolheFundamento();
            if (coluna == CEmpenho) escolheEmpenho();
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao Clicar no Botão."), ex);
        }
    };
    g->BeforeRowDelete = [this](bool& cancelar) { antesDeExcluirConcessao(cancelar); };
}

// Decides whether a row may be saved, cheapest test first: its bimester, then its fields, then the
// two lookups in the database. A row of another bimester or one with a missing reference is
// discarded, whereas a check that fails to run only cancels the save and does not discard what was
// typed.
void frmAnexo25::verificaConcessao(bool& cancelar)
{
    auto* g = GridAnexo;
    // The row goes back to what it was, as Escape would.
    const auto descarta = [&] {
        cancelar = true;
        g->cancelarLinhaPendente();
    };
    try {
        // Line -1 is the new row. It is exempt because its bimester is supplied by the column
        // declaration when it is inserted, not typed in the cell.
        if (g->linha() != -1 && TextoCampo(g->valor(CBimestre)) != contexto().BimReferencia) {
            Mensagem(QStringLiteral("Concessão Não Pode Ser Modificada,Pertence a Outro Bimestre"));
            return descarta();
        }
        const auto t = [g](int c) { return textoAparado(g, c); };
        // The CPF is validated as the digits that will be stored, not as the masked text in the
        // cell.
        if (transferencias::recusaInvalida(ValidaConcessao(t(CProcesso), t(CUnidade), t(CObjeto), t(CFundamento), t(CNome),
                                                           CpfDaCelula(g->valor(CCpf)), t(CData), t(CEmpenho), t(CValor)),
                                           cancelar))
            return;
        // Both lookups run before anything is reported, so one message can list both missing
        // references. The legal basis is looked up by its first two characters, the same part that
        // is stored. It must exist, because the inner join of the listing would otherwise leave
        // the saved grant out of the grid.
        const auto& banco = contexto().BancoOrgao;
        QString faltas;
        if (banco.consulta(QStringLiteral("SELECT Codigo FROM tabAnexo25BaseLegal WHERE Codigo = ?"), {t(CFundamento).left(2)})
                .eof())
            faltas += QStringLiteral("*Fundamento Legal Não Cadastrado.\r");
        // A commitment of any bimester.
        if (banco.consulta(QStringLiteral("SELECT NumeroEmpenho FROM tabAnexo14Movimento WHERE NumeroEmpenho = ?"),
                           {t(CEmpenho)})
                .eof())
            faltas += QStringLiteral("*Empenho Não Cadastro no Anexo 14.\r");
        // Written even when nothing is missing, which clears the text left by an earlier refusal.
        estado().MensagemValidacao = faltas;
        if (faltas.isEmpty()) return;
        Mensagem(faltas);
        descarta();
    } catch (const std::exception& ex) {
        // A check that cannot run lets nothing through.
        MensagemErro(QStringLiteral("Erro ao Verificar Dados."), ex);
        cancelar = true;
    }
}

// Checks a CPF just typed as plain digits: a valid one gets its mask, an invalid one is reported
// and the cell emptied. Empty or non-numeric text, an already masked CPF included, is left as it
// stands for the row check to judge.
void frmAnexo25::cpfEditado()
{
    auto* g = GridAnexo;
    const QString texto = TextoCampo(g->valor(CCpf));
    if (texto.trimmed().isEmpty() || !EhNumerico(texto)) return;
    if (ValidaCPF(texto)) {
        g->setValor(CCpf, FormataCpfCnpj(texto, true));
        return;
    }
    Mensagem(QStringLiteral("Informe o CPF Correto."));
    g->setFocus();
    g->setValor(CCpf, QString());
}

void frmAnexo25::escolheFundamento()
{
    frmConsultaGeral consulta(this);
    consulta.tabela = QStringLiteral("tabAnexo25BaseLegal");
    consulta.exec();
    // Closing the window without a choice leaves the cell as it was. The text placed here must
    // begin with the two-character code, since the row check and the save both cut it there.
    if (!consulta.selecionado.isEmpty()) GridAnexo->setValor(CFundamento, consulta.selecionado);
}

void frmAnexo25::escolheEmpenho()
{
    // The search keeps a pointer to this target, so the target is declared first: it outlives both
    // the dialog's run and the dialog itself.
    AlvoGrade alvo(GridAnexo);
    frmLocalizaEmpenho busca(this);
    busca.anexo = 25;
    busca.alvo = &alvo;
    busca.exec();
}

// Looks for accounting rows before asking for confirmation, so the user is not asked about a
// deletion that would be refused anyway. A query that fails also cancels the deletion, as the
// absence of accounting rows is then not known.
void frmAnexo25::antesDeExcluirConcessao(bool& cancelar)
{
    try {
        // Accounting rows of any bimester keep the grant.
        if (!contexto()
                 .BancoOrgao
                 .consulta(QStringLiteral("SELECT idPrestacao FROM tabAnexo25PrestacaoContas WHERE idMovimento = ?"),
                           {Valor(concessoes().chaveAtual(CChave))})
                 .eof()) {
            Mensagem(QStringLiteral("Existem Prestações de Contas Referentes ao Registro."));
            cancelar = true;
            return;
        }
        ConfirmaExclusaoDaLinha(cancelar);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro na Inclusão dados no Anexo"), ex);
        cancelar = true;
    }
}
