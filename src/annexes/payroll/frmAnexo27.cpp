/*
 * Edits the payroll of the open bimester in one grid, where each row refers by CPF and codes to
 * the staff, position, level and workplace registers. declaracao says how the columns are shown
 * and stored, listaLinhas loads them on demand, and ligaEventos hooks the cell and row rules to
 * the grid. An edited cell goes to celulaEditada, which looks up codes and formats values;
 * antesDeGravar then decides whether the row may be saved. Throughout, linha() == -1 marks a new
 * row, and the bimester is taken from contexto() at the moment of use.
 */
#include "frmAnexo27.h"

#include "CadastrosFolha.h"

#include "CelulasFolha.h"
#include "ImportacaoDaFolha.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QLabel>
#include <QPushButton>

using Campo = MatrizLinhas::Campo;
using plataforma::db::Valor;

namespace {
// Cuts a cell down to its code for storage: with 4, "0058-Professor" gives "0058". A text shorter
// than n is returned whole.
std::function<QString(const QString&)> Primeiros(int n)
{
    return [n](const QString& t) { return t.left(n); };
}

QString Texto(const QVariant& celula) { return TextoCampo(celula); }
// Blanks alone count as empty, so a cell of spaces does not satisfy a required column.
bool Vazia(const QVariant& celula) { return TextoCampo(celula).trimmed().isEmpty(); }
}  // namespace

frmAnexo27::frmAnexo27(QWidget* pai)
    : JanelaLista(pai, "frmAnexo27", QStringLiteral("Anexo 27 - Informações do FUNDEF - Folha de Pagamento"))
{
    // The grid is created first because botoesPadrao and ligaEventos work on it.
    GridAnexo = poeNivel(declaracao(), TextosGrade{"Erro na Inclusão dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."});
    cmdImportar = botaoCopia("cmdImportar", "&Importar do Bimestre Anterior");
    botoesPadrao(GridAnexo, 10027);
    Label2 = new QLabel(QStringLiteral("As informações a serem informadas nos campos : Vencimento Base, Outras Vantagens, INSS, "
                                       "IRRF, e Outros Descontos, devem corresponder aos valores acumulados até o bimestre "
                                       "referente."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    dispoe({Label2}, {cmdImportar, cmdgravar, cmdExcluir, cmdAjuda, cmdFechar}, false);
    resize(1200, 560);

    // On-demand loading, the import and the handlers are all set before abre, so the list opens
    // with them in place.
    nivel().sobDemanda();
    copiaDoAnterior(importacao());
    ligaEventos();
    abre();
}

DeclaracaoNivel frmAnexo27::declaracao()
{
    using C = ColunaNivel;
    // A description from the bimester's register (or the fixed list) of the row's code; a code
    // whose description is missing gives an empty cell.
    const auto doRegistro = [](const char* tabela, const char* codigo, bool comCodigo, bool doBimestre) {
        // For CodNivelFuncional with both flags set this gives (SELECT m.CodNivelFuncional || '-'
        // || x.Descricao FROM tabAnexo27NivelFuncional x WHERE x.BimReferencia = m.BimReferencia
        // AND x.Codigo = m.CodNivelFuncional). Without doBimestre the bimester condition falls
        // away, as the lists of forms of entry and departure are not kept per bimester.
        return QStringLiteral("(SELECT %1x.Descricao FROM %2 x WHERE %3x.Codigo = m.%4)")
            .arg(comCodigo ? QStringLiteral("m.%1 || '-' || ").arg(QLatin1String(codigo)) : QString(), QLatin1String(tabela),
                 doBimestre ? QStringLiteral("x.BimReferencia = m.BimReferencia AND ") : QString(), QLatin1String(codigo));
    };
    // A code cell with a lookup button. Where it also shows the description, the declaration adds
    // a cut with Primeiros, so that only the code is stored.
    const auto codigo = [](const char* nome, const char* titulo, int largura) {
        return C::texto(QString::fromLatin1(nome), QString::fromUtf8(titulo), largura, 50).comBotao();
    };
    // A column that only shows a register's text: it is not editable and is kept out of what is
    // saved. A description corrected in its register therefore appears here at the next load, with
    // no change to the payroll rows.
    const auto descricao = [](const char* nome, const char* titulo, const QString& expressao) {
        return C::texto(QString::fromLatin1(nome), QString::fromUtf8(titulo), 2000, 60).soExibicao().cinza().naoGuardada().exibe(expressao);
    };
    // The alias m is what the display expressions below use to reach the payroll row; renaming it
    // means changing them and listaLinhas too.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo27Movimento"),
                      .origem = QStringLiteral("tabAnexo27Movimento m"), .alias = QStringLiteral("m")};
    // In the order of the Coluna enum.
    d.colunas = {
        C::texto(QStringLiteral("idAnexo27"), QStringLiteral("idAnexo27"), 500, 6).oculta().naoEditavel().como(Campo::Inteiro),
        C::texto(QStringLiteral("BimReferencia"), QStringLiteral("BimReferencia"), 500, 10).oculta().naoEditavel(),
        C::texto(QStringLiteral("Matricula"), QStringLiteral("Matrícula"), 1500, 10).comEstilo(QStringLiteral("Amarelo")),
        // Wide enough for the mask; the digits are what is typed and stored.
        C::texto(QStringLiteral("CPF"), QStringLiteral("CPF"), 1500, 14).parte(CpfGuardado).exibe(CpfComMascaraSql(QStringLiteral("m.CPF"))),
        C::texto(QStringLiteral("Nome"), QStringLiteral("Nome"), 2000, 100).soExibicao().naoGuardada().exibe(QStringLiteral(
            "(SELECT p.Nome FROM tabAnexo27Pessoal p WHERE p.BimReferencia = m.BimReferencia AND p.CPF = m.CPF)")),
        C::texto(QStringLiteral("Vinculo"), QStringLiteral("Vínculo"), 1000, 20),
        C::data(QStringLiteral("DataAdmissao"), QStringLiteral("Dt.Admissão"), 1500),
        C::data(QStringLiteral("DataAfastamento"), QStringLiteral("Dt.Afastamento"), 1500),
        codigo("CodCargo", "Cod.Cargo", 1000),
        descricao("Cargo", "Cargo", doRegistro("tabAnexo27Cargo", "CodCargo", false, true)),
        codigo("CodNivelFuncional", "Nível Funcional", 2000).parte(Primeiros(4))
            .exibe(doRegistro("tabAnexo27NivelFuncional", "CodNivelFuncional", true, true)),
        codigo("CodLotacao", "Cod.Lotação", 1000),
        descricao("Lotacao", "Lotação", doRegistro("tabAnexo27Lotacao", "CodLotacao", false, true)),
        codigo("CodFormaIngresso", "Forma Ingresso", 2000).parte(Primeiros(2))
            .exibe(doRegistro("tabAnexo27FormaIngresso", "CodFormaIngresso", true, false)),
        codigo("CodFormaAfastamento", "Forma Afastamento", 2000).parte(Primeiros(2))
            .exibe(doRegistro("tabAnexo27FormaAfastamento", "CodFormaAfastamento", true, false)),
        C::lista(QStringLiteral("SituacaoFuncional"), QStringLiteral("Situação Funcional"), 2000,
                 {{QStringLiteral("1"), QStringLiteral("Ativo")},
                  {QStringLiteral("2"), QStringLiteral("Inativo")},
                  {QStringLiteral("3"), QStringLiteral("Pensionista")}}),
        C::moeda(QStringLiteral("VencimentoBase"), QStringLiteral("Vencimento Base")),
        C::moeda(QStringLiteral("TotalOutrasVantagens"), QStringLiteral("Outras Vantagens")),
        C::moeda(QStringLiteral("INSS"), QStringLiteral("INSS")),
        C::moeda(QStringLiteral("IRRF"), QStringLiteral("IRRF")),
        C::moeda(QStringLiteral("TotalOutrosDescontos"), QStringLiteral("Outros Descontos")),
    };
    return d;
}

// The enum value doubles as the number of fixed columns, so moving Matricula within the
// declaration also changes how much stays in view.
void frmAnexo27::formataColunas() { FormataGradeDaFolha(nivel(), ColMatricula); }

void frmAnexo27::listaLinhas()
{
    // A payroll may hold half a million rows: the grid reads the page in view, in the order of
    // their keys (the bimester is the same for all), and the count comes from SQL. The
    // descriptions come from the bimester's registers, row by row of the page.
    const auto& d = nivel().declaracao();
    // The select list comes from the same declaration as the grid's columns, and the key's
    // position in it is derived from ColId, so idAnexo27 must stay where the enum puts it.
    nivel().carregaSobDemanda({.colunas = d.listaSelect(),
                               .tabela = d.origem,
                               .filtro = QStringLiteral("m.BimReferencia = ?"),
                               .valores = {contexto().BimReferencia},
                               .colunaOrdem = QStringLiteral("m.BimReferencia"),
                               .colunaChave = QStringLiteral("m.idAnexo27"),
                               .campoChave = ColId - 1});
}

void frmAnexo27::ligaEventos()
{
    auto* g = GridAnexo;
    // The money columns take the money keys from the row engine.
    nivel().teclas = TeclasDaFolha(g, {{ColCpf, TeclasDaCelula::Cpf},
                                        {ColVinculo, TeclasDaCelula::Numero},
                                        {ColAdmissao, TeclasDaCelula::DataDigitada},
                                        {ColAfastamento, TeclasDaCelula::DataDigitada}});
    // The row rule can only refuse: antesDeGravar sets the flag to true or leaves it as it came.
    nivel().regraLinha = [this](bool& cancelar) { antesDeGravar(cancelar); };
    // The key of a new row: the largest of the whole table plus one, read as it is stored.
    nivel().antesDeIncluir = [this](plataforma::ui::BufferLinha& b) {
        auto rs = contexto().BancoOrgao.consulta(QStringLiteral("SELECT COALESCE(MAX(idAnexo27), 0) + 1 FROM tabAnexo27Movimento"));
        b.setValor(ColId, rs.campo(0).paraInteiro());
        b.setValor(ColBimestre, contexto().BimReferencia);
    };
    // A saved row keeps its registration number, CPF and link number: the key of a payroll
    // row in the bimester. To change them the row is deleted and typed again.
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        // Other columns may be edited on new and saved rows alike.
        if (coluna != ColMatricula && coluna != ColCpf && coluna != ColVinculo) return;
        cancelar = g->linha() != -1;
        const QString texto = TextoCampo(g->valor(ColCpf));
        // On a new row whose CPF was already accepted the cell shows the mask. It is taken off
        // before editing, "123.456.789-01" back to "12345678901", because the key filter of this
        // cell lets only digits be typed and the check expects bare digits.
        if (!cancelar && coluna == ColCpf && texto.size() == 14) g->setValor(ColCpf, CpfGuardado(texto));
    };
    g->BeforeCellCommit = [this, g](int coluna, const QVariant&, bool& cancelar) {
        // Key filters do not see pasted text, so the digits are picked out here, before cpfEditado
        // validates the CPF and searches for it.
        if (coluna == ColCpf) SoDigitosNaCelula(g, ColCpf);
        // A code the bimester's register or the list lacks is refused while the cell is still
        // open: its box, the cell emptied, and what is typed next goes into that cell.
        static const QList<int> codigos = {ColCodCargo, ColNivel, ColCodLotacao, ColIngresso, ColSaida};
        if (codigos.contains(coluna)) cancelar = !celulaEditada(coluna);
    };
    // Here the result is dropped: a code can be refused only in BeforeCellCommit. Since the codes
    // pass through celulaEditada from both handlers, their lookup must also accept a cell that it
    // has already filled in.
    g->CellEdited = [this](int coluna) { celulaEditada(coluna); };
    g->CellButtonClick = [this](int coluna) { botaoDaCelula(coluna); };
    // Brings the cursor back to the registration number, ready for the next row.
    g->AfterRowCommit = [g] { g->setColuna(ColMatricula); };
    nivel().exclusaoSemFilhos({});
}

// Completes or checks the cell just edited, according to its column. The result is false only when
// a code lookup finds no row; other problems show their own box and return true. An empty cell
// passes, because whether it is required is decided when the row is saved.
bool frmAnexo27::celulaEditada(int coluna)
{
    auto* g = GridAnexo;
    const QString texto = Texto(g->valor(coluna));
    if (texto.trimmed().isEmpty()) return true;
    const QString doBimestre = QStringLiteral(" WHERE BimReferencia = ? AND Codigo = ?");
    switch (coluna) {
    case ColCpf: cpfEditado(); break;
    case ColAdmissao:
    case ColAfastamento: g->setValor(coluna, FormataData(texto)); break;
    case ColCodCargo:
        return confereCodigo(coluna, texto.trimmed(), QStringLiteral("SELECT Codigo, Descricao FROM tabAnexo27Cargo") + doBimestre, true,
                             QStringLiteral("Código do Cargo Inexistente no Bimestre Atual!"), {ColCodCargo, ColCargo});
    case ColNivel:
        // The code as its register writes it ("58" is "0058"); a cell already shown as
        // "0058-Descrição" gives its code back.
        return confereCodigo(coluna, CodigoNivelFuncional(texto.left(4).section(u'-', 0, 0)),
                             QStringLiteral("SELECT Codigo || '-' || Descricao FROM tabAnexo27NivelFuncional") + doBimestre, true,
                             QStringLiteral("Código do Nivel Funcional Inexistente no Bimestre Atual!"), {ColNivel});
    case ColCodLotacao:
        return confereCodigo(coluna, texto.trimmed(), QStringLiteral("SELECT Codigo, Descricao FROM tabAnexo27Lotacao") + doBimestre,
                             true, QStringLiteral("Código da Lotação Inexistente no Bimestre Atual!"), {ColCodLotacao, ColLotacao});
    case ColIngresso:
        // Two characters are enough for the code, so a cell already showing "01-" and a
        // description is looked up again as "01".
        return confereCodigo(coluna, texto.left(2).trimmed(),
                             QStringLiteral("SELECT Codigo || '-' || Descricao FROM tabAnexo27FormaIngresso WHERE Codigo = ?"), false,
                             QStringLiteral("Código da Forma de Ingresso Inexistente!"), {ColIngresso});
    case ColSaida:
        return confereCodigo(coluna, texto.left(2).trimmed(),
                             QStringLiteral("SELECT Codigo || '-' || Descricao FROM tabAnexo27FormaAfastamento WHERE Codigo = ?"), false,
                             QStringLiteral("Código da Forma de Afastamento Inexistente!"), {ColSaida});
    case ColVencimento:
    case ColVantagens:
    case ColInss:
    case ColIrrf:
    case ColDescontos: {
        // An amount is shown as 1.234,56; text that is no amount keeps what was typed after its
        // box, and the row is refused until it is corrected (it never becomes 0).
        const auto valor = LeValor(texto);
        if (valor)
            g->setValor(coluna, valor->formatado(2));
        else
            MensagemValorIlegivel(texto);
        break;
    }
    default: break;
    }
    return true;
}

// Accepts the CPF of a new row in two steps: its check digits, then its presence in the staff
// register of the open bimester. When both pass, the cell gets the mask and the name is filled in;
// a CPF that fails either step is emptied from the cell.
void frmAnexo27::cpfEditado()
{
    auto* g = GridAnexo;
    const QString cpf = Texto(g->valor(ColCpf));
    // The CPF of a saved row is locked, so there is nothing to check again.
    if (g->linha() != -1) return;
    if (!ValidaCPF(cpf)) {
        Mensagem(QStringLiteral("Informe o CPF Correto."));
        g->setValor(ColCpf, QString());
        g->setFocus();
        return;
    }
    plataforma::ui::Ampulheta a;
    try {
        // The search uses the digits as they stand in the cell, matching the stored form; the mask
        // goes on only after the row is found.
        auto rs = contexto().BancoOrgao.consulta(
            QStringLiteral("SELECT Nome FROM tabAnexo27Pessoal WHERE BimReferencia = ? AND CPF = ?"),
            {contexto().BimReferencia, cpf});
        if (rs.eof()) {
            Mensagem(QStringLiteral("CPF Inexistente no Cadastro de Pessoal no Bimestre Atual."));
            g->setValor(ColCpf, QString());
            // The name goes together with the CPF, so the row does not show one person's name
            // beside an empty or different number.
            g->setValor(ColNome, QString());
            g->setFocus();
            return;
        }
        // From here on the cell holds fourteen characters, which is why later readers pass it
        // through CpfGuardado before comparing or validating.
        g->setValor(ColCpf, FormataCpfCnpj(cpf, true));
        g->setValor(ColNome, rs.campo(0).paraTexto());
    } catch (const std::exception& ex) {
        // Only a CPF found in the bimester's staff is kept.
        MensagemErro(QStringLiteral("Erro ao tentar validar células."), ex);
        g->setValor(ColCpf, QString());
        g->setValor(ColNome, QString());
    }
}

// Binds the values in the order of the placeholders: the bimester first when the query has one,
// then the code. The flag doBimestre must match the query text, or the number of values and
// placeholders would differ.
bool frmAnexo27::confereCodigo(int coluna, const QString& codigo, const QString& sql, bool doBimestre, const QString& aviso,
                               const QList<int>& destinos)
{
    QList<Valor> valores;
    if (doBimestre) valores << contexto().BimReferencia;
    valores << codigo;
    return ConfereCodigo(contexto(), GridAnexo, coluna, sql, valores, aviso, destinos, QStringLiteral("Erro ao tentar validar células."));
}

// Opens the lookup that belongs to the cell's button and writes the chosen row into the grid. A
// column with no entry in the table does nothing, and closing the lookup without a choice leaves
// the cells as they were.
void frmAnexo27::botaoDaCelula(int coluna)
{
    struct Consulta {
        int coluna;
        const char* tabela;
        bool doBimestre;
        const char* titulo;
        // Holds either no cells or exactly two, since positions 0 and 1 are both read below.
        QList<int> codigoEDescricao;   // the cells of the code and of the description; none: one cell
    };
    static const QList<Consulta> consultas = {
        {ColCodCargo, "tabAnexo27Cargo", true, "Consulta - Cargos", {ColCodCargo, ColCargo}},
        {ColNivel, "tabAnexo27NivelFuncional", true, "Consulta - Nível Funcional", {}},
        {ColCodLotacao, "tabAnexo27Lotacao", true, "Consulta - Lotação", {ColCodLotacao, ColLotacao}},
        {ColIngresso, "tabAnexo27FormaIngresso", false, "Consulta - Forma Ingresso", {}},
        {ColSaida, "tabAnexo27FormaAfastamento", false, "Consulta - Forma Afastamento", {}},
    };
    for (const auto& c : consultas) {
        if (c.coluna != coluna) continue;
        try {
            // An empty bimester leaves the lookup unnarrowed, as the lists shared by all bimesters
            // need.
            const auto escolhido = EscolheNaConsulta(this, QString::fromLatin1(c.tabela), QString::fromUtf8(c.titulo),
                                                     c.doBimestre ? contexto().BimReferencia : QString());
            if (!escolhido) return;
            if (c.codigoEDescricao.isEmpty()) {
                // Level and forms of entry and departure keep code and description in one cell, so
                // the lookup's combined text goes in as it is.
                GridAnexo->setValor(coluna, escolhido->selecionado);
            } else {
                GridAnexo->setValor(c.codigoEDescricao[0], escolhido->codigo);
                GridAnexo->setValor(c.codigoEDescricao[1], escolhido->descricao);
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao Clicar no Botão."), ex);
        }
        return;
    }
}

// True when the open bimester already has a row with the same registration number, CPF and link
// number; two links of one person are thus separate rows. The CPF is compared by its digits,
// because the cell may show the mask. A database error is passed on to the caller, which must not
// take it for "no duplicate".
bool frmAnexo27::ExisteMatricula()
{
    auto* g = GridAnexo;
    plataforma::ui::Ampulheta a;
    return !contexto()
                .BancoOrgao
                .consulta(QStringLiteral("SELECT 1 FROM tabAnexo27Movimento WHERE BimReferencia = ? AND Matricula = ? AND CPF = ? "
                                         "AND Vinculo = ?"),
                          {contexto().BimReferencia, TrocaApostrofo(Texto(g->valor(ColMatricula))),
                           CpfGuardado(Texto(g->valor(ColCpf))), TrocaApostrofo(Texto(g->valor(ColVinculo)))})
                .eof();
}

// Checks a row before it is stored: a duplicate key for new rows, then the required cells, then
// the check digits of a new row's CPF. The flag is only ever set to true here, so a refusal made
// by one step is not undone by a later one.
void frmAnexo27::antesDeGravar(bool& cancelar)
{
    auto* g = GridAnexo;
    // Only a new row can bring in a duplicate, as the three key cells of a saved row are locked;
    // checking a saved row would find the row itself.
    if (g->linha() == -1) {
        try {
            if (ExisteMatricula()) {
                Mensagem(QStringLiteral("Existe um Registro, no Bimestre Referente, com Matrícula, CPF e Vínculo Iguais. Altere "
                                        "uns desses campos!"));
                g->setFocus();
                cancelar = true;
            }
        } catch (const std::exception& ex) {
            // A check that cannot run lets nothing through.
            MensagemErro(QStringLiteral("Erro ao Verificar Chave."), ex);
            cancelar = true;
        }
    }
    struct Exigida {
        int coluna;
        const char* aviso;
    };
    // The order of the entries is the order of the messages: the first missing cell is named and
    // the check stops there. The departure date and form are not listed, so someone still employed
    // can be saved without them, and of the money columns only the base salary is required.
    static const Exigida exigidas[] = {
        {ColMatricula, "Informe a Matrícula."},        {ColCpf, "Informe o CPF."},
        {ColVinculo, "Informe o Vínculo."},            {ColAdmissao, "Informe a Data de Admissão."},
        {ColCodCargo, "Informe o Cargo."},             {ColNivel, "Informe o Nível Funcional."},
        {ColCodLotacao, "Informe a Lotação."},         {ColIngresso, "Informe a Forma de Ingresso."},
        {ColSituacao, "Informe Situação Funcional."},  {ColVencimento, "Informe o Vencimento Base."},
    };
    for (const auto& e : exigidas) {
        const QVariant celula = g->valor(e.coluna);
        // The admission date may be held as a real date or as typed text. Text counts only if it
        // reads as a date, so a half-typed one is treated as missing, which a test for emptiness
        // would let pass.
        const bool falta = e.coluna == ColAdmissao ? celula.typeId() != QMetaType::QDate && !LeDataDigitada(Texto(celula))
                                                   : Vazia(celula);
        if (!falta) continue;
        Mensagem(QString::fromUtf8(e.aviso));
        g->setFocus();
        cancelar = true;
        return;
    }
    // A CPF the edit's check never passed (its box failed, or it was not checked) is refused:
    // no row is stored under a CPF with wrong check digits.
    if (g->linha() == -1 && !ValidaCPF(CpfGuardado(Texto(g->valor(ColCpf))))) {
        Mensagem(QStringLiteral("Informe o CPF Correto."));
        g->setFocus();
        cancelar = true;
    }
}

// Describes the carry-over of the payroll from the earlier bimester. A new stored column has to be
// added to one of these lists to be carried over; the name and the position and workplace
// descriptions are absent because they are read from the registers and not stored.
comum::ImportacaoDoAnterior frmAnexo27::importacao()
{
    // The three lists are texts and codes, dates, and money, in that order, and the list a column
    // stands in decides how its Nulls and unreadable values are copied.
    auto importacao = ImportacaoDaFolha(
        QStringLiteral("tabAnexo27Movimento"),
        {QStringLiteral("Matricula"), QStringLiteral("CPF"), QStringLiteral("Vinculo"), QStringLiteral("CodCargo"),
         QStringLiteral("CodNivelFuncional"), QStringLiteral("CodLotacao"), QStringLiteral("CodFormaIngresso"),
         QStringLiteral("CodFormaAfastamento"), QStringLiteral("SituacaoFuncional")},
        {QStringLiteral("DataAdmissao"), QStringLiteral("DataAfastamento")},
        {QStringLiteral("VencimentoBase"), QStringLiteral("TotalOutrasVantagens"), QStringLiteral("INSS"), QStringLiteral("IRRF"),
         QStringLiteral("TotalOutrosDescontos")});
    // The copies are numbered after the largest key left once the replaced rows went.
    importacao.copia.chave = QStringLiteral("idAnexo27");
    importacao.copia.numeracao = comum::Numeracao::DepoisDaRemocao;
    // The payroll's codes name the registers of the same bimester.
    importacao.lembrete = QStringLiteral("Antes de Importar a Folha de Pagamento,\rfaça a importação de Pessoal, Cargo, Lotação e "
                                         "Nível Funcional do Bimestre Anterior.\rDeseja Continuar ?");
    return importacao;
}
