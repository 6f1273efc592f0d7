/*
 * Loads an expenditure file into the open bimester. At the start of a run, inicia reads into
 * memory the codes and keys already stored and the positions of record 4's fields, so that Critica
 * can test each line without a query. grava then sends records 1 to 3 to gravaRegistro and the
 * rest to gravaDespesa. New projects, units and expenditure keys join the sets in memory as they
 * are written, so a project or unit must be stored already or come earlier in the file than the
 * lines that use it. When the run concludes, Anexo 02 is rewritten from the stored rows.
 */
#include "frmImpAnexo1D.h"

#include "ValoresDaLinha.h"
#include "annexes/comum/ReconstrucaoAnexo02.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/base/Cp1252.h"
#include "platform/db/InstrucaoPreparada.h"
#include "platform/db/LinhaConsulta.h"
#include "platform/servicos/Servicos.h"

#include <QRegularExpression>
#include <array>
#include <stdexcept>

using namespace importacao;
using plataforma::db::Valor;

namespace {

// The fields of an expenditure line that key its row, in the order of the checks' lookups.
const QStringList& colunasChave()
{
    // CampoDespesa numbers these same columns, so one moved here must move there too, or Critica
    // would look a code up in another field's catalogue.
    static const QStringList c = {
        "Codigo_tabDespesaCategoriaEconomica", "Codigo_tabDespesaGrupoDespesa", "Codigo_tabDespesaModalidadeAplicacao",
        "Codigo_tabDespesaElementoDespesa",    "Codigo_FontedeRecursos",        "Codigo_ClassInstitucional",
        "Codigo_Programa",                     "Codigo_Atividade",              "Codigo_Funcao",
        "Codigo_SubFuncao"};
    return c;
}
// The key fields, then the amounts, as posicoes_ holds them.
enum CampoDespesa {
    Categoria, Grupo, Modalidade, Elemento, Fonte, Institucional, Programa, Atividade, Funcao, SubFuncao,
    DotInicial, DotAtualizada, EmpBimestre, EmpExercicio, LiqBimestre, LiqExercicio, RestosNaoProcessados
};
// SubFuncao is 9, so the key has 10 fields. utf8_ in the header has the same fixed size and must
// grow with it.
constexpr int CamposDaChave = SubFuncao + 1;
const QStringList& camposDespesa()
{
    static const QStringList c = colunasChave() + QStringList{"ValorDotInicial",   "ValorDotAtualizada", "ValorEmpBimestre",
                                                              "ValorEmpExercicio", "ValorLiqBimestre",   "ValorLiqExercicio",
                                                              "ValorRPNP"};
    return c;
}

// The key of an expenditure line, its fields' bytes as cut.
std::array<QByteArrayView, CamposDaChave> chaveDaLinha(const RegistroLido& r, const QList<int>& posicoes)
{
    // The views point into the line's bytes and copy nothing, so the key must not outlive the
    // line.
    std::array<QByteArrayView, CamposDaChave> k;
    for (int i = 0; i < CamposDaChave; ++i) k[size_t(i)] = r.bytes(posicoes[i]);
    return k;
}

}  // namespace

frmImpAnexo1D::frmImpAnexo1D(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo1D", .layout = "importa1D", .anexo = 1}, pai)
{
}

void frmImpAnexo1D::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    JanelaDedicada::inicia(e, cabecalho);
    // What the checks look up, as the bimester stands after the replace question.
    const auto& banco = estado().BancoOrgao;
    const QString& bim = estado().BimReferencia;
    // The sets are members and outlast a run. A key left in linhas_ from an earlier run could
    // raise 205 for a row that has since been replaced.
    for (ChavesDaExecucao* c : {&categorias_, &grupos_, &modalidades_, &elementos_, &funcoes_, &subfuncoes_, &fontes_,
                                &projetos_, &institucionais_, &linhas_})
        c->limpa();
    categorias_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaCategoriaEconomica"));
    grupos_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaGrupoDespesa"));
    modalidades_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaModalidadeAplicacao"));
    elementos_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaElementoDespesa"));
    funcoes_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespFuncFuncao"));
    subfuncoes_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespFuncSubFuncao"));
    // Sources and expenditure keys are limited to the open bimester; projects and units are looked
    // up whatever bimester their row belongs to.
    fontes_.carrega(banco, QStringLiteral("SELECT Fonte FROM tabFonte WHERE BimReferencia = ?"), {bim});
    projetos_.carrega(banco, QStringLiteral("SELECT Programa, Projeto FROM tabProjeto"));
    institucionais_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabInstitucional"));
    // The columns come from the list that also orders chaveDaLinha, so a stored key and a key cut
    // from the file compare field by field.
    linhas_.carrega(banco, QStringLiteral("SELECT %1 FROM tabDespesaMovimento WHERE BimReferencia = ?").arg(colunasChave().join(u',')),
                    {bim});
    leRegistros();
    const RegistroLayout* despesa = e.parametros().layout->registro(QStringLiteral("4"));
    if (!despesa) throw std::logic_error("leiaute de despesa sem o registro 4");
    // From here on a CampoDespesa value is an index into posicoes_, which spares a search by field
    // name on every line.
    posicoes_ = PosicoesDosCampos(*despesa, camposDespesa());
    bimestre_ = bim.toUtf8();
}

int frmImpAnexo1D::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    if (r.tipo() != u"4") return 0;
    const QList<int>& p = posicoes_;
    const auto bytes = [&](CampoDespesa c) { return r.bytes(p[c]); };
    importacao::FalhasDaLinha falha(e);
    // Blank fields and unknown codes share a failure code, so a blank category can be reported
    // here and again at its lookup below.
    if (r.branco(p[Categoria])) falha(200);
    if (r.branco(p[Grupo])) falha(201);
    if (r.branco(p[Modalidade])) falha(202);
    if (r.branco(p[Elemento])) falha(203);
    if (!categorias_.contemCp1252(bytes(Categoria))) falha(200);
    if (!grupos_.contemCp1252(bytes(Grupo))) falha(201);
    if (!modalidades_.contemCp1252(bytes(Modalidade))) falha(202);
    if (!fontes_.contemCp1252(bytes(Fonte))) falha(210);
    const QByteArrayView projeto[] = {bytes(Programa), bytes(Atividade)};
    if (!projetos_.contemCp1252(projeto)) falha(211);
    if (!funcoes_.contemCp1252(bytes(Funcao))) falha(212);
    if (!subfuncoes_.contemCp1252(bytes(SubFuncao))) falha(213);
    if (!institucionais_.contemCp1252(bytes(Institucional))) falha(214);
    // The last failure is the one returned, so the order of the checks matters: a line with an
    // unknown source and an unknown element logs 210, then 203, and returns 203.
    if (!elementos_.contemCp1252(bytes(Elemento))) falha(203);
    // linhas_ holds the rows stored before the run and those gravaDespesa has added since, so a
    // second line with the same ten codes gets 205 even within one file.
    if (linhas_.contemCp1252(chaveDaLinha(r, p))) falha(205);
    // The committed and settled pairs: the checks end at a field that holds no amount.
    const auto empBim = r.moeda(p[EmpBimestre]), empExe = r.moeda(p[EmpExercicio]);
    const auto liqBim = r.moeda(p[LiqBimestre]), liqExe = r.moeda(p[LiqExercicio]);
    if (!empBim || !empExe || !liqBim || !liqExe) return falha.ultima();
    // The year's total includes the bimester: 1,000.00 committed in the bimester against 900.00 in
    // the year gives 207, while equal amounts pass.
    if (*empExe < *empBim) falha(207);
    if (*liqExe < *liqBim) falha(208);
    return falha.ultima();
}

namespace {
// A registry row's code as a registry line finds it: the table, then each key column without
// its trailing blanks (the file pads its codes; the registry may hold them with or without).
QString codigoDoRegistro(const QString& tabela, const QStringList& chave)
{
    QString k = tabela;
    // The 0x1f before each part keeps the parts apart: programme 12 with project 3 and programme 1
    // with project 23 would otherwise give the same text.
    for (const QString& c : chave) k += QChar(0x1f) + importacao::SemBrancosAFinal(c);
    return k;
}
// The registries a run writes, with their key columns.
struct Registro {
    const char* tabela;
    QStringList colunas;
};
const QList<Registro>& registros()
{
    // The column order must match the key lists that grava passes to gravaRegistro, or the rows
    // read at the start would not be found again.
    static const QList<Registro> r = {{"tabPrograma", {QStringLiteral("Programa")}},
                                      {"tabProjeto", {QStringLiteral("Programa"), QStringLiteral("Projeto")}},
                                      {"tabInstitucional", {QStringLiteral("Codigo")}}};
    return r;
}
}  // namespace

void frmImpAnexo1D::leRegistros()
{
    linhasDosRegistros_.clear();
    for (const Registro& r : registros()) {
        const QString tabela = QString::fromLatin1(r.tabela);
        // The rowid comes first, so field 0 is the row and the key columns start at 1.
        estado().BancoOrgao.percorre(
            QStringLiteral("SELECT rowid, %1 FROM %2 WHERE BimReferencia = ?").arg(r.colunas.join(u','), tabela),
            {estado().BimReferencia}, [&](const plataforma::db::LinhaConsulta& l) {
                QStringList chave;
                for (int i = 1; i < l.numeroCampos(); ++i) chave << l.texto(i);
                // Rows are appended, not replaced: codes that differ only in trailing blanks fall
                // under one entry, and gravaRegistro updates them all.
                linhasDosRegistros_[codigoDoRegistro(tabela, chave)] << l.inteiro(0);
            });
    }
}

void frmImpAnexo1D::gravaRegistro(const QString& tabela, const QStringList& colunasChave, const QStringList& chave,
                                  const QString& descricao)
{
    // The bimester's rows of the code take the description; without one, a new row is made.
    const auto& banco = estado().BancoOrgao;
    const QString codigo = codigoDoRegistro(tabela, chave);
    if (const auto it = linhasDosRegistros_.constFind(codigo); it != linhasDosRegistros_.constEnd()) {
        for (const qint64 linha : *it)
            banco.executa(QStringLiteral("UPDATE %1 SET descricao = ? WHERE rowid = ?").arg(tabela), {descricao, linha});
        return;
    }
    // The values follow the order of the columns: bimester, key, description. For tabProjeto the
    // two key columns make %3 "?, ?, ", which with the first and last "?" gives four parameters.
    QList<Valor> novos{estado().BimReferencia};
    for (const QString& c : chave) novos << c;
    novos << descricao;
    banco.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, %2, descricao) VALUES (?, %3?)")
                      .arg(tabela, colunasChave.join(u','), QStringLiteral("?, ").repeated(colunasChave.size())),
                  novos);
    // Keeping the new row's id makes a code repeated later in the file update this row instead of
    // inserting a second one.
    linhasDosRegistros_[codigo] << banco.ultimoId();
}

// Runs before the unit is written, so a refusal leaves this line's unit unsaved. The answer is not
// remembered: each line that fits the pattern asks again.
void frmImpAnexo1D::perguntaLeiauteAntigo(const RegistroLido& r)
{
    const QString codigo = r.aparado(QStringLiteral("Codigo"));
    // The empty test must come first, since at(0) needs at least one character.
    if (codigo.isEmpty() || !codigo.at(0).isDigit())
        throw std::runtime_error("código institucional que não começa por um dígito");
    // Accepts one plain number with optional sign, blanks around it and a single decimal part: "
    // 1234,56" matches, while "1.234,56" and "12 Obras" do not.
    static const QRegularExpression numero(QStringLiteral(R"(^ *[+-]? *[0-9]+([.,][0-9]+)? *$)"));
    if (!numero.match(r.texto(QStringLiteral("Descricao")).left(14)).hasMatch()) return;
    // Both signs are needed before the user is asked: a description that starts as a number and a
    // code that starts with 3, 4 or 9. Code 2001 with "1500,00" goes through silently.
    if (codigo.at(0) != u'3' && codigo.at(0) != u'4' && codigo.at(0) != u'9') return;
    if (!plataforma::servicos().dialogos().pergunta(
            QStringLiteral("Talvez o Layout esteja com modelo antigo. Deseja continuar com a importação."), TituloPrograma(),
            plataforma::Icone::Nenhum))
        throw importacao::ImportacaoInterrompida();
}

void frmImpAnexo1D::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    // Records 1 to 3 are registries with a description; record 4 is the expenditure line.
    // Codes and descriptions are stored without the blanks that pad them in the file, as the
    // registries and the windows hold them.
    const auto descricao = [&r] { return r.texto(QStringLiteral("Descricao")); };
    if (r.tipo() == u"1") {
        gravaRegistro(QStringLiteral("tabPrograma"), {QStringLiteral("Programa")}, {r.aparado(QStringLiteral("Programa"))},
                      descricao());
    } else if (r.tipo() == u"2") {
        const QStringList chave = {r.texto(QStringLiteral("Programa")), r.texto(QStringLiteral("Projeto"))};
        gravaRegistro(QStringLiteral("tabProjeto"), {QStringLiteral("Programa"), QStringLiteral("Projeto")}, chave, descricao());
        const QByteArrayView projeto[] = {r.bytes(QStringLiteral("Programa")), r.bytes(QStringLiteral("Projeto"))};
        // Lets expenditure lines further down pass check 211. Record 1 needs no such step, because
        // no check looks up a programme alone.
        projetos_.acrescentaCp1252(projeto);
    } else if (r.tipo() == u"3") {
        perguntaLeiauteAntigo(r);
        gravaRegistro(QStringLiteral("tabInstitucional"), {QStringLiteral("Codigo")}, {r.aparado(QStringLiteral("Codigo"))},
                      descricao());
        // The same for check 214: the new unit counts for the lines that follow.
        institucionais_.acrescentaCp1252(r.bytes(QStringLiteral("Codigo")));
    } else {
        gravaDespesa(e, r);
    }
}

void frmImpAnexo1D::gravaDespesa(ExecucaoImportacao& e, const RegistroLido& r)
{
    const QList<int>& p = posicoes_;
    // Every amount is read before anything is bound: one that is not an amount fails the line.
    const auto valorOuZero = [&](int c) { return importacao::ValorOuZero(r, p[c]); };
    const Moeda inicial = valorOuZero(DotInicial);
    // Without an updated appropriation there are no additional credits to tell.
    const bool semAtualizada = r.branco(p[DotAtualizada]);
    const Moeda atualizada = semAtualizada ? Moeda() : valorOuZero(DotAtualizada);
    // Five amounts, from EmpBimestre (12) to RestosNaoProcessados (16). The loop relies on these
    // enum values being consecutive and in the order of the INSERT's last five columns.
    Moeda movimento[RestosNaoProcessados - EmpBimestre + 1];
    for (int c = EmpBimestre; c <= RestosNaoProcessados; ++c) movimento[c - EmpBimestre] = valorOuZero(c);

    // After the bimester come 18 parameters: the 10 key fields and 8 amounts, one of which,
    // ValorCredAdcionais, is calculated and not read from the file.
    static const QString sql = QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, %1, ValorDotInicial, "
                                              "ValorDotAtualizada, ValorCredAdcionais, ValorEmpBimestre, "
                                              "ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
                                              "VALUES (?%2)")
                                   .arg(colunasChave().join(u','), QStringLiteral(", ?").repeated(18));
    plataforma::db::InstrucaoPreparada& st = e.instrucao(sql);
    // Parameters count from 1: the bimester is 1, the key 2 to 11, the appropriations 12 and 13,
    // the credits 14 and the movement 15 to 19.
    int n = 0;
    st.vinculaUtf8(++n, bimestre_);
    // Each code as the registries hold it, without the blanks that pad it in the file.
    for (int c = 0; c < CamposDaChave; ++c) st.vinculaUtf8(++n, plataforma::emUtf8(r.bytes(p[c]), utf8_[c]));
    st.vincula(++n, inicial);
    st.vincula(++n, atualizada);
    // An initial 1,000.00 updated to 1,250.00 gives credits of 250.00. With the update blank the
    // column is null, since subtracting from the zero stored above would give -1,000.00.
    st.vincula(++n, semAtualizada ? Valor() : Valor(atualizada - inicial));
    for (const Moeda& m : movimento) st.vincula(++n, m);
    st.executa();
    // Added only after the insert has run, so a line that failed to be written does not make a
    // later one a duplicate.
    linhas_.acrescentaCp1252(chaveDaLinha(r, p));
}

void frmImpAnexo1D::importaanexo02()
{
    // Works from the rows stored for the open bimester, so it must come after the run's last
    // expenditure line.
    comum::ReescreveAnexo02(estado().BancoOrgao, estado().BimReferencia);
}

void frmImpAnexo1D::aposImportacao(importacao::Desfecho desfecho, bool linhasRejeitadas)
{
    // "Não" to the older layout's question ends the import and its window.
    if (desfecho == importacao::Desfecho::Interrompida) {
        close();
        // An interrupted run skips the base window's own handling; every other outcome goes
        // through it.
        return;
    }
    JanelaDedicada::aposImportacao(desfecho, linhasRejeitadas);
}
