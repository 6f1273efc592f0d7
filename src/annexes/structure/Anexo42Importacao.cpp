// "&Importar do Bimestre Anterior" of frmAnexo42: the previous bimester's management units,
// budget units and managers become the open bimester's, under new keys, each child relinked to
// the copied parent by institutional code. The replacement of what the open bimester held and
// the whole copy are one transaction: a failure halfway leaves the bimester as it was.
#include "frmAnexo42.h"

#include "Anexo42Colunas.h"
#include "core/Mensagens.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transacao.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

#include <stdexcept>

using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {
// The first key of a copy: the largest of the whole table plus one, within 16 bits like
// every key of these tables.
qint64 PrimeiraChave(const Banco& banco, const QString& tabela, const QString& coluna)
{
    auto rs = banco.consulta(QStringLiteral("SELECT MAX(%1) FROM %2").arg(coluna, tabela));
    return (rs.eof() || rs.campo(0).ehNulo() ? 0 : rs.campo(0).paraInteiro()) + 1;
}

// Inserts every row of `leitura` (the columns of `colunas`, then the values of `ligacoes`)
// into `tabela` under consecutive keys from `chave`, in the open bimester `bim`.
void Copia(const Banco& banco, const QString& leitura, const QList<Valor>& valores, const QString& tabela,
           const QString& colunaChave, qint64 chave, const QStringList& colunas, const QStringList& ligacoes, const QString& bim)
{
    const QStringList todas = QStringList{QStringLiteral("BimReferencia"), colunaChave} + colunas + ligacoes;
    const QString insercao = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(tabela, todas.join(QStringLiteral(", ")),
                                      QStringList(todas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (auto rs = banco.consulta(leitura, valores); !rs.eof(); rs.proximo(), ++chave) {
        if (chave > 32767) throw std::overflow_error("chave acima de 32767 em " + tabela.toStdString());
        QList<Valor> linha{bim, chave};
        for (int i = 0; i < rs.numeroCampos(); ++i) linha << rs.campo(i);
        banco.executa(insercao, linha);
    }
}

QString Prefixadas(const QString& alias, const QStringList& colunas)
{
    QStringList r;
    for (const auto& c : colunas) r << alias + u'.' + c;
    return r.join(QStringLiteral(", "));
}
}  // namespace

void frmAnexo42::ImportaBimestreAnterior()
{
    static const QStringList unidade = {"CodInstitucional", "UnidadeGestora", "Personalidade", "Situacao", "Administracao",
                                        "Norma", "DataNorma", "Complemento", "CEP", "Numero", "Bairro", "Logradouro",
                                        "Cidade", "UF", "CNPJ", "IdNatureza"};
    static const QStringList orcamentaria = {"CodInstitucional", "UnidadeOrcamentaria", "Situacao", "Norma", "DataNorma",
                                             "Complemento", "CEP", "Numero", "Bairro", "Logradouro", "Cidade", "UF", "CNPJ"};
    static const QStringList pessoa = {"CPF", "Nome", "DataInicio", "DataFim", "Cargo", "Funcao", "Logradouro", "Bairro",
                                       "Numero", "CEP", "Cidade", "UF", "Complemento"};
    const auto& banco = contexto().BancoOrgao;
    const QString bim = contexto().BimReferencia;
    try {
        // Management-unit keys follow the largest that existed before anything is replaced.
        const qint64 k1 = PrimeiraChave(banco, QStringLiteral("tabAnexo42UnidadeGestora"), QStringLiteral("IdUnidadeGestora"));
        const QString anterior = BimestreAnterior(bim);
        if (anterior.isEmpty()) throw std::runtime_error("bimestre de referência inválido");
        if (banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo42UnidadeGestora WHERE BimReferencia = ?"), {anterior}).eof()) {
            Mensagem(QStringLiteral("Não há Registro no Bimestre Anterior."));
            return;
        }
        const bool substitui = GridAnexo->itemCount() > 0;
        if (substitui && !plataforma::servicos().dialogos().pergunta(
                             QStringLiteral("Todos os atuais Cadastros serão substituidas pelos do Bimestre Anterior.\r"
                                            "Deseja Continuar ?"),
                             QStringLiteral("Atenção")))
            return;
        plataforma::ui::Ampulheta ampulheta;
        {
            plataforma::db::Transacao t(banco);
            if (substitui)
                for (const char* tabela : {"tabAnexo42UnidadeGestora", "tabAnexo42UnidadeOrcamentaria", "tabAnexo42ResponsavelGestor"})
                    banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(QString::fromLatin1(tabela)), {bim});
            Copia(banco,
                  QStringLiteral("SELECT %1 FROM tabAnexo42UnidadeGestora WHERE BimReferencia = ?").arg(unidade.join(QStringLiteral(", "))),
                  {anterior}, QStringLiteral("tabAnexo42UnidadeGestora"), QStringLiteral("IdUnidadeGestora"), k1, unidade, {}, bim);
            Copia(banco,
                  QStringLiteral("SELECT %1, u.IdUnidadeGestora, u.CodInstitucional FROM tabAnexo42UnidadeOrcamentaria o "
                                 "JOIN tabAnexo42UnidadeGestora u ON u.CodInstitucional = o.CodInstitucionalUG AND u.BimReferencia = ? "
                                 "WHERE o.BimReferencia = ?")
                      .arg(Prefixadas(QStringLiteral("o"), orcamentaria)),
                  {bim, anterior}, QStringLiteral("tabAnexo42UnidadeOrcamentaria"), QStringLiteral("IdUnidadeOrcamentaria"),
                  PrimeiraChave(banco, QStringLiteral("tabAnexo42UnidadeOrcamentaria"), QStringLiteral("IdUnidadeOrcamentaria")),
                  orcamentaria, {QStringLiteral("IdUnidadeGestora"), QStringLiteral("CodInstitucionalUG")}, bim);
            // Managers of management units, then of budget units: each kind found through its own code.
            const auto responsaveis = [&](const char* codigo, const char* tabelaPai, const char* chavePai) {
                const QString cod = QString::fromLatin1(codigo);
                Copia(banco,
                      QStringLiteral("SELECT %1, r.%2, p.%3 FROM tabAnexo42ResponsavelGestor r "
                                     "JOIN %4 p ON p.CodInstitucional = r.%2 AND p.BimReferencia = ? WHERE r.BimReferencia = ?")
                          .arg(Prefixadas(QStringLiteral("r"), pessoa), cod, QString::fromLatin1(chavePai), QString::fromLatin1(tabelaPai)),
                      {bim, anterior}, QStringLiteral("tabAnexo42ResponsavelGestor"), QStringLiteral("IdResponsavelGestor"),
                      PrimeiraChave(banco, QStringLiteral("tabAnexo42ResponsavelGestor"), QStringLiteral("IdResponsavelGestor")),
                      pessoa + QStringList{cod}, {QString::fromLatin1(chavePai)}, bim);
            };
            responsaveis("CodInstitucionalUG", "tabAnexo42UnidadeGestora", "IdUnidadeGestora");
            responsaveis("CodInstitucionalUO", "tabAnexo42UnidadeOrcamentaria", "IdUnidadeOrcamentaria");
            t.confirma();
        }
        GridAnexo->setItemCount(0);
        PreenchegridAnexo();
        Mensagem(QStringLiteral("Importação realizada com Sucesso."));
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao tentar Importar Dados."), ex);
    }
}
