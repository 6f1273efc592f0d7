#include "frmImpAnexo25.h"

#include "ConsultasDaExecucao.h"
#include "ConversaoCampos.h"
#include "CopiaBanco.h"
#include "ValoresDaLinha.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"

using namespace importacao;
using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {

int copiaAnexo25(const Banco& banco, const QString& alias)
{
    // The advances first: an accounting whose key names, in this body, the advance of another
    // process is left out.
    const int deixadas = importacao::AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo25Movimento"));
    return deixadas + importacao::AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo25PrestacaoContas"), {},
                                                   QStringLiteral("EXISTS (SELECT 1 FROM main.tabAnexo25Movimento m WHERE "
                                                                  "m.idMovimento = o.idMovimento AND m.NumeroProcesso = o.NumeroProcesso)"));
}



}  // namespace

frmImpAnexo25::frmImpAnexo25(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo25",
                      .layout = "importa25",
                      .anexo = 25,
                      .copia = {.recusaAntiga = QStringLiteral("A opção para importação dos dados do Tuvo 2004 não está habilitada."),
                                .copiaPropria = copiaAnexo25}},
                     pai)
{
}

int frmImpAnexo25::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    importacao::FalhasDaLinha falha(e);
    if (r.tipo() == u"1") {
        if (r.branco("NumeroProcesso")) falha(700);
        if (!EhData(r, "DataConcessao")) falha(702);
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1"),
                    {r.aparado(r.indice("NumeroEmpenho"))}))
            falha(703);
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo25BaseLegal WHERE Codigo = ? LIMIT 1"), {Campo(r, "FundamentoLegal")}))
            falha(706);
        if (!ValidaCPF(Campo(r, "CPF"))) falha(707);
    } else if (r.tipo() == u"2") {
        if (!importacao::LeInteiro(Campo(r, "dataprazo"))) falha(732);
        if (!EhData(r, "DataEntrega")) falha(733);
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo25Movimento WHERE NumeroProcesso = ? LIMIT 1"), {Campo(r, "NumeroProcesso")}))
            falha(736);
    }
    return falha.ultima();
}

void frmImpAnexo25::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const Valor bim = estado().BimReferencia;
    // The process number with all its characters, trailing blanks included.
    const QString processo = Campo(r, "NumeroProcesso");
    if (r.tipo() == u"1") {
        const QList<Valor> valores{Campo(r, "OrgaoBeneficiado"), Campo(r, "ObjetoSolicitacao"),
                                   Campo(r, "FundamentoLegal"),  Campo(r, "CPF"),
                                   Campo(r, "Nome"),             Campo(r, "Matricula"),
                                   Campo(r, "Funcao"),           DataOuNulo(r, "DataConcessao"),
                                   Campo(r, "NumeroEmpenho"),    importacao::ValorOuZero(r, "ValorSuprimento")};
        // Both texts made once: the same for every line.
        static const QString colunas = QStringLiteral("OrgaoBeneficiado, ObjetoSolicitacao, FundamentoLegal, CPF, Nome, Matricula, "
                                                      "Funcao, DataConcessao, NumeroEmpenho, ValorSuprimento");
        static const QString atualiza = [] {
            QStringList sets;
            for (const QString& c : colunas.split(QStringLiteral(", "))) sets << c + QStringLiteral(" = ?");
            return QStringLiteral("UPDATE tabAnexo25Movimento SET %1 WHERE NumeroProcesso = ? AND BimReferencia = ?")
                .arg(sets.join(QStringLiteral(", ")));
        }();
        static const QString insere = QStringLiteral("INSERT INTO tabAnexo25Movimento (%1, idMovimento, NumeroProcesso, BimReferencia) "
                                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                          .arg(colunas);
        if (Executa(e, atualiza, valores + QList<Valor>{processo, bim}) > 0) return;
        Executa(e, insere, valores + QList<Valor>{importacao::ProximaChave(e, "tabAnexo25Movimento", "idMovimento"), processo, bim});
        return;
    }
    if (r.tipo() != u"2") return;
    Executa(e, QStringLiteral("INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, DataEntrega, "
                                 "dataprazo, valor, saldoNaoAplicado, dataRecolhimento, dataPrestacao, NumeroProcesso) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {importacao::ProximaChave(e, "tabAnexo25PrestacaoContas", "idPrestacao"),
                   PrimeiroId(e, QStringLiteral("SELECT idMovimento FROM tabAnexo25Movimento WHERE NumeroProcesso = ? LIMIT 1"), {processo}),
                   bim, DataOuNulo(r, "DataEntrega"), *importacao::LeInteiro(Campo(r, "dataprazo")),
                   importacao::ValorOuZero(r, "valor"), importacao::ValorOuZero(r, "saldoNaoAplicado"),
                   DataOuNulo(r, "dataRecolhimento"), DataOuNulo(r, "dataPrestacao"), processo});
}

importacao::Importador::CaixaDeFalha frmImpAnexo25::caixaDeFalha() const
{
    return {QStringLiteral("Erro Importando Dados do Anexo 25"), QStringLiteral("Mensagem do Sistema")};
}
