#include "frmImpAnexo1D.h"

#include "ConversaoCampos.h"
#include "ValoresDaLinha.h"
#include "annexes/budget/Anexo02.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/servicos/Servicos.h"

#include <QRegularExpression>

using namespace importacao;
using plataforma::db::Valor;

namespace {

// The fields of an expenditure line that key its row, in the order of the checks' lookups.
const QStringList& colunasChave()
{
    static const QStringList c = {
        "Codigo_tabDespesaCategoriaEconomica", "Codigo_tabDespesaGrupoDespesa", "Codigo_tabDespesaModalidadeAplicacao",
        "Codigo_tabDespesaElementoDespesa",    "Codigo_FontedeRecursos",        "Codigo_ClassInstitucional",
        "Codigo_Programa",                     "Codigo_Atividade",              "Codigo_Funcao",
        "Codigo_SubFuncao"};
    return c;
}
// A field as the working record holds it: its whole width, padded with blanks on the right.
QString fixo(const RegistroLido& r, const QString& campo)
{
    const importacao::CampoLayout* c = r.layout().campo(campo);
    return r.texto(campo).leftJustified(c->fim - c->inicio + 1, u' ');
}

QStringList chaveDaLinha(const RegistroLido& r)
{
    QStringList k;
    for (const QString& c : colunasChave()) k << fixo(r, c);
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
    for (CodigosDaExecucao* c : {&categorias_, &grupos_, &modalidades_, &elementos_, &funcoes_, &subfuncoes_, &fontes_,
                                 &projetos_, &institucionais_, &linhas_})
        *c = {};
    categorias_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaCategoriaEconomica"));
    grupos_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaGrupoDespesa"));
    modalidades_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaModalidadeAplicacao"));
    elementos_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespesaElementoDespesa"));
    funcoes_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespFuncFuncao"));
    subfuncoes_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabDespFuncSubFuncao"));
    fontes_.carrega(banco, QStringLiteral("SELECT Fonte FROM tabFonte WHERE BimReferencia = ?"), {bim});
    projetos_.carrega(banco, QStringLiteral("SELECT Programa, Projeto FROM tabProjeto"));
    institucionais_.carrega(banco, QStringLiteral("SELECT Codigo FROM tabInstitucional"));
    linhas_.carrega(banco, QStringLiteral("SELECT %1 FROM tabDespesaMovimento WHERE BimReferencia = ?").arg(colunasChave().join(u',')),
                    {bim});
}

int frmImpAnexo1D::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    if (r.tipo() != u"4") return 0;
    importacao::FalhasDaLinha falha(e);
    const QString categoria = r.texto(QStringLiteral("Codigo_tabDespesaCategoriaEconomica"));
    const QString grupo = r.texto(QStringLiteral("Codigo_tabDespesaGrupoDespesa"));
    const QString modalidade = r.texto(QStringLiteral("Codigo_tabDespesaModalidadeAplicacao"));
    const QString elemento = r.texto(QStringLiteral("Codigo_tabDespesaElementoDespesa"));
    if (Apara(categoria).isEmpty()) falha(200);
    if (Apara(grupo).isEmpty()) falha(201);
    if (Apara(modalidade).isEmpty()) falha(202);
    if (Apara(elemento).isEmpty()) falha(203);
    if (!categorias_.contem(categoria)) falha(200);
    if (!grupos_.contem(grupo)) falha(201);
    if (!modalidades_.contem(modalidade)) falha(202);
    if (!fontes_.contem(r.texto(QStringLiteral("Codigo_FontedeRecursos")))) falha(210);
    if (!projetos_.contem({r.texto(QStringLiteral("Codigo_Programa")), r.texto(QStringLiteral("Codigo_Atividade"))}))
        falha(211);
    if (!funcoes_.contem(r.texto(QStringLiteral("Codigo_Funcao")))) falha(212);
    if (!subfuncoes_.contem(r.texto(QStringLiteral("Codigo_SubFuncao")))) falha(213);
    if (!institucionais_.contem(r.texto(QStringLiteral("Codigo_ClassInstitucional")))) falha(214);
    if (!elementos_.contem(elemento)) falha(203);
    if (linhas_.contem(chaveDaLinha(r))) falha(205);
    // The committed and settled pairs: the checks end at a field that holds no amount.
    const auto empBim = r.moeda(QStringLiteral("ValorEmpBimestre")), empExe = r.moeda(QStringLiteral("ValorEmpExercicio"));
    const auto liqBim = r.moeda(QStringLiteral("ValorLiqBimestre")), liqExe = r.moeda(QStringLiteral("ValorLiqExercicio"));
    if (!empBim || !empExe || !liqBim || !liqExe) return falha.ultima();
    if (*empExe < *empBim) falha(207);
    if (*liqExe < *liqBim) falha(208);
    return falha.ultima();
}

void frmImpAnexo1D::gravaRegistro(const QString& tabela, const QStringList& colunasChave, const QStringList& chave,
                                  const QString& descricao)
{
    // A code comes padded with blanks from the file; the registry may hold it without them.
    const auto& banco = estado().BancoOrgao;
    QStringList condicoes;
    QList<Valor> valores{descricao, estado().BimReferencia};
    for (qsizetype i = 0; i < colunasChave.size(); ++i) {
        condicoes << QStringLiteral("rtrim(%1) = ?").arg(colunasChave[i]);
        valores << importacao::SemBrancosAFinal(chave[i]);
    }
    if (banco.executa(QStringLiteral("UPDATE %1 SET descricao = ? WHERE BimReferencia = ? AND ").arg(tabela) +
                          condicoes.join(QStringLiteral(" AND ")),
                      valores) > 0)
        return;
    QList<Valor> novos{estado().BimReferencia};
    for (const QString& c : chave) novos << c;
    novos << descricao;
    banco.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, %2, descricao) VALUES (?, %3?)")
                      .arg(tabela, colunasChave.join(u','), QStringLiteral("?, ").repeated(colunasChave.size())),
                  novos);
}

void frmImpAnexo1D::perguntaLeiauteAntigo(const RegistroLido& r)
{
    const QString codigo = r.aparado(QStringLiteral("Codigo"));
    if (codigo.isEmpty() || !codigo.at(0).isDigit())
        throw std::runtime_error("código institucional que não começa por um dígito");
    static const QRegularExpression numero(QStringLiteral(R"(^ *[+-]? *[0-9]+([.,][0-9]+)? *$)"));
    if (!numero.match(r.texto(QStringLiteral("Descricao")).left(14)).hasMatch()) return;
    if (codigo.at(0) != u'3' && codigo.at(0) != u'4' && codigo.at(0) != u'9') return;
    if (!plataforma::servicos().dialogos().pergunta(
            QStringLiteral("Talvez o Layout esteja com modelo antigo. Deseja continuar com a importação."), TituloPrograma(),
            plataforma::Icone::Nenhum))
        throw importacao::ImportacaoInterrompida();
}

void frmImpAnexo1D::grava(ExecucaoImportacao&, const RegistroLido& r)
{
    // Records 1 to 3 are registries with a description; record 4 is the expenditure line.
    const auto descricao = [&r] { return r.texto(QStringLiteral("Descricao")).leftJustified(255, u' ', true); };
    if (r.tipo() == u"1") {
        gravaRegistro(QStringLiteral("tabPrograma"), {QStringLiteral("Programa")}, {r.aparado(QStringLiteral("Programa"))},
                      descricao());
    } else if (r.tipo() == u"2") {
        const QStringList chave = {fixo(r, QStringLiteral("Programa")), fixo(r, QStringLiteral("Projeto"))};
        gravaRegistro(QStringLiteral("tabProjeto"), {QStringLiteral("Programa"), QStringLiteral("Projeto")}, chave, descricao());
        projetos_.acrescenta(chave);
    } else if (r.tipo() == u"3") {
        perguntaLeiauteAntigo(r);
        gravaRegistro(QStringLiteral("tabInstitucional"), {QStringLiteral("Codigo")}, {r.aparado(QStringLiteral("Codigo"))},
                      descricao());
        institucionais_.acrescenta(r.texto(QStringLiteral("Codigo")));
    } else {
        const QStringList chave = chaveDaLinha(r);
        QList<Valor> valores{estado().BimReferencia};
        for (const QString& c : chave) valores << c;
        const Moeda inicial = importacao::ValorOuZero(r, QStringLiteral("ValorDotInicial"));
        valores << inicial;
        // Without an updated appropriation there are no additional credits to tell.
        if (r.branco(QStringLiteral("ValorDotAtualizada"))) {
            valores << Moeda() << Valor();
        } else {
            const Moeda atualizada = importacao::ValorOuZero(r, QStringLiteral("ValorDotAtualizada"));
            valores << atualizada << (atualizada - inicial);
        }
        for (const char* c : {"ValorEmpBimestre", "ValorEmpExercicio", "ValorLiqBimestre", "ValorLiqExercicio", "ValorRPNP"})
            valores << importacao::ValorOuZero(r, QString::fromLatin1(c));
        static const QString sql = QStringLiteral("INSERT INTO tabDespesaMovimento (BimReferencia, %1, ValorDotInicial, "
                                                  "ValorDotAtualizada, ValorCredAdcionais, ValorEmpBimestre, "
                                                  "ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, ValorRPNP) "
                                                  "VALUES (?%2)")
                                       .arg(colunasChave().join(u','), QStringLiteral(", ?").repeated(18));
        estado().BancoOrgao.executa(sql, valores);
        linhas_.acrescenta(chave);
    }
}

void frmImpAnexo1D::importaanexo02()
{
    ReescreveAnexo02(estado().BancoOrgao, estado().BimReferencia, RegraAnexo02::Importacao);
}

void frmImpAnexo1D::aposImportacao(importacao::Desfecho desfecho, bool linhasRejeitadas)
{
    // "Não" to the older layout's question ends the import and its window.
    if (desfecho == importacao::Desfecho::Interrompida) {
        close();
        return;
    }
    JanelaDedicada::aposImportacao(desfecho, linhasRejeitadas);
}
