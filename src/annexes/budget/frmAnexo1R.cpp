/*
 * Shows a bimester's revenue on two tabs: a detail grid whose rows are typed and stored, and a
 * read-only summary by code computed from the stored rows. Opening a later bimester first carries
 * over the previous one's rows, then lists both grids; closing the window repeats the carry-over.
 * In the detail grid, typed edits and search results both pass through celulaEditada, which checks
 * the code and source and derives the year to date. The row rule has the last word before a row is
 * stored. Handlers address cells by column number, so they depend on the order in
 * declaracaoReceitas.
 */
#include "frmAnexo1R.h"

#include "Celulas.h"
#include "core/Grades.h"
#include "core/Mensagens.h"
#include "core/Somas.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"
#include "registries/DialogoBusca.h"

#include <QPushButton>
#include <QTabWidget>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

// Builds the detail level, the tabs and the summary before anything lists rows, since both fill
// methods rely on those objects. The carry-over comes after the wiring and before abre.
frmAnexo1R::frmAnexo1R(QWidget* pai) : JanelaLista(pai, "frmAnexo1R", QStringLiteral("Anexo 01 - Receita"))
{
    SSTab1 = plataforma::ui::criaNomeado<QTabWidget>("SSTab1", this);
    auto* detalhe = new QWidget(SSTab1);
    GridReceita = poeNivel(declaracaoReceitas(),
                           TextosGrade{"Erro ao tentar Incluir dados.", "Erro ao tentar Atualizar dados.",
                                       "Erro ao tentar Atualizar dados.", "Erro na exibição dos Dados"},
                           Gravacao::Registro, detalhe);
    Command2 = botaoGravar(GridReceita, "Command2", detalhe);
    Command1 = botaoExcluir(GridReceita, "Command1", "&Excluir", detalhe);
    plataforma::ui::dispoeGrade(detalhe, GridReceita, {}, {Command2, Command1});
    auto* resumo = new QWidget(SSTab1);
    GridServicos = criaGrade("GridServicos", resumo);
    // The detail row goes first, and if it is refused the summary's call is skipped. The summary
    // is declared as Leitura, so what this button stores is the detail row.
    cmdGravar = botao("cmdGravar", "&Gravar", [this] {
        if (GridReceita->gravarLinhaPendente()) GridServicos->gravarLinhaPendente();
    }, resumo);
    plataforma::ui::dispoeGrade(resumo, GridServicos, {}, {cmdGravar});
    // Both tabs are added before currentChanged is connected below. Adding the first tab already
    // changes the current index, and a handler connected by then would call PreencheGrid while
    // resumo_ is still empty.
    SSTab1->addTab(detalhe, QStringLiteral("Cadastro da  Receita"));
    SSTab1->addTab(resumo, QStringLiteral("Balanço Orçamentário"));
    cmdFechar = botaoFechar();
    cmdAjuda = botaoAjuda(10001);
    dispoe({}, {cmdFechar, cmdAjuda}, true, SSTab1);
    resize(1000, 560);
    // The summary reads the stored rows afresh whenever the user changes tab.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        // Emptying the list first means that a failed load, where PreencheGrid returns early,
        // leaves no outdated rows on screen.
        GridServicos->setItemCount(0);
        PreencheGrid();
    });

    resumo_ = std::make_unique<ListaDeclarada>(GridServicos, contexto(), declaracaoResumo(),
                                               TextosGrade{.exibicao = QStringLiteral("Erro na exibição dos Dados")},
                                               ListaDeclarada::Gravacao::Leitura);
    // The values follow the order of the ? marks in the whole statement: the bimester belongs to
    // the join condition in declaracaoResumo, the sphere letter to this WHERE. Codes marked EM are
    // listed for both spheres. Grouping by the chart's columns yields one line per code, whatever
    // its number of funding sources.
    resumo_->onde(QStringLiteral("WHERE c.competencia = 'EM' OR c.competencia = ? "
                                 "GROUP BY c.codigo, c.IndRecebeMovimento, c.Descricao, c.grupo_stn ORDER BY c.codigo"),
                  [this] {
                      return QList<Valor>{contexto().BimReferencia, municipal() ? QStringLiteral("M") : QStringLiteral("E")};
                  });
    ligaEventosDetalhe();
    ligaEventosResumo();

    // Runs before abre so that the first listing already includes the carried rows. Bimester 01 is
    // left out because its numeric predecessor, 00, has nothing to carry.
    if (contexto().BimReferencia.mid(4, 2) != u"01") importadados();
    abre([this] { DefineEstilos(GridServicos, {"Cinza"}); });
}

bool frmAnexo1R::municipal() const { return contexto().Perfil.executivoMunicipal(); }

DeclaracaoNivel frmAnexo1R::declaracaoReceitas() const
{
    using C = ColunaNivel;
    // The initial forecast is typed in bimester 01 only.
    const bool inicial = contexto().BimReferencia.right(2) == u"01";
    // From bimester 02 on the cell only displays; its value comes from the carry-over or from
    // verificainicial.
    auto previstoInicial = C::moeda(QStringLiteral("ValorPrevistoInicial"), QStringLiteral("Inicial")).zeroNaLinhaNova();
    if (!inicial) previstoInicial.soExibicao();
    // Rows are stored in the movement table, alias m; the chart, alias c, supplies the code's
    // text, its flag and its group, so those columns are marked naoGuardada.
    DeclaracaoNivel d{.nome = QStringLiteral("GridReceita"), .tabela = QStringLiteral("tabReceitaMovimento"),
                      .origem = QStringLiteral("tabReceitaCodigoNovo c INNER JOIN tabReceitaMovimento m "
                                               "ON m.Codigo_tabReceitaCodigo = c.codigo"),
                      .alias = QStringLiteral("m"), .colunasFixas = 4};
    // The handlers count on these positions: 1 code, 2 source, 4 description, 5 initial forecast,
    // 7 bimester, 8 year to date. Column 8 takes no typing but, unlike the chart's columns, is not
    // marked naoGuardada, because celulaEditada computes a value that belongs to the row.
    d.colunas = {
        C::texto(QStringLiteral("codigo"), QStringLiteral("Código"), 1200, 15).naoEditavel().comBotao()
            .guardadaEm(QStringLiteral("Codigo_tabReceitaCodigo")).parte([](const QString& t) { return t.trimmed(); })
            .exibe(QStringLiteral("c.codigo")),
        C::texto(QStringLiteral("FonteRecursos"), QStringLiteral("Fonte de Recursos"), 1000, 15).naoEditavel().comBotao(),
        C::texto(QStringLiteral("IndRecebeMovimento"), QStringLiteral("indice"), 1500, 15).naoEditavel().oculta()
            .como(MatrizLinhas::Campo::Inteiro).naoGuardada().exibe(QStringLiteral("c.IndRecebeMovimento")),
        C::texto(QStringLiteral("Descricao"), QStringLiteral("Descrição"), 4000, 100).soExibicao().naoGuardada()
            .exibe(QStringLiteral("c.Descricao")),
        previstoInicial,
        C::moeda(QStringLiteral("ValorPrevistoAtualizado"), QStringLiteral("Atualizada")).zeroNaLinhaNova(),
        C::moeda(QStringLiteral("ValorRealizadoBimestre"), QStringLiteral("No Bimestre")).zeroNaLinhaNova(),
        C::moeda(QStringLiteral("ValorRealizadoExercicio"), QStringLiteral("Até o Bimestre")).zeroNaLinhaNova().soExibicao(),
        C::texto(QStringLiteral("grupo_stn"), QStringLiteral("grupo"), 1500, 15).naoEditavel().oculta().naoGuardada()
            .exibe(QStringLiteral("c.grupo_stn")),
    };
    return d;
}

void frmAnexo1R::formataColunas()
{
    try {
        JanelaLista::formataColunas();
        GridReceita->setPermiteIncluir(true);

        // The summary is not the level's grid, so its columns are defined here, separately from
        // the base's formatting.
        resumo().defineColunas();
        // Nothing typed in the summary could ever be stored, so it takes no input.
        GridServicos->setPermiteIncluir(false);
        GridServicos->setPermiteEditar(false);
        GridServicos->setPermiteExcluir(false);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao Formatar Grid."), ex);
    }
}

void frmAnexo1R::listaLinhas()
{
    PreencheGrid();
    PreencheGridReceita();
}

// Both queries share the same tail and the same two parameters, so the fallback differs just in
// its bimester and in three column expressions.
void frmAnexo1R::PreencheGridReceita()
{
    const QString resto = QStringLiteral(
        " WHERE m.BimReferencia = ? AND (c.competencia = 'EM' OR c.competencia = ?) ORDER BY c.codigo, m.FonteRecursos");
    const QString esfera = contexto().Perfil.esferaDosCatalogos();
    const auto& bim = contexto().BimReferencia;
    nivel().carrega([&](bool& guardadas) {
        const auto& d = nivel().declaracao();
        auto rs = contexto().BancoOrgao.consulta(d.select() + resto, {bim, esfera});
        // A municipal executive that has no row yet in a later bimester sees bimester 01's rows
        // with their initial forecast, to be filled in.
        if (rs.eof() && municipal() && bim.right(2) > u"01") {
            // Tells the level that the rows shown are not stored in this bimester; they are a
            // proposal taken from bimester 01.
            guardadas = false;
            // Works on a copy, because the level's own declaration must go on reading the real
            // amounts. The three amounts are replaced by a literal 0, so bimester 01's figures are
            // not taken for this one's.
            auto doPrimeiro = d;
            for (const char* n : {"ValorPrevistoAtualizado", "ValorRealizadoBimestre", "ValorRealizadoExercicio"})
                doPrimeiro.colunas[doPrimeiro.coluna(QString::fromLatin1(n)) - 1].exibe(QStringLiteral("0"));
            // For 201104 the first parameter becomes 201101.
            return contexto().BancoOrgao.consulta(doPrimeiro.select() + resto, {bim.left(4) + QStringLiteral("01"), esfera});
        }
        return rs;
    });
}

void frmAnexo1R::ligaEventosDetalhe()
{
    auto* g = GridReceita;
    nivel().teclas = [g](int& tecla) {
        // Key 8 is Backspace and passes untouched; other keys in the code column go through
        // TeclaNumero, which receives the key by reference and so can change it.
        if (tecla != 8 && g->coluna() == 1) TeclaNumero(tecla);
    };
    // A row without its code or source would be stored under an empty key that no list shows.
    nivel().regraLinha = [g](bool& cancelar) { cancelar = FaltaPreencherCelulas(g, 1, 2); };
    g->CellButtonClick = [this](int coluna) { botaoCelula(coluna); };
    // The code and the source are never typed in: a key typed there opens their search with it.
    BuscaAoDigitar(g, {1, 2}, [this](int coluna, const QString& texto) { botaoCelula(coluna, texto); });
    g->CellEdited = [this](int coluna) { celulaEditada(coluna); };
    nivel().exclusaoSemFilhos({});
}

// Serves the cell button and the key typed into a cell; in the second case busca carries the typed
// text into the dialog as its first search.
void frmAnexo1R::botaoCelula(int coluna, const QString& busca)
{
    auto* g = GridReceita;
    try {
        if (coluna != 1 && coluna != 2) return;
        // Kept for the comparison after the dialog: if it is closed without a choice, or the same
        // value is chosen, the checks are not run again.
        const QVariant antes = g->valor(coluna);
        AlvoGrade alvo(g);
        if (coluna == 1) {
            frmAnexo1R_Codigo d(this);
            d.setChamador(DialogoBusca::Chamador::Receita);
            d.alvo = &alvo;
            d.buscaInicial = busca;
            d.exec();
        } else {
            frmAnexo01_Fonte d(this);
            d.setChamador(DialogoBusca::Chamador::Receita);
            d.alvo = &alvo;
            d.buscaInicial = busca;
            d.exec();
        }
        // A code or source placed by a search is checked exactly as if it had been typed.
        if (orcamento::texto(g->valor(coluna)) != orcamento::texto(antes)) celulaEditada(coluna);
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao clicar no botão."), ex);
    }
}

// Runs after an edit or a search result. The duplicate check comes first and ends the method when
// it finds one; then a code is looked up in the chart, or a bimester amount updates the year to
// date.
void frmAnexo1R::celulaEditada(int coluna)
{
    auto* g = GridReceita;
    const auto t = [g](int c) { return orcamento::texto(g->valor(c)); };
    try {
        const auto& banco = contexto().BancoOrgao;
        const auto& bim = contexto().BimReferencia;
        // Just the new-row line is checked, as a stored row would find itself. The test does not
        // look at which column changed, so it works whether the code or the source was filled in
        // first.
        if (g->linha() < 0 && !t(1).isEmpty() && !t(2).isEmpty()) {
            auto rs = banco.consulta(QStringLiteral("SELECT 1 FROM tabReceitaMovimento WHERE Codigo_tabReceitaCodigo = ? "
                                                     "AND FonteRecursos = ? AND BimReferencia = ?"),
                                      {TrocaApostrofo(t(1).trimmed()), TrocaApostrofo(t(2)), bim});
            if (!rs.eof()) {
                Mensagem(QStringLiteral("Este código ja existe com essa receita nesse bimestre"));
                // Both key cells are emptied, so the row rule refuses the row until a new pair is
                // entered.
                g->setValor(1, QString());
                g->setValor(2, QString());
                g->setFocus();
                return;
            }
        }
        if (coluna == 1) {
            auto rs = banco.consulta(QStringLiteral("SELECT competencia, IndRecebeMovimento, Descricao "
                                                     "FROM tabReceitaCodigoNovo WHERE codigo = ?"),
                                      {TrocaApostrofo(t(1).trimmed())});
            const auto recusa = [g](const char* texto) {
                Mensagem(QString::fromUtf8(texto));
                g->setFocus();
                g->setValor(1, QString());
            };
            if (rs.eof()) {
                recusa("Codigo de Receita Inexistente");
            } else {
                const QString competencia = rs.campo(0).paraTexto().trimmed().toUpper();
                if (municipal() && competencia == u"E") recusa("Código de Receita exclusiva para o Estado");
                if (!municipal() && competencia == u"M") recusa("Codigo de Receita exclusiva para o Município");
                if (!rs.campo(1).paraBool()) recusa("Codigo de Receita Sintetico digite o valor em um codigo Analitico");
                g->setValor(4, rs.campo(2).paraQVariant());
            }
            // The last digit is 1 in bimester 01 alone, where there is no earlier bimester to take
            // values from.
            if (bim.mid(5, 1) != u"1") verificainicial();
        }
        if (coluna == 7) {
            // An unreadable value leaves the sum empty: the commit refuses the row with its box.
            const auto ate = orcamento::soma(SomaBimestresAnteriores(contexto(), t(1), t(2), QStringLiteral("1")),
                                             orcamento::valor(g->valor(7)));
            // With 100.00 realised in the earlier bimesters and 50.00 typed in column 7, column 8
            // becomes 150.00. It is recomputed from the earlier rows on each edit, so correcting
            // 50.00 to 60.00 gives 160.00 and not 210.00.
            g->setValor(8, orcamento::duasCasas(ate));
        }
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar verificar célula."), ex);
    }
}

// Fills the row's initial forecast and year to date from the previous bimester's row with the same
// code and source, both read from the cells as they stand.
void frmAnexo1R::verificainicial()
{
    auto* g = GridReceita;
    try {
        // The numeric predecessor: bimester 01 finds bimester 00, which holds nothing.
        const QString anterior = QString::number(contexto().BimReferencia.toLongLong() - 1);
        auto rs = contexto().BancoOrgao.consulta(QStringLiteral("SELECT ValorPrevistoInicial, ValorRealizadoExercicio "
                                                 "FROM tabReceitaMovimento WHERE BimReferencia = ? "
                                                 "AND Codigo_tabReceitaCodigo = ? AND FonteRecursos = ?"),
                                  {anterior, TrocaApostrofo(orcamento::texto(g->valor(1)).trimmed()),
                                   TrocaApostrofo(orcamento::texto(g->valor(2)))});
        // Without such a row the cells keep what they hold.
        if (rs.eof()) return;
        // A stored Null is shown as zero, so columns 5 and 8 receive an amount in either case.
        const auto moeda = [](const Valor& v) { return QVariant::fromValue(v.ehNulo() ? Moeda() : v.paraMoeda()); };
        g->setValor(5, moeda(rs.campo(0)));
        // This is the sum up to the previous bimester; typing the bimester's amount in column 7
        // replaces it with the full sum.
        g->setValor(8, moeda(rs.campo(1)));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar realizar veirifcação inicial."), ex);
    }
}

// Amounts edited in this session change the sums, so the carry-over runs again to refresh the year
// to date of rows the previous bimester also has. In bimester 01 it finds no rows and changes
// nothing.
void frmAnexo1R::aoFechar() { importadados(); }
