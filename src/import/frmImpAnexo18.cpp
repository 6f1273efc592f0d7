/*
 * Brings personnel data into the body's database, either line by line from a text file or by
 * copying from another database. For a file, inicia loads the registries of posts, workplaces and
 * levels, Critica tests a line against them and against the movements already stored, and grava
 * writes it. Type 1 lines hold persons and type 2 lines their movement in the open bimester; both
 * carry a CPF. Critica and grava share the statements and UTF-8 texts held by apoio_. The two copy
 * functions, handed to JanelaDedicada in the constructor, do their work in SQL and return how many
 * source rows did not go in.
 */
#include "frmImpAnexo18.h"

#include "ConversaoCampos.h"
#include "ValoresDaLinha.h"
#include "core/Arquivos.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/InstrucaoPreparada.h"

#include <QPushButton>

using namespace importacao;
using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {

// The older collection's rows, converted: its persons, posts, workplaces and levels whole, its
// movement of June 2001 as the open bimester's.
int copiaColeta(const Banco& banco, const QString& a)
{
    const auto conta = [&](const QString& sql) { return banco.consulta(sql).campo(0).paraInteiro(); };
    int deixadas = 0;
    // Rows left out are the source count less the rows inserted: 120 in the source and 115
    // inserted add 5 to deixadas. The count runs origem without valores, so a placeholder may
    // stand only in the insert part, never in origem.
    const auto copia = [&](const QString& insert, const QString& origem, const QList<Valor>& valores = {}) {
        const qint64 total = conta(QStringLiteral("SELECT count(*) ") + origem);
        deixadas += int(total - banco.insereOuIgnora(insert + QStringLiteral(" ") + origem, valores));
    };
    // In SQL '''' is one apostrophe, so a name such as D'Avila is stored as D´Avila.
    copia(QStringLiteral("INSERT INTO tabPessoalFuncionarios (CPF, Nome, ID, TituloEleitor, DataNascimento, Sexo, "
                         "Codigo_tabPessoalGrauInstrucao) SELECT CPF, replace(Nome, '''', '´'), id, TituloEleitor, "
                         "DataNascimento, Sexo, Codigo_tabColetaGrauInstrucao"),
          QStringLiteral("FROM %1.tabColetaPessoa").arg(a));
    copia(QStringLiteral("INSERT INTO tabPessoalCargo (Codigo, Descricao, Codigo_tabPessoalTipoCargo) SELECT codigo, descricao, "
                         "Codigo_tabColetaTipoCargo"),
          QStringLiteral("FROM %1.tabColetaCargo").arg(a));
    copia(QStringLiteral("INSERT INTO tabPessoalLotacao (Codigo, Descricao) SELECT codigo, descricao"),
          QStringLiteral("FROM %1.tabColetaLotacao").arg(a));
    copia(QStringLiteral("INSERT INTO tabPessoalNivelFuncional (Codigo, Descricao) SELECT codigo, descricao"),
          QStringLiteral("FROM %1.tabColetaNivelFuncional").arg(a));
    // A Null situation cannot be told: the copy fails on it.
    if (conta(QStringLiteral("SELECT count(*) FROM %1.tabColetaMovimentoPessoal WHERE MesReferencia_tabColetaControleMovto = '200106' "
                             "AND SituacaoFuncional IS NULL")
                  .arg(a)) > 0)
        throw plataforma::db::ErroBanco(94, QStringLiteral("Uso inválido de Nulo"), QStringLiteral("Tuvo"));
    // The source codes are padded with zeros and cut to their last characters: post 12 becomes
    // 000012, level 7 becomes 0007. A Null way of entry or leaving becomes 0. The situation drops
    // by one and turns into text, so 1 is stored as '0', the same shift grava makes. The single
    // placeholder takes the open bimester, which replaces the source month.
    copia(QStringLiteral("INSERT INTO tabPessoalMovimento (BimReferencia, Matricula, CPF, Vinculo, DataAdmissao, DataAfastamento, "
                         "Codigo_tabPessoalCargo, Codigo_tabPessoalNivelFuncional, Codigo_tabPessoalLotacao, "
                         "Codigo_tabPessoalFormaIngresso, Codigo_tabPessoalFormaAfastamento, SituacaoFuncional, VencimentoBase, "
                         "RemuneracaoTotal, DescontoTotal) SELECT ?, Matricula, CPF, Vinculo, DataAdmissao, DataAfastamento, "
                         "substr('000000' || Codigo_tabColetaCargo, -6), substr('0000' || Codigo_tabColetaNivFunc, -4), "
                         "substr('0000' || Codigo_tabColetaLotacao, -4), COALESCE(Codigo_tabColetaFormaIng, 0), "
                         "COALESCE(Codigo_tabColetaFormaAfast, 0), CAST(SituacaoFuncional - 1 AS TEXT), VencimentoBase, "
                         "RemuneracaoTotal, DescontoTotal"),
          QStringLiteral("FROM %1.tabColetaMovimentoPessoal WHERE MesReferencia_tabColetaControleMovto = '200106'").arg(a),
          {estado().BimReferencia});
    // The sum covers the four registries and the movement together, so it does not tell which
    // table the rows were left out of.
    return deixadas;
}

// Copies from a database that has the same tables as this one. Persons, posts, workplaces and
// levels go without a bimester; the movement goes last, after the tables its CPFs and codes refer
// to, and is given the open bimester. The result adds up what the five calls return.
int copiaOrgao(const Banco& banco, const QString& a)
{
    int deixadas = 0;
    for (const char* t : {"tabPessoalFuncionarios", "tabPessoalCargo", "tabPessoalLotacao", "tabPessoalNivelFuncional"})
        deixadas += importacao::AcrescentaLinhas(banco, a, QString::fromLatin1(t));
    return deixadas + importacao::AcrescentaLinhas(banco, a, QStringLiteral("tabPessoalMovimento"), estado().BimReferencia);
}

}  // namespace

// No annex's entry window shows the older personnel tables.
frmImpAnexo18::frmImpAnexo18(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo18",
                      .layout = "importa18",
                      .copia = {.copiaPropria = copiaOrgao,
                                .copiaAntiga = copiaColeta,
                                .sucesso = QStringLiteral("Importação a partir de banco de dados efetuada com sucesso.")}},
                     pai)
{
    // Its help button has never opened anything.
    cmdAjuda->disconnect();
}

// The reference holds the year first and then two digits, and the name turns them round: 200103
// gives PE032001.LOG.
QString frmImpAnexo18::nomeLog() const
{
    const QString& bim = estado().BimReferencia;
    return QStringLiteral("PE") + bim.mid(4, 2) + bim.left(4) + QStringLiteral(".LOG");
}

namespace {
// The import's statements, by kind.
enum InstrucaoDoPessoal { SqlMovimentoRepetido, SqlAtualizaPessoa, SqlNovaPessoa, SqlNovoMovimento };
}  // namespace

void frmImpAnexo18::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    JanelaDedicada::inicia(e, cabecalho);
    // The registries the movement's codes are looked up in, read once per run (the import
    // writes none of them).
    const auto& banco = estado().BancoOrgao;
    // The pairs hold pointers to the members, so the loop fills the sets Critica reads and not
    // copies of them.
    for (const auto& [chaves, tabela] : {std::pair{&cargos_, "tabPessoalCargo"}, std::pair{&lotacoes_, "tabPessoalLotacao"},
                                         std::pair{&niveis_, "tabPessoalNivelFuncional"}}) {
        // Emptied first, so that codes from an earlier run in the same window cannot make a
        // missing code pass.
        chaves->limpa();
        chaves->carrega(banco, QStringLiteral("SELECT Codigo FROM %1").arg(QLatin1String(tabela)));
    }
}

// Testing goes on after a failure, so one line can raise several codes. A line that is neither
// type 1 nor type 2 gets only the CPF tests, and grava writes nothing for it.
int frmImpAnexo18::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    importacao::FalhasDaLinha falha(e, [&](int codigo) {
        // Codes of their own range are written with a blank before them.
        const bool semBranco = codigo == 500 || codigo == 501 || (codigo >= 551 && codigo <= 553);
        // Code 551 is logged as "551 - " and its message, while 554 is logged as " 554 - " and its
        // message.
        e.registraLinha(rotuloLog() + QString::number(e.numeroLinha()),
                        (semBranco ? QString() : QStringLiteral(" ")) + QString::number(codigo) + QStringLiteral(" - ") +
                            BuscaMensagem(codigo));
    });
    const int campoCpf = r.indice("CPF");
    const QString& cpf = r.texto(campoCpf);
    if (cpf.isEmpty()) falha(500);
    if (!ValidaCPF(cpf)) falha(501);
    const QChar tipo = r.tipoDaLinha();
    if (tipo == u'1') {
        if (r.branco("Nome")) falha(551);
        if (r.branco("ID")) falha(552);
        if (!importacao::EhData(r, "DataNascimento")) falha(553);
        if (r.branco("Sexo")) falha(554);
        if (r.branco("Codigo_tabPessoalGrauInstrucao")) falha(555);
    } else if (tipo == u'2') {
        if (r.branco("Matricula")) falha(502);
        if (r.branco("Vinculo")) falha(503);
        // The bond is compared as a number: without one the checks end here.
        const auto vinculo = importacao::LeInteiro(r.texto("Vinculo"));
        // A line stopped here skips the repeated-movement, registry and situation tests. A bond
        // that is filled in but is not a number raises no code of its own at this point; grava
        // throws on it.
        if (!vinculo) return falha.ultima();
        // A movement is repeated when bimester, CPF, Matricula and Vinculo all match a stored row,
        // so one person may have several movements that differ in Matricula or Vinculo. The query
        // selects the constant 1, so a found row can never read as zero.
        auto& st = apoio_.instrucao(e, SqlMovimentoRepetido,
                                    QStringLiteral("SELECT 1 FROM tabPessoalMovimento WHERE BimReferencia = ? AND CPF = ? "
                                                   "AND Matricula = ? AND Vinculo = ? LIMIT 1"));
        st.vinculaUtf8(1, apoio_.bimestre(e));
        st.vinculaUtf8(2, apoio_.utf8(r, campoCpf));
        st.vinculaUtf8(3, apoio_.utf8(r, r.indice("Matricula")));
        st.vincula(4, *vinculo);
        if (st.primeiroInteiro()) falha(504);
        // The three codes have no blank test of their own: a blank one goes through the same
        // look-up as the others.
        const auto semCodigo = [&](const importacao::ChavesDaExecucao& codigos, const char* c) {
            return !codigos.contemUtf8(apoio_.utf8(r, r.indice(c)));
        };
        if (semCodigo(cargos_, "Codigo_tabPessoalCargo")) falha(505);
        if (semCodigo(lotacoes_, "Codigo_tabPessoalLotacao")) falha(507);
        if (semCodigo(niveis_, "Codigo_tabPessoalNivelFuncional")) falha(506);
        // Only 1, 2 and 3 are accepted, because grava stores the number less one and the stored
        // values must stay within 0 to 2.
        const QString& situacao = r.texto("SituacaoFuncional");
        if (situacao.isEmpty()) falha(556);
        if (situacao != u"1" && situacao != u"2" && situacao != u"3") falha(556);
    }
    return falha.ultima();
}

// A person is updated or, if not there yet, inserted; a movement is only ever inserted, which is
// why Critica looks for a repeated one beforehand.
void frmImpAnexo18::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const QChar tipo = r.tipoDaLinha();
    const auto utf8 = [&](const char* campo) { return apoio_.utf8(r, r.indice(campo)); };
    if (tipo == u'1') {
        // Read once outside the lambda, since a new person goes through pessoa twice: first for
        // the update, then for the insert.
        const Valor nascimento = importacao::DataOuNulo(r, "DataNascimento");
        // Binds the same seven values for both statements. CPF comes last because it is the WHERE
        // of the update, and the insert lists its columns in that same order; a column added to
        // one statement must take the same place in the other. The result is the number of rows
        // touched.
        const auto pessoa = [&](plataforma::db::InstrucaoPreparada& st) {
            int n = 0;
            st.vinculaUtf8(++n, apoio_.utf8SemApostrofo(r, r.indice("Nome")));
            st.vinculaUtf8(++n, utf8("ID"));
            st.vinculaUtf8(++n, utf8("TituloEleitor"));
            st.vincula(++n, nascimento);
            st.vinculaUtf8(++n, utf8("Sexo"));
            st.vinculaUtf8(++n, utf8("Codigo_tabPessoalGrauInstrucao"));
            st.vinculaUtf8(++n, utf8("CPF"));
            return st.executa();
        };
        // A person already stored, in whatever bimester, is overwritten.
        if (pessoa(apoio_.instrucao(e, SqlAtualizaPessoa,
                                    QStringLiteral("UPDATE tabPessoalFuncionarios SET Nome = ?, ID = ?, TituloEleitor = ?, "
                                                   "DataNascimento = ?, Sexo = ?, Codigo_tabPessoalGrauInstrucao = ? WHERE CPF = ?"))) > 0)
            return;
        // Reached only when the update touched no row, that is, when no stored person has this
        // CPF.
        pessoa(apoio_.instrucao(e, SqlNovaPessoa,
                                QStringLiteral("INSERT INTO tabPessoalFuncionarios (Nome, ID, TituloEleitor, DataNascimento, Sexo, "
                                               "Codigo_tabPessoalGrauInstrucao, CPF) VALUES (?, ?, ?, ?, ?, ?, ?)")));
    } else if (tipo == u'2') {
        const auto vinculo = importacao::LeInteiro(r.texto("Vinculo"));
        // Thrown before any value is bound, so a line without a numeric bond leaves no movement
        // behind.
        if (!vinculo) throw std::runtime_error("vínculo que não é um número");
        // In the order the columns take them: a date that fails fails the line, one that does
        // not read is logged, then the amounts.
        const Valor admissao = importacao::DataOuNulo(r, "DataAdmissao");
        const Valor afastamento = importacao::DataSeHouver(r, "DataAfastamento");
        const Moeda vencimento = importacao::ValorOuZero(r, "VencimentoBase");
        const Moeda remuneracao = importacao::ValorOuZero(r, "RemuneracaoTotal");
        const Moeda desconto = importacao::ValorOuZero(r, "DescontoTotal");
        // This is a view that owns no text: it relies on apoio_ keeping the line's UTF-8 until it
        // is bound further down.
        const QByteArrayView formaAfastamento = utf8("Codigo_tabPessoalFormaAfastamento");
        auto& st = apoio_.instrucao(e, SqlNovoMovimento,
                                    QStringLiteral("INSERT INTO tabPessoalMovimento (BimReferencia, Matricula, CPF, Vinculo, "
                                                   "DataAdmissao, DataAfastamento, Codigo_tabPessoalCargo, "
                                                   "Codigo_tabPessoalNivelFuncional, Codigo_tabPessoalLotacao, "
                                                   "Codigo_tabPessoalFormaIngresso, Codigo_tabPessoalFormaAfastamento, "
                                                   "SituacaoFuncional, VencimentoBase, RemuneracaoTotal, DescontoTotal) "
                                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The counter ties each bind to its column by position alone, fifteen in all. The level
        // goes before the workplace here, unlike in the checks, so the binds must move together
        // with the column list.
        int n = 0;
        st.vinculaUtf8(++n, apoio_.bimestre(e));
        st.vinculaUtf8(++n, utf8("Matricula"));
        st.vinculaUtf8(++n, utf8("CPF"));
        st.vincula(++n, *vinculo);
        st.vincula(++n, admissao);
        st.vincula(++n, afastamento);
        st.vinculaUtf8(++n, utf8("Codigo_tabPessoalCargo"));
        st.vinculaUtf8(++n, utf8("Codigo_tabPessoalNivelFuncional"));
        st.vinculaUtf8(++n, utf8("Codigo_tabPessoalLotacao"));
        st.vinculaUtf8(++n, utf8("Codigo_tabPessoalFormaIngresso"));
        // A blank way of leaving is stored as 0, the value copiaColeta gives to a Null one.
        st.vinculaUtf8(++n, formaAfastamento.isEmpty() ? QByteArrayView("0") : formaAfastamento);
        // The file counts situations from 1 and the table from 0, as text: "1" is stored as "0"
        // and "3" as "2".
        st.vincula(++n, QString::number(r.texto("SituacaoFuncional").toInt() - 1));
        st.vincula(++n, vencimento);
        st.vincula(++n, remuneracao);
        st.vincula(++n, desconto);
        st.executa();
    }
}
