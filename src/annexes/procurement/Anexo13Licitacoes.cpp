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
// The receipt number may be left out only for modality "13".
bool FaltaRecibo(const QVariant& recibo, const QVariant& modalidade)
{
    // "0" counts as missing because the column stores an empty receipt as "0"; a tender saved
    // without one comes back showing that zero, not a blank.
    const QString r = TextoCampo(recibo).trimmed();
    // Taking two characters works for a bare code and for the code with its description. With
    // receipt "0", modality "05" gives true and a cell starting with "13 - " gives false.
    return (r.isEmpty() || r == u"0") && TextoCampo(modalidade).left(2) != u"13";
}

}  // namespace

// Modality and legal basis are displayed with their descriptions but stored as codes, so both the
// joins and the two-character cut depend on the codes being two characters wide.
DeclaracaoNivel frmAnexo13::declaracaoLicitacoes() const
{
    using C = ColunaNivel;
    using transforma::dataOuNulo;
    const auto codigo = transforma::esquerda(2);
    const auto zeroSeVazio = transforma::vazioComo(QStringLiteral("0"));
    // Inner joins: a tender whose modality or legal basis has no row in its table is not listed.
    DeclaracaoNivel d{.nome = QStringLiteral("GridLicitacao"), .tabela = QStringLiteral("tabAnexo13Movimento"),
                      .origem = QStringLiteral("tabAnexo13Movimento m "
                                               "INNER JOIN tabAnexo13BaseLegal b ON m.FundamentoLegal = b.Codigo "
                                               "INNER JOIN tabAnexo13Modalidade mo ON m.Modalidade = mo.Codigo"),
                      .alias = QStringLiteral("m")};
    // Columns marked obrigatoria carry their own message for an empty cell. Conditions that need
    // more than that, such as a valid date or a receipt that depends on the modality, are left to
    // regraLinha.
    d.colunas = {
        C::id(QStringLiteral("idLicitacao")),
        // The process number and the bimester are never changed.
        C::texto(QStringLiteral("NumeroProcesso"), QStringLiteral("Número Processo"), 2000, 30)
            .comEstilo(QStringLiteral("BimAnterior")).soNaInclusao()
            .obrigatoria(QStringLiteral("Numero de Processo não pode ser em Branco.")),
        C::texto(QStringLiteral("NumeroLicitacao"), QStringLiteral("Número Licitação"), 2000, 30).com(zeroSeVazio)
            .obrigatoria(QStringLiteral("Número da Licitação não pode ser em Branco")),
        C::texto(QStringLiteral("Objeto"), QStringLiteral("Objeto"), 4000, 150).obrigatoria(QStringLiteral("Objeto não pode ser em Branco.")),
        C::texto(QStringLiteral("Modalidade"), QStringLiteral("Modalidade"), 2500, 100).comBotao().com(codigo)
            .exibe(QStringLiteral("m.Modalidade || ' - ' || mo.Descricao"))
            .obrigatoria(QStringLiteral("Modalidade não pode ser em Branco.")),
        C::texto(QStringLiteral("FundamentoLegal"), QStringLiteral("Fundamento Legal"), 3000, 150).comBotao().com(codigo)
            .exibe(QStringLiteral("m.FundamentoLegal || ' - ' || b.Descricao"))
            .obrigatoria(QStringLiteral("Fundamentação Legal não pode ser em Branco.")),
        C::data(QStringLiteral("DataEmissaoAto"), QStringLiteral("Data Emissão Ato"), 1500).com(dataOuNulo),
        C::data(QStringLiteral("DataPublicacao"), QStringLiteral("Data Publicação"), 1500).com(dataOuNulo),
        C::bimestre(QStringLiteral("Bimestre"), 1500, [this] { return bimestre(); }),
        C::texto(QStringLiteral("NumeroRecibo"), QStringLiteral("Número Recibo"), 2500, 100).com(zeroSeVazio),
        C::moeda(QStringLiteral("ValorLicitacao"), QStringLiteral("Valor da Licitação"), 2000).zeroNaLinhaNova(),
        // An RDC never chosen is stored as "0" (NÃO) by the insert; an update stores the cell.
        C::lista(QStringLiteral("RDC"), QStringLiteral("RDC"), 1000,
                 {{QStringLiteral("1"), QStringLiteral("SIM")}, {QStringLiteral("0"), QStringLiteral("NÃO")}})
            .com(transforma::vazioComo(QStringLiteral("0"), true)).soNaInclusao()
            .tambemEm(QStringLiteral("RDC")).soNaAtualizacao(),
    };
    return d;
}

void frmAnexo13::FormataGrid() { licitacoes().defineColunas(); }

void frmAnexo13::PreencheGrid()
{
    // The alias m has to match the one in declaracaoLicitacoes(). One value is bound, so the
    // condition from filtroBimestre must hold a single placeholder. Sorting by bimester first
    // keeps the tenders of one bimester together, as the list can include rows that belong to
    // another.
    licitacoes().carregaOnde(QStringLiteral("WHERE ") + filtroBimestre(QStringLiteral("m.BimReferencia")) +
                                 QStringLiteral(" ORDER BY m.BimReferencia, m.NumeroProcesso"),
                             {bimestre()});
}

// Connects the tender grid to its rules in three stages: single cells while typing, the whole row
// before saving, and related records before deleting. The column numbers are read once by field
// name and copied into the handlers, which go on running after this method returns.
void frmAnexo13::ligaLicitacoes()
{
    auto& nivel = licitacoes();
    auto* g = GridLicitacao;
    const auto banco = contexto().BancoOrgao;
    const int LicChave = nivel.coluna(QStringLiteral("idLicitacao"));
    const int LicProcesso = nivel.coluna(QStringLiteral("NumeroProcesso"));
    const int LicNumero = nivel.coluna(QStringLiteral("NumeroLicitacao"));
    const int LicModalidade = nivel.coluna(QStringLiteral("Modalidade"));
    const int LicFundamento = nivel.coluna(QStringLiteral("FundamentoLegal"));
    const int LicEmissao = nivel.coluna(QStringLiteral("DataEmissaoAto"));
    const int LicPublicacao = nivel.coluna(QStringLiteral("DataPublicacao"));
    const int LicRecibo = nivel.coluna(QStringLiteral("NumeroRecibo"));
    const int LicValor = nivel.coluna(QStringLiteral("ValorLicitacao"));
    nivel.outrosBimestres({.campo = nivel.coluna(QStringLiteral("BimReferencia")) - 1,
                           .aviso = QStringLiteral("Licitação Não Pode Ser Modificada,Pertence a Outro Bimestre")});

    g->BeforeCellEdit = [g, LicProcesso](int coluna, bool&) {
        if (coluna == LicProcesso) EditavelSoNaLinhaNova(g, LicProcesso);
    };
    // The value column takes the money keys of every money cell: "." types "," (500.5 is 500,50).
    nivel.teclas = [=](int& tecla) { FiltraTeclaRegistro(g, tecla, {LicEmissao, LicPublicacao}, {LicValor}); };
    g->CellEdited = [=, this](int coluna) {
        plataforma::ui::Ampulheta ampulheta;
        // Serves several columns, hence the column argument. It empties the cell and keeps the
        // user in the grid, but cancels nothing; stopping a save is the work of regraLinha. The
        // messages hold accented letters, so they are read as UTF-8.
        const auto recusa = [g](int c, const char* texto) {
            Mensagem(QString::fromUtf8(texto));
            g->setValor(c, QString());
            g->setFocus();
        };
        try {
            const QString texto = TextoCampo(g->valor(coluna));
            if (coluna == LicProcesso || coluna == LicNumero) {
                // Neither query excludes the current row, so on a saved tender both numbers would
                // be found in the row itself and refused.
                if (g->linha() != -1) return;
                const bool processo = coluna == LicProcesso;
                // No bimester appears in either condition: a process or tender number used in an
                // earlier bimester is refused too. The two numbers are searched separately, so
                // each must be new in its own column.
                const QString sql = processo ? QStringLiteral("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroProcesso = ?")
                                             : QStringLiteral("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroLicitacao = ?");
                if (!banco.consulta(sql, {TrocaApostrofo(texto)}).eof())
                    recusa(coluna, processo ? "Processo já Cadastrado!" : "Número da Licitação Já Cadastrado!");
            } else if (coluna == LicModalidade || coluna == LicFundamento) {
                // Clearing the cell is let through without a message, since both columns are
                // required and the save will ask for them.
                if (texto.trimmed().isEmpty()) return;
                const bool modalidade = coluna == LicModalidade;
                // The result serves as both test and new content: empty means the code has no row,
                // otherwise it replaces what was typed.
                const QString achado = codigoComDescricao(
                    modalidade ? QStringLiteral("tabAnexo13Modalidade") : QStringLiteral("tabAnexo13BaseLegal"), texto);
                if (achado.isEmpty())
                    recusa(coluna, modalidade ? "Modalidade inexistente !" : "Base Legal inexistente !");
                else
                    g->setValor(coluna, achado);
            } else if (coluna == LicEmissao || coluna == LicPublicacao) {
                // No date is refused at this point. The emission date is judged when the row is
                // saved, while a publication date that is no date is stored as null.
                g->setValor(coluna, FormataData(texto));
            } else if (coluna == LicRecibo) {
                // A warning only: the cell keeps what was typed.
                if (FaltaRecibo(g->valor(LicRecibo), g->valor(LicModalidade)))
                    Aviso(QStringLiteral("Número do recibo é um campo obrigatório"));
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao tentar validar celulas."), ex);
        }
    };
    // Two columns have a button and share one ending; a click on another column returns before a
    // lookup is opened.
    g->CellButtonClick = [=, this](int coluna) {
        try {
            QString escolhido;
            if (coluna == LicModalidade)
                escolhido = consultaCodigo(QStringLiteral("tabAnexo13Modalidade"), QString());
            else if (coluna == LicFundamento)
                escolhido = consultaCodigo(QStringLiteral("tabAnexo13BaseLegal"), QStringLiteral("13A"));
            else
                return;
            // An empty result means nothing was chosen, and writing it would wipe the code already
            // in the cell.
            if (!escolhido.isEmpty()) g->setValor(coluna, escolhido);
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro ao Clicar no Botão."), ex);
        }
    };
    // The declared cells first, from the process number to the legal basis.
    nivel.regraLinha = [=](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        // dataOuNulo would store null for a text that is no date, so this is the point where a
        // tender without a proper emission date is stopped.
        if (!DataDaCelula(g->valor(LicEmissao))) return recusa("Data de Emissão não foi digitada corretamente.");
        // The cell handler merely warns, and it runs only when the receipt itself is edited.
        // Testing again here catches a receipt cell never entered and a modality changed later: a
        // row left without receipt under "13" and then switched to "05" is refused.
        if (FaltaRecibo(g->valor(LicRecibo), g->valor(LicModalidade))) {
            Aviso(QStringLiteral("Número do recibo é um campo obrigatório"));
            g->setFocus();
            cancelar = true;
            return;
        }
        // A new row starts with zero in this cell, so the refusal concerns a value that was
        // cleared afterwards.
        if (CelulaVazia(g->valor(LicValor))) return recusa("Valor de Licitação não pode ser em Branco.");
    };
    // Related records are searched first and the user is asked last, so a confirmation is never
    // requested for a tender that cannot go. bim is copied when the handler is wired, not read
    // again at each deletion.
    g->BeforeRowDelete = [=, bim = contexto().BimReferencia](bool& cancelar) {
        plataforma::ui::Ampulheta ampulheta;
        try {
            // Participants refer to the tender by its key, while works firms and commitments refer
            // to it by process number, so both are read from the row.
            const qint64 chave = g->valor(LicChave).toLongLong();
            const QString processo = TextoSql(g->valor(LicProcesso));
            // Returns true when a related row was found and the deletion has been cancelled, which
            // tells the caller to stop; false means go on to the next check. Capturing by
            // reference is fine here because this helper is used only during the current call.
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
            // Reached when none of the three searches found a row; answering no is then the
            // remaining way to keep the tender.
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
