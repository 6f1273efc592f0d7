// The tenders grid GridLicitacao (tab 0 of frmAnexo13) over tabAnexo13Movimento. A tender's
// process number is unique over the whole table and fixed once saved: commitments (Anexo 14) and
// contracted firms of works (Anexo 23) name the tender by it.
#include "frmAnexo13.h"

#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;

namespace {
// Grid columns (from 1); array field = column - 1.
enum ColLicitacao {
    LicChave = 1, LicProcesso, LicNumero, LicObjeto, LicModalidade, LicFundamento, LicEmissao, LicPublicacao,
    LicBimestre, LicRecibo, LicValor, LicRdc
};

// The receipt number may be left out only for modality "13".
bool FaltaRecibo(const QVariant& recibo, const QVariant& modalidade)
{
    const QString r = TextoCampo(recibo).trimmed();
    return (r.isEmpty() || r == u"0") && TextoCampo(modalidade).left(2) != u"13";
}

}  // namespace

VinculoTabela frmAnexo13::vinculoLicitacoes() const
{
    using transforma::dataOuNulo;
    const auto codigo = transforma::esquerda(2);
    return VinculoTabela(
             contexto(), QStringLiteral("tabAnexo13Movimento"),
             {CampoTabela(LicChave, QStringLiteral("idLicitacao")).numerada(),
              CampoTabela(LicBimestre, QStringLiteral("BimReferencia"), [this] { return bimestre(); }).soNaInclusao(),
              // The process number and the bimester are never changed.
              CampoTabela(LicProcesso, QStringLiteral("NumeroProcesso")).soNaInclusao(),
              CampoTabela(LicNumero, QStringLiteral("NumeroLicitacao")).com(transforma::vazioComo(QStringLiteral("0"))),
              {LicObjeto, QStringLiteral("Objeto")},
              CampoTabela(LicModalidade, QStringLiteral("Modalidade")).com(codigo),
              CampoTabela(LicFundamento, QStringLiteral("FundamentoLegal")).com(codigo),
              CampoTabela(LicEmissao, QStringLiteral("DataEmissaoAto")).com(dataOuNulo),
              CampoTabela(LicPublicacao, QStringLiteral("DataPublicacao")).com(dataOuNulo),
              CampoTabela(LicRecibo, QStringLiteral("NumeroRecibo")).com(transforma::vazioComo(QStringLiteral("0"))),
              {LicValor, QStringLiteral("ValorLicitacao")},
              // An RDC never chosen is stored as "0" (NÃO) by the insert; an update stores the cell.
              CampoTabela(LicRdc, QStringLiteral("RDC")).com(transforma::vazioComo(QStringLiteral("0"), true)).soNaInclusao(),
              CampoTabela(LicRdc, QStringLiteral("RDC")).soNaAtualizacao()});
}

void frmAnexo13::FormataGrid()
{
    DefineColunas(GridLicitacao, {
        Colunas::interna(QString()),
        Colunas::texto(QStringLiteral("Número Processo"), 2000, 30).comEstilo(QStringLiteral("BimAnterior")),
        Colunas::texto(QStringLiteral("Número Licitação"), 2000, 30),
        Colunas::texto(QStringLiteral("Objeto"), 4000, 150),
        Colunas::texto(QStringLiteral("Modalidade"), 2500, 100).comBotao(),
        Colunas::texto(QStringLiteral("Fundamento Legal"), 3000, 150).comBotao(),
        Colunas::data(QStringLiteral("Data Emissão Ato"), 1500),
        Colunas::data(QStringLiteral("Data Publicação"), 1500),
        Colunas::interna(QStringLiteral("Bimestre"), 1500),
        Colunas::texto(QStringLiteral("Número Recibo"), 2500, 100),
        Colunas::moeda(QStringLiteral("Valor da Licitação"), 2000).comPadraoZero(),
        Colunas::lista(QStringLiteral("RDC"), 1000, {{QStringLiteral("1"), QStringLiteral("SIM")}, {QStringLiteral("0"), QStringLiteral("NÃO")}}),
    });
}

void frmAnexo13::PreencheGrid()
{
    // Inner joins: a tender whose modality or legal basis has no row in its table is not listed.
    licitacoes().carrega(
        QStringLiteral("SELECT m.idLicitacao, m.NumeroProcesso, m.NumeroLicitacao, m.Objeto, "
                       "m.Modalidade || ' - ' || mo.Descricao AS ModalidadeDesc, "
                       "m.FundamentoLegal || ' - ' || b.Descricao AS FundamentoDesc, m.DataEmissaoAto, m.DataPublicacao, "
                       "m.BimReferencia, m.NumeroRecibo, m.ValorLicitacao, m.RDC FROM tabAnexo13Movimento m "
                       "INNER JOIN tabAnexo13BaseLegal b ON m.FundamentoLegal = b.Codigo "
                       "INNER JOIN tabAnexo13Modalidade mo ON m.Modalidade = mo.Codigo WHERE ") +
            filtroBimestre(QStringLiteral("m.BimReferencia")) + QStringLiteral(" ORDER BY m.BimReferencia, m.NumeroProcesso"),
        {bimestre()});
}

void frmAnexo13::ligaLicitacoes()
{
    auto& nivel = licitacoes();
    auto* g = GridLicitacao;
    const auto banco = contexto().BancoOrgao;
    nivel.outrosBimestres({.campo = LicBimestre - 1,
                           .aviso = QStringLiteral("Licitação Não Pode Ser Modificada,Pertence a Outro Bimestre")});

    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == LicProcesso) EditavelSoNaLinhaNova(g, LicProcesso);
    };
    // The value column takes the money keys of every money cell: "." types "," (500.5 is 500,50).
    nivel.teclas = [g](int& tecla) { FiltraTeclaRegistro(g, tecla, {LicEmissao, LicPublicacao}, {LicValor}); };
    g->CellEdited = [this, g, banco](int coluna) {
        plataforma::ui::Ampulheta ampulheta;
        const auto recusa = [g](int c, const char* texto) {
            Mensagem(QString::fromUtf8(texto));
            g->setValor(c, QString());
            g->setFocus();
        };
        try {
            const QString texto = TextoCampo(g->valor(coluna));
            switch (coluna) {
            case LicProcesso:
            case LicNumero: {
                if (g->linha() != -1) break;
                const bool processo = coluna == LicProcesso;
                const QString sql = processo ? QStringLiteral("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroProcesso = ?")
                                             : QStringLiteral("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroLicitacao = ?");
                if (!banco.consulta(sql, {TrocaApostrofo(texto)}).eof())
                    recusa(coluna, processo ? "Processo já Cadastrado!" : "Número da Licitação Já Cadastrado!");
                break;
            }
            case LicModalidade:
            case LicFundamento: {
                if (texto.trimmed().isEmpty()) break;
                const bool modalidade = coluna == LicModalidade;
                const QString achado = codigoComDescricao(
                    modalidade ? QStringLiteral("tabAnexo13Modalidade") : QStringLiteral("tabAnexo13BaseLegal"), texto);
                if (achado.isEmpty())
                    recusa(coluna, modalidade ? "Modalidade inexistente !" : "Base Legal inexistente !");
                else
                    g->setValor(coluna, achado);
                break;
            }
            case LicEmissao:
            case LicPublicacao: g->setValor(coluna, FormataData(texto)); break;
            case LicRecibo:
                // A warning only: the cell keeps what was typed.
                if (FaltaRecibo(g->valor(LicRecibo), g->valor(LicModalidade)))
                    Aviso(QStringLiteral("Número do recibo é um campo obrigatório"));
                break;
            default: break;
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao tentar validar celulas."), ex);
        }
    };
    g->CellButtonClick = [this, g](int coluna) {
        try {
            QString escolhido;
            if (coluna == LicModalidade)
                escolhido = consultaCodigo(QStringLiteral("tabAnexo13Modalidade"), QString());
            else if (coluna == LicFundamento)
                escolhido = consultaCodigo(QStringLiteral("tabAnexo13BaseLegal"), QStringLiteral("13A"));
            else
                return;
            if (!escolhido.isEmpty()) g->setValor(coluna, escolhido);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao Clicar no Botão."), ex);
        }
    };
    nivel.regraLinha = [g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (CelulaVazia(g->valor(LicProcesso))) return recusa("Numero de Processo não pode ser em Branco.");
        if (CelulaVazia(g->valor(LicNumero))) return recusa("Número da Licitação não pode ser em Branco");
        if (CelulaVazia(g->valor(LicObjeto))) return recusa("Objeto não pode ser em Branco.");
        if (CelulaVazia(g->valor(LicModalidade))) return recusa("Modalidade não pode ser em Branco.");
        if (CelulaVazia(g->valor(LicFundamento))) return recusa("Fundamentação Legal não pode ser em Branco.");
        if (!DataDaCelula(g->valor(LicEmissao))) return recusa("Data de Emissão não foi digitada corretamente.");
        if (FaltaRecibo(g->valor(LicRecibo), g->valor(LicModalidade))) {
            Aviso(QStringLiteral("Número do recibo é um campo obrigatório"));
            g->setFocus();
            cancelar = true;
            return;
        }
        if (CelulaVazia(g->valor(LicValor))) return recusa("Valor de Licitação não pode ser em Branco.");
    };
    g->BeforeRowDelete = [g, banco, bim = contexto().BimReferencia](bool& cancelar) {
        plataforma::ui::Ampulheta ampulheta;
        try {
            const qint64 chave = g->valor(LicChave).toLongLong();
            const QString processo = TextoSql(g->valor(LicProcesso));
            const auto refusa = [&](const QString& sql, const QList<Valor>& valores, const char* texto) {
                if (banco.consulta(sql, valores).eof()) return false;
                Mensagem(QString::fromUtf8(texto));
                cancelar = true;
                return true;
            };
            // Participants of any bimester; works firms and commitments of the open bimester only.
            if (refusa(QStringLiteral("SELECT 1 FROM tabAnexo13ItensMovimento WHERE idLicitacao = ?"), {chave},
                       "Não é possível excluir o processo, existem empresas participantes cadastradas."))
                return;
            if (refusa(QStringLiteral("SELECT 1 FROM tabAnexo23Contratadas WHERE ProcessoLicitacao = ? AND BimReferencia = ?"),
                       {processo, bim},
                       "Não é possível excluir o processo, existe(m) Empresa(s) Contrada(s) para Obras (Anexo 23) "
                       "relacionado(s)."))
                return;
            if (refusa(QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE ProcessoLicitacao = ? AND BimReferencia = ?"),
                       {processo, bim}, "Não é possível excluir o processo, existe(m) Empenho(s) relacionado(s)."))
                return;
            if (!plataforma::servicos().dialogos().pergunta(
                    QStringLiteral("Confirma exclusão do Processo Nº ") + processo + QStringLiteral(" ?"), QStringLiteral("Excluir")))
                cancelar = true;
        } catch (const std::exception& ex) {
            // A check that cannot run lets nothing go.
            cancelar = true;
            MensagemErro(QStringLiteral("Erro ao tentar verificação Deleleção."), ex);
        }
    };
}
