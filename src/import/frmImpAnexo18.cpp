#include "frmImpAnexo18.h"

#include "ConsultasDaExecucao.h"
#include "ConversaoCampos.h"
#include "ValoresDaLinha.h"
#include "core/Arquivos.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "platform/db/ErroBanco.h"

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
    const auto copia = [&](const QString& insert, const QString& origem, const QList<Valor>& valores = {}) {
        const qint64 total = conta(QStringLiteral("SELECT count(*) ") + origem);
        deixadas += int(total - banco.insereOuIgnora(insert + QStringLiteral(" ") + origem, valores));
    };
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
    return deixadas;
}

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

QString frmImpAnexo18::nomeLog() const
{
    const QString& bim = estado().BimReferencia;
    return QStringLiteral("PE") + bim.mid(4, 2) + bim.left(4) + QStringLiteral(".LOG");
}

int frmImpAnexo18::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    importacao::FalhasDaLinha falha(e, [&](int codigo) {
        // Codes of their own range are written with a blank before them.
        const bool semBranco = codigo == 500 || codigo == 501 || (codigo >= 551 && codigo <= 553);
        e.registraLinha(rotuloLog() + QString::number(e.numeroLinha()),
                        (semBranco ? QString() : QStringLiteral(" ")) + QString::number(codigo) + QStringLiteral(" - ") +
                            BuscaMensagem(codigo));
    });
    const QString cpf = Campo(r, "CPF");
    if (cpf.isEmpty()) falha(500);
    if (!ValidaCPF(cpf)) falha(501);
    const QChar tipo = r.tipoDaLinha();
    if (tipo == u'1') {
        if (r.branco(QStringLiteral("Nome"))) falha(551);
        if (r.branco(QStringLiteral("ID"))) falha(552);
        if (!importacao::EhData(r, QStringLiteral("DataNascimento"))) falha(553);
        if (r.branco(QStringLiteral("Sexo"))) falha(554);
        if (r.branco(QStringLiteral("Codigo_tabPessoalGrauInstrucao"))) falha(555);
    } else if (tipo == u'2') {
        if (r.branco(QStringLiteral("Matricula"))) falha(502);
        if (r.branco(QStringLiteral("Vinculo"))) falha(503);
        // The bond is compared as a number: without one the checks end here.
        const auto vinculo = importacao::LeInteiro(Campo(r, "Vinculo"));
        if (!vinculo) return falha.ultima();
        if (Existe(e, QStringLiteral("SELECT 1 FROM tabPessoalMovimento WHERE BimReferencia = ? AND CPF = ? AND Matricula = ? "
                                  "AND Vinculo = ? LIMIT 1"),
                   {estado().BimReferencia, cpf, Campo(r, "Matricula"), *vinculo}))
            falha(504);
        const auto semCodigo = [&](const char* tabela, const char* c) {
            return !Existe(e, QStringLiteral("SELECT 1 FROM %1 WHERE Codigo = ? LIMIT 1").arg(QLatin1String(tabela)), {Campo(r, c)});
        };
        if (semCodigo("tabPessoalCargo", "Codigo_tabPessoalCargo")) falha(505);
        if (semCodigo("tabPessoalLotacao", "Codigo_tabPessoalLotacao")) falha(507);
        if (semCodigo("tabPessoalNivelFuncional", "Codigo_tabPessoalNivelFuncional")) falha(506);
        const QString situacao = Campo(r, "SituacaoFuncional");
        if (situacao.isEmpty()) falha(556);
        if (situacao != u"1" && situacao != u"2" && situacao != u"3") falha(556);
    }
    return falha.ultima();
}

void frmImpAnexo18::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const QChar tipo = r.tipoDaLinha();
    if (tipo == u'1') {
        const QList<Valor> valores{TrocaApostrofo(Campo(r, "Nome")), Campo(r, "ID"), Campo(r, "TituloEleitor"),
                                   importacao::DataOuNulo(r, QStringLiteral("DataNascimento")), Campo(r, "Sexo"),
                                   Campo(r, "Codigo_tabPessoalGrauInstrucao"), Campo(r, "CPF")};
        // A person already stored, in whatever bimester, is overwritten.
        if (Executa(e, QStringLiteral("UPDATE tabPessoalFuncionarios SET Nome = ?, ID = ?, TituloEleitor = ?, DataNascimento = ?, "
                                         "Sexo = ?, Codigo_tabPessoalGrauInstrucao = ? WHERE CPF = ?"),
                          valores) > 0)
            return;
        Executa(e, QStringLiteral("INSERT INTO tabPessoalFuncionarios (Nome, ID, TituloEleitor, DataNascimento, Sexo, "
                                     "Codigo_tabPessoalGrauInstrucao, CPF) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      valores);
    } else if (tipo == u'2') {
        const auto vinculo = importacao::LeInteiro(Campo(r, "Vinculo"));
        if (!vinculo) throw std::runtime_error("vínculo que não é um número");
        const QString formaAfastamento = Campo(r, "Codigo_tabPessoalFormaAfastamento");
        Executa(e, QStringLiteral("INSERT INTO tabPessoalMovimento (BimReferencia, Matricula, CPF, Vinculo, DataAdmissao, "
                                     "DataAfastamento, Codigo_tabPessoalCargo, Codigo_tabPessoalNivelFuncional, "
                                     "Codigo_tabPessoalLotacao, Codigo_tabPessoalFormaIngresso, Codigo_tabPessoalFormaAfastamento, "
                                     "SituacaoFuncional, VencimentoBase, RemuneracaoTotal, DescontoTotal) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {estado().BimReferencia, Campo(r, "Matricula"), Campo(r, "CPF"), *vinculo,
                       importacao::DataOuNulo(r, QStringLiteral("DataAdmissao")),
                       importacao::DataSeHouver(r, QStringLiteral("DataAfastamento")),
                       Campo(r, "Codigo_tabPessoalCargo"), Campo(r, "Codigo_tabPessoalNivelFuncional"),
                       Campo(r, "Codigo_tabPessoalLotacao"), Campo(r, "Codigo_tabPessoalFormaIngresso"),
                       formaAfastamento.isEmpty() ? QStringLiteral("0") : formaAfastamento,
                       QString::number(Campo(r, "SituacaoFuncional").toInt() - 1),
                       importacao::ValorOuZero(r, QStringLiteral("VencimentoBase")),
                       importacao::ValorOuZero(r, QStringLiteral("RemuneracaoTotal")),
                       importacao::ValorOuZero(r, QStringLiteral("DescontoTotal"))});
    }
}
