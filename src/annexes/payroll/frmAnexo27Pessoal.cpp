/*
 * Keeps the persons of the open bimester in one grid, whose columns, table and joins come from a
 * single declaration. The constructor builds the grid and buttons, sets the listing and the
 * import, then wires the events before opening the window. A typed CPF is reduced to digits,
 * checked for its check digits and for a duplicate, and put back masked; a schooling code is
 * swapped for its code and description. The new-row line is line -1, and several rules apply to it
 * alone. When the database fails, a typed CPF is cleared and a deletion is cancelled.
 */
#include "frmAnexo27Pessoal.h"

#include "CelulasFolha.h"
#include "ImportacaoDaFolha.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QPushButton>

frmAnexo27Pessoal::frmAnexo27Pessoal(QWidget* pai) : JanelaLista(pai, "frmAnexo27Pessoal", QStringLiteral("Anexo 27 - FUNDEB - Pessoal"))
{
    // GridAnexo is null until this assignment; botoesPadrao just below and ligaEventos later both
    // use it, so the grid is built first.
    GridAnexo = poeNivel(declaracao(), TextosGrade{"Erro na Inclusão dados no Anexo", "Erro na Atualização.", "Erro na Exclusão."});
    cmdImportar = botaoCopia("cmdImportar", "&Importar do Bimestre Anterior");
    botoesPadrao(GridAnexo, 10027);
    dispoe({}, {cmdImportar, cmdgravar, cmdExcluir, cmdAjuda, cmdFechar}, false);
    resize(1000, 480);

    // The prefix p is the alias set in declaracao(); renaming it there breaks this clause.
    listaOnde(QStringLiteral("WHERE p.BimReferencia = ? ORDER BY p.Nome"));
    // The import has its own column lists: a column added to declaracao() is not added here by
    // itself.
    copiaDoAnterior(ImportacaoDaFolha(QStringLiteral("tabAnexo27Pessoal"),
                                      {QStringLiteral("CPF"), QStringLiteral("Nome"), QStringLiteral("id"),
                                       QStringLiteral("TituloEleitor"), QStringLiteral("Sexo"), QStringLiteral("CodGrauInstrucao")},
                                      {QStringLiteral("DataNascimento")}));
    ligaEventos();
    abre();
}

// Two cells show more than they store. The schooling cell reads "05-" and a description, but
// left(2) keeps just "05", so the codes must be two characters wide.
DeclaracaoNivel frmAnexo27Pessoal::declaracao()
{
    using C = ColunaNivel;
    // The left join keeps a person listed when the schooling code is empty or has no row in its
    // table; an inner join would drop that person from the grid.
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo27Pessoal"),
                      .origem = QStringLiteral("tabAnexo27Pessoal p LEFT JOIN tabAnexo27GrauInstrucao g ON g.Codigo = p.CodGrauInstrucao"),
                      .alias = QStringLiteral("p")};
    // In the order of the Coluna enum.
    d.colunas = {
        // Wide enough for the mask; the digits are what is typed and stored.
        C::texto(QStringLiteral("CPF"), QStringLiteral("CPF"), 1500, 14).cinza().parte(CpfGuardado)
            .exibe(CpfComMascaraSql(QStringLiteral("p.CPF"))).obrigatoria(QStringLiteral("Informe o CPF.")),
        C::texto(QStringLiteral("Nome"), QStringLiteral("Nome"), 3500, 60).comEstilo(QStringLiteral("Amarelo"))
            .obrigatoria(QStringLiteral("Informe o Nome.")),
        C::texto(QStringLiteral("id"), QStringLiteral("RG"), 1500, 15),
        C::texto(QStringLiteral("TituloEleitor"), QStringLiteral("Tit. Eleitor"), 1500, 15),
        C::data(QStringLiteral("DataNascimento"), QStringLiteral("Dt.Nascimento"), 1400),
        C::lista(QStringLiteral("Sexo"), QStringLiteral("Sexo"), 1200,
                 {{QStringLiteral("M"), QStringLiteral("Masculino")}, {QStringLiteral("F"), QStringLiteral("Feminino")}}),
        C::texto(QStringLiteral("CodGrauInstrucao"), QStringLiteral("Grau Instrução"), 3500, 100).comBotao()
            .parte([](const QString& t) { return t.left(2); })
            .exibe(QStringLiteral("p.CodGrauInstrucao || '-' || g.Descricao")),
    };
    return d;
}

void frmAnexo27Pessoal::formataColunas() { FormataGradeDaFolha(nivel(), 2); }

// Expects bare digits, as the table stores them; a masked number would find nothing. The same CPF
// in another bimester does not count, so a person can be registered once per bimester.
bool frmAnexo27Pessoal::ExisteCPF(const QString& cpf)
{
    return !contexto()
                .BancoOrgao
                .consulta(QStringLiteral("SELECT 1 FROM tabAnexo27Pessoal WHERE BimReferencia = ? AND CPF = ?"),
                          {contexto().BimReferencia, cpf})
                .eof();
}

void frmAnexo27Pessoal::ligaEventos()
{
    auto* g = GridAnexo;
    nivel().teclas = TeclasDaFolha(g, {{ColCpf, TeclasDaCelula::Cpf},
                                        {ColRg, TeclasDaCelula::Data},
                                        {ColTitulo, TeclasDaCelula::Data},
                                        {ColNascimento, TeclasDaCelula::DataDigitada}});
    // After the declared required cells: a CPF that the edit's check never saw (its box failed)
    // is checked again, so no row is stored under a CPF with wrong check digits.
    nivel().regraLinha = [g](bool& cancelar) {
        // A saved row passes at once, since its CPF cannot be edited. On the new row the cell
        // normally holds the masked form by now, so the mask is taken off before the check digits
        // are tested.
        if (g->linha() != -1 || ValidaCPF(CpfGuardado(TextoCampo(g->valor(ColCpf)).trimmed()))) return;
        Mensagem(QStringLiteral("Informe o CPF Correto."));
        g->setFocus();
        cancelar = true;
    };
    nivel().avisoChaveRepetida = QStringLiteral("CPF já Cadastrado.");
    g->BeforeCellEdit = [g](int coluna, bool& cancelar) {
        if (coluna != ColCpf) return;
        // A saved CPF stays fixed because payroll rows name the person by it; changing it here
        // would leave them pointing at nobody.
        cancelar = g->linha() != -1;
        // The masked CPF is edited as its digits.
        const QString texto = TextoCampo(g->valor(ColCpf));
        // Fourteen characters are eleven digits plus two dots and a dash. A shorter text is left
        // as typed.
        if (!cancelar && texto.size() == 14) g->setValor(ColCpf, CpfGuardado(texto));
    };
    g->BeforeCellCommit = [g](int coluna, const QVariant&, bool&) {
        // Done before the commit so that cpfEditado receives digits, the form ExisteCPF compares
        // with.
        if (coluna == ColCpf) SoDigitosNaCelula(g, ColCpf);
    };
    g->CellEdited = [this, g](int coluna) {
        switch (coluna) {
        case ColCpf: cpfEditado(); break;
        case ColNascimento: g->setValor(ColNascimento, FormataData(TextoCampo(g->valor(ColNascimento)))); break;
        case ColGrau: grauEditado(); break;
        default: break;
        }
    };
    g->CellButtonClick = [this](int coluna) {
        if (coluna == ColGrau) escolheGrau();
    };
    g->BeforeRowDelete = [this](bool& cancelar) { antesDeExcluir(cancelar); };
}

void frmAnexo27Pessoal::cpfEditado()
{
    auto* g = GridAnexo;
    const QString cpf = TextoCampo(g->valor(ColCpf));
    // An emptied cell draws no message here; the required-cell rule in declaracao() asks for the
    // CPF when the row is saved.
    if (g->linha() != -1 || cpf.trimmed().isEmpty()) return;
    const auto recusa = [g](const QString& aviso) {
        Mensagem(aviso);
        g->setValor(ColCpf, QString());
        g->setFocus();
    };
    // The check digits need no database, so a mistyped number is refused before any query is run.
    if (!ValidaCPF(cpf)) return recusa(QStringLiteral("Informe o CPF Correto."));
    plataforma::ui::Ampulheta a;
    try {
        if (ExisteCPF(cpf)) return recusa(QStringLiteral("CPF já Cadastrado."));
    } catch (const std::exception& ex) {
        // A check that cannot run lets nothing through.
        MensagemErro(QStringLiteral("Erro ao verificar Chave Primárira"), ex);
        // With the cell empty, the required CPF keeps the row from being stored until the number
        // is typed and checked again.
        g->setValor(ColCpf, QString());
        return;
    }
    // Gives the new row the same masked look as the saved ones; BeforeCellEdit turns it back into
    // digits if the cell is entered again.
    g->setValor(ColCpf, FormataCpfCnpj(cpf, true));
}

void frmAnexo27Pessoal::grauEditado()
{
    const QString texto = TextoCampo(GridAnexo->valor(ColGrau));
    // Schooling is not a required column, so clearing the cell is accepted without a lookup.
    if (texto.trimmed().isEmpty()) return;
    // Looking up the first two characters lets a bare "05" and a cell already holding the code
    // with its description find the same row. The query must build the same text as exibe in
    // declaracao(), or new and reloaded rows would look different.
    ConfereCodigo(contexto(), GridAnexo, ColGrau,
                  QStringLiteral("SELECT Codigo || '-' || Descricao FROM tabAnexo27GrauInstrucao WHERE Codigo = ?"), {texto.left(2)},
                  QStringLiteral("Código do Grau de Instrução Inexistente!"), {ColGrau},
                  QStringLiteral("Erro ao tentar validar celulas."));
}

void frmAnexo27Pessoal::escolheGrau()
{
    try {
        const auto escolhido =
            EscolheNaConsulta(this, QStringLiteral("tabAnexo27GrauInstrucao"), QStringLiteral("Consulta - Grau de Instrução"));
        // Without a choice the cell keeps its text. The chosen text has to begin with the
        // two-character code, since that is all the column stores.
        if (escolhido) GridAnexo->setValor(ColGrau, escolhido->selecionado);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Clicar no Botão."), ex);
    }
}

void frmAnexo27Pessoal::antesDeExcluir(bool& cancelar)
{
    try {
        // The saved row shows the CPF masked while the payroll table is searched by digits, so
        // without this step the query would miss the related rows.
        const QString cpf = CpfGuardado(TextoCampo(GridAnexo->valor(ColCpf)));
        // Payroll rows of other bimesters do not hold the person back, because the register itself
        // is kept per bimester.
        if (!contexto()
                 .BancoOrgao
                 .consulta(QStringLiteral("SELECT 1 FROM tabAnexo27Movimento WHERE BimReferencia = ? AND CPF = ?"),
                           {contexto().BimReferencia, cpf})
                 .eof()) {
            Mensagem(QStringLiteral("Não é possível excluir a Pessoa, existe(m) dado(s) relacionado(s) na Folha de Pagamento "
                                    "do FUNDEF."));
            cancelar = true;
            return;
        }
    } catch (const std::exception& ex) {
        // A check that cannot run keeps the person.
        MensagemErro(QStringLiteral("Erro ao tentar Integridade dos dados para Excluir."), ex);
        cancelar = true;
        return;
    }
    // The question comes last, so the user is not asked to confirm a deletion that the payroll
    // check would then refuse.
    ConfirmaExclusaoDaLinha(cancelar);
}
