/*
 * Lets the user type a twelve-month table of revenue lines and keeps its sums stored as the typing
 * goes on. PreencheGrid fills Linhas, the table behind the grid, from the catalogue and the stored
 * values. An edited cell passes through celulaEditada into Linhas, and AtualizaColuna then
 * recomputes and stores that column and loads everything again. A committed row passes through
 * linhaGravada, which rewrites the twelve-month totals.
 */
#include "frmAnexo03.h"

#include "ReceitaCorrenteLiquida.h"
#include "annexes/comum/LinhasFixas.h"
#include "annexes/comum/MovimentoPorChave.h"
#include "core/Bimestres.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Grades.h"
#include "core/LeituraValor.h"
#include "core/Mensagens.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using plataforma::ui::BufferLinha;
using plataforma::ui::GradeNaoVinculada;

namespace {
// Grid columns count from 1, the fields of a Linhas entry from 0, so grid column c is field c - 1.
// CampoGrupo03 is a field and the two Coluna constants are grid columns: 16 is the forecast in the
// grid but the group flag in Linhas.
constexpr int ValoresAnexo03 = 17;
constexpr int CampoGrupo03 = 16;
constexpr int ColunaTotal = 15;
constexpr int ColunaPrevisao = 16;
const comum::MovimentoPorChave Movimento03{QStringLiteral("tabAnexo03Movimento"), QStringLiteral("AnoMes"),
                                           QStringLiteral("Valor")};

bool colunaDeDinheiro03(int c) { return c >= 3 && c <= ColunaPrevisao; }
// Column 15 is money too but is left out here, because the total is computed.
QList<int> colunasDigitaveis03()
{
    QList<int> r;
    for (int c = 3; c <= 14; ++c) r.append(c);
    r.append(ColunaPrevisao);
    return r;
}
}  // namespace

// bim_ holds year and bimester, so "201104" gives bimestre_ "04". bimestre_ is read from bim_,
// which therefore has to stay declared before it in the class.
frmAnexo03::frmAnexo03(QWidget* pai)
    : JanelaEntrada(pai), banco_(contexto().BancoOrgao), bim_(contexto().BimReferencia), bimestre_(bim_.mid(4, 2))
{
    setObjectName(QStringLiteral("frmAnexo03"));
    setWindowTitle(QStringLiteral("Anexo 03 - Demonstrativo da Receita Corrente Líquida"));
    using Campo = MatrizLinhas::Campo;
    // Seventeen fields: two texts, fourteen money values (fields 2 to 15) and the group flag in
    // field 16.
    QList<Campo> campos{Campo::Texto, Campo::Texto};
    for (int i = 2; i < CampoGrupo03; ++i) campos.append(Campo::Moeda);
    campos.append(Campo::Qualquer);
    Linhas = MatrizLinhas(campos);

    auto* titulo = new QLabel(QStringLiteral("EVOLUÇÃO DA RECEITA REALIZADA NOS ÚLTIMOS 12 MESES"), this);
    titulo->setAlignment(Qt::AlignCenter);
    plataforma::ui::poeNegrito(titulo);
    auto* base = new QLabel(QStringLiteral("LRF, art. 53, inciso I, c/c Resolução Vesk/LU n° 036/2005, art. 4°, inciso I"), this);
    base->setAlignment(Qt::AlignCenter);
    auto* emReais = new QLabel(QStringLiteral("em R$"), this);
    emReais->setAlignment(Qt::AlignRight);
    grid = criaGrade("grid");
    auto* obs = new QLabel(QStringLiteral("OBS:"), this);
    plataforma::ui::poeNegrito(obs);
    auto* decisao = new QLabel(QStringLiteral("Anexo de acordo com a decisão 584/2006 Vesk"), this);
    // "&Gravar" commits the grid's pending row; its RowUpdate writes the totals.
    cmdGravar = botaoGravar(grid, "cmdGravar");
    cmdAjuda = botaoAjuda(10003);
    cmdFechar = botaoFechar();

    auto* rodape = plataforma::ui::linhaDeRodape({obs, decisao}, {cmdGravar, cmdAjuda, cmdFechar});
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo);
    geral->addWidget(base);
    geral->addWidget(emReais);
    geral->addWidget(grid, 1);
    geral->addLayout(rodape);
    resize(1280, 560);

    carrega(
        [this] {
            // The order matters: the columns must exist before they get titles, and the heading
            // step also fills meses_, which PreencheGrid needs to read and store the months.
            DefineEstilos(grid, {"Cinza"});
            FormataGrids(this);
            FormataGrid();
            Preenche_Cabecalho_Meses_Anteriores();
            ligaEventos();
            PreencheGrid();
            // From bimester 02 on the ten earlier months are closed: they belong to other bimesters.
            // Shown grey, and the keyboard passes over them.
            if (bimestre_ > QStringLiteral("01"))
                for (int c = 3; c <= 12; ++c) grid->setSomenteExibicaoColuna(c, true);
        },
        QStringLiteral("Erro ao carregar formulário."));
}

void frmAnexo03::FormataGrid()
{
    QList<Colunas::Def> colunas{Colunas::texto(QStringLiteral("Campo"), 800).soExibicao().cinza(),
                                Colunas::texto(QStringLiteral("Especificação"), 4000).soExibicao().cinza()};
    // "MES" only holds the place until Preenche_Cabecalho_Meses_Anteriores sets the real titles.
    for (int c = 3; c <= 14; ++c) colunas.append(Colunas::moeda(QStringLiteral("MES")));
    colunas.append(Colunas::moeda(QStringLiteral("Total (Últ. 12 meses)")).soExibicao().cinza());
    colunas.append(Colunas::moeda(QStringLiteral("Previsão Atualizada Exercício")));
    colunas.append(Colunas::interna(QStringLiteral("grupo"), 1000));
    DefineColunas(grid, colunas);
    grid->setPermiteIncluir(false);
    grid->setPermiteExcluir(false);
    grid->setColunasFixas(2);
}

void frmAnexo03::Preenche_Cabecalho_Meses_Anteriores()
{
    // A month column is headed by its AnoMes with a "/" after the month: 032011 as "03/2011".
    meses_ = MesesDaJanela(bim_);
    // Without a full window, twelve empty months stand in: the indexes below stay valid, the
    // headings are blank, and AtualizaColuna returns without writing a month column.
    if (meses_.size() != 12) meses_ = QStringList(12);
    for (int c = 3; c <= 14; ++c) {
        const QString& mes = meses_[c - 3];
        grid->setTituloColuna(c, mes.isEmpty() ? QString() : mes.left(2) + u'/' + mes.mid(2));
    }
}

QString frmAnexo03::anoMesDaColuna(int coluna) const
{
    // With bimester 201104, column 3 is 092010 and column 14 is 082011. The total column gives an
    // empty text, which AtualizaColuna takes as nothing to recompute.
    if (coluna >= 3 && coluna <= 14) return meses_.value(coluna - 3);
    if (coluna == ColunaPrevisao) return rcl::AnoMesPrevisao(bimestre_);
    return QString();
}

void frmAnexo03::gravaValor(const QString& campo, const QString& anoMes, Moeda valor) const
{
    comum::GravaValorDaChave(banco_, Movimento03, campo, anoMes, valor);
}

// Reads the catalogue and the stored values, rebuilds Linhas and writes the bimester's own columns
// back. It catches nothing: PreencheGrid and AtualizaColuna, its two callers, show the error.
void frmAnexo03::carregaLinhas()
{
    const QString ano = bim_.left(4);
    const int b = bimestre_.toInt();
    // Bimester 04 of 2011 has months 2 * 4 - 1 = 7 and 2 * 4 = 8, hence "072011" and "082011".
    const QString primeiroMes = QStringLiteral("%1").arg(2 * b - 1, 2, 10, QLatin1Char('0')) + ano;
    const QString ultimoMes = QStringLiteral("%1").arg(2 * b, 2, 10, QLatin1Char('0')) + ano;
    const QString total = rcl::AnoMesTotal(bimestre_);
    const QString previsao = rcl::AnoMesPrevisao(bimestre_);

    const QString esfera = contexto().Perfil.esferaDosCatalogos();
    // Lines marked 'EM' are listed whatever the sphere. The text order of campo puts a group line
    // ahead of the lines under it.
    auto linhas = banco_.consulta(QStringLiteral("SELECT campo, Descricao, grupo FROM tabAnexo03Campos "
                                                 "WHERE esfera IN ('EM', ?) ORDER BY campo"),
                                  {esfera});
    // Stored values by line and AnoMes (AnoMes compared without regard to case: tot03 = TOT03).
    const comum::ValoresPorChave guardados(banco_, Movimento03, meses_ + QStringList{total, previsao});
    const auto guardado = [&](const QString& campo, const QString& anoMes) { return guardados.valor(campo, anoMes); };

    plataforma::ui::Ampulheta a;
    plataforma::db::Transacao t(banco_);
    // The new rows are built in a copy, and Linhas takes them only after the transaction is
    // confirmed, so a failed load leaves the earlier entries in place.
    MatrizLinhas nova = Linhas;
    nova.limpa();
    for (; !linhas.eof(); linhas.proximo()) {
        const QString campo = linhas.campo(0).paraTexto();
        QList<QVariant> e{campo, linhas.campo(1).paraTexto()};
        Moeda soma;
        for (const QString& m : meses_) {
            const Moeda v = guardado(campo, m);
            soma += v;
            e.append(QVariant::fromValue(v));
        }
        // The stored total is not trusted: it is always the sum of the twelve months.
        e.append(QVariant::fromValue(soma));
        const Moeda prevista = guardado(campo, previsao);
        e.append(QVariant::fromValue(prevista));
        e.append(linhas.campo(2).paraBool());
        // Entries 12 and 13 are the last two months of the window, the open bimester's own. These
        // four writes give every line a row for each of them, the total and the forecast, even
        // where nothing was stored before.
        gravaValor(campo, primeiroMes, e[12].value<Moeda>());
        gravaValor(campo, ultimoMes, e[13].value<Moeda>());
        gravaValor(campo, total, soma);
        gravaValor(campo, previsao, prevista);
        nova.acrescentaValores(e, true);
    }
    t.confirma();
    Linhas = nova;
    grid->setItemCount(0);
    grid->setItemCount(Linhas.linhas());
}

bool frmAnexo03::PreencheGrid()
{
    try {
        carregaLinhas();
        return true;
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro na exibição dos Dados"), e);
        return false;
    }
}

void frmAnexo03::AtualizaColuna(int coluna)
{
    const QString anoMes = anoMesDaColuna(coluna);
    if (anoMes.isEmpty()) return;
    const int i = coluna - 1;
    try {
        plataforma::db::Transacao t(banco_);
        QList<rcl::LinhaDaColuna> valores;
        for (int j = 1; j <= Linhas.linhas(); ++j)
            valores.append({Linhas.texto(j, 0), Linhas.valor(j, CampoGrupo03).toBool(), Linhas.moeda(j, i)});
        const Moeda r = rcl::RecalculaColuna(valores);
        for (int j = 1; j <= Linhas.linhas(); ++j) {
            const rcl::LinhaDaColuna& l = valores[j - 1];
            if (!l.grupo) continue;
            Linhas.setMoeda(j, i, l.valor);
            gravaValor(l.campo, anoMes, l.valor);
        }
        const int atual = grid->linha();
        gravaValor(Linhas.texto(atual, 0), anoMes, Linhas.moeda(atual, i));
        gravaValor(QStringLiteral("3"), anoMes, r);
        carregaLinhas();
        t.confirma();
        return;
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar Atualizar Dados."), e);
    }
    // Nothing of the change was kept: show what is stored again.
    PreencheGrid();
}

// Normalises the edited cell, copies the whole grid row into Linhas and only then recomputes the
// column, since AtualizaColuna reads the edited value from there. A blank money cell becomes zero.
void frmAnexo03::celulaEditada(int coluna)
{
    try {
        if (colunaDeDinheiro03(coluna)) {
            if (grid->valor(coluna).toString().trimmed().isEmpty()) grid->setValor(coluna, QStringLiteral("0,00"));
            grid->setValor(coluna, FormataValor(TextoCampo(grid->valor(coluna))));
        }
        const int r = grid->linha();
        for (int c = 1; c <= ValoresAnexo03; ++c) {
            const QVariant v = grid->valor(c);
            if (colunaDeDinheiro03(c)) Linhas.setMoeda(r, c - 1, LeValorOuFalha(v, ValorVazio::Ilegivel));
            else Linhas.setValor(r, c - 1, v);
        }
        AtualizaColuna(coluna);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Erro ao tentar verifcar dados da célula."), e);
    }
}

void frmAnexo03::linhaGravada(int linha, BufferLinha& b, bool& cancelar)
{
    plataforma::ui::Ampulheta a;
    try {
        const QString total = rcl::AnoMesTotal(bimestre_);
        plataforma::db::Transacao t(banco_);
        for (int j = 1; j <= Linhas.linhas(); ++j) {
            if (!rcl::LinhasComTotal().contains(Linhas.texto(j, 0))) continue;
            Moeda soma;
            for (int i = 2; i <= 13; ++i) soma += Linhas.moeda(j, i);
            Linhas.setMoeda(j, 14, soma);
            gravaValor(Linhas.texto(j, 0), total, soma);
        }
        // The committed row is summed from its buffer and stored even if LinhasComTotal does not
        // list it. An amount that fails to read cancels the commit.
        Moeda soma;
        for (int c = 3; c <= 14; ++c) soma += LeValorOuFalha(b.valor(c), ValorVazio::Ilegivel);
        b.setValor(ColunaTotal, QVariant::fromValue(soma));
        Linhas.setMoeda(linha, 14, soma);
        gravaValor(b.valor(1).toString(), total, soma);
        t.confirma();
    } catch (const std::exception& e) {
        cancelar = true;
        MensagemErro(QStringLiteral("Erro na Atualização"), e);
    }
}

void frmAnexo03::ligaEventos()
{
    comum::RegrasLinhasFixas regras;
    regras.colunasValor = colunasDigitaveis03();
    // The range check comes first, so a row number outside Linhas is never looked up.
    regras.linhaFechada = [this](int r) { return r >= 1 && r <= Linhas.linhas() && Linhas.valor(r, CampoGrupo03).toBool(); };
    // From bimester 02 on only the bimester's own two months and the forecast take typing.
    regras.celulaAberta = [this](int, int c) { return bimestre_ == u"01" || c == 13 || c == 14 || c == ColunaPrevisao; };
    // Each edit reaches the line's entry at once, and each committed line is written at once.
    regras.zeraVazia = false;
    regras.aposEditar = [this](int coluna) { celulaEditada(coluna); };
    regras.gravaLinha = [this](int r, BufferLinha& b, bool& cancelar) { linhaGravada(r, b, cancelar); };
    comum::LigaLinhasFixas(grid, Linhas, regras);

    grid->KeyPress = [this](int& tecla) {
        if (tecla == 8) return;
        BloqueiaApostrofo(tecla);
        if (colunaDeDinheiro03(grid->coluna())) TeclaValor(tecla);
    };
    // A money cell that does not read as money is refused where it was typed: it would be
    // written at once.
    grid->BeforeCellCommit = [this](int coluna, const QVariant&, bool& cancelar) {
        if (!colunaDeDinheiro03(coluna)) return;
        const QString texto = TextoCampo(grid->valor(coluna));
        // Blank text is let through because celulaEditada turns it into 0,00.
        if (texto.trimmed().isEmpty() || LeValorCelula(grid->valor(coluna))) return;
        cancelar = true;
        MensagemValorIlegivel(texto);
    };
    // linhaGravada may have changed totals in other rows of Linhas, so the grid reads them again.
    grid->AfterRowCommit = [this] { grid->reler(); };
}
