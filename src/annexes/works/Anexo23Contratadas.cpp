// The contracted-services grid GridServicos (tab 1 of frmAnexo23) over tabAnexo23Contratadas:
// the services of the work that was current when the tab opened (the Tag of lblObraS).
#include "NiveisObras.h"
#include "frmAnexo23.h"

#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "platform/base/Moeda.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QLabel>
#include <QRegularExpression>

using plataforma::ui::BufferLinha;

namespace {
// A document written as a number, a sign before or after its digits included (as the cell's
// keys let it be typed): shown with its mask, edited as it stands.
bool documentoNumerico(const QString& t)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?\\d+[+-]?\\s*$"));
    return numero.match(t).hasMatch();
}

}  // namespace

DeclaracaoNivel frmAnexo23::declaracaoServicos() const
{
    return anexo23::DeclaracaoServicos([this] { return bimestre(); }, chaveDe(lblObraS));
}

void frmAnexo23::FormataGridServicos() { formataGrade(servicos()); }

void frmAnexo23::PreencheGridServicos(const QString& idObra)
{
    // Found by work alone: the services of every bimester.
    servicos().carregaOnde(QStringLiteral("WHERE idObra = ?"), {Chave(idObra)});
}

void frmAnexo23::ligaServicos()
{
    auto& nivel = servicos();
    auto* g = GridServicos;
    const int documento = nivel.coluna(QStringLiteral("CNPJ"));
    const int processo = nivel.coluna(QStringLiteral("ProcessoLicitacao"));
    nivel.aoLer = [documento](int, BufferLinha& b) {
        const QString doc = TextoCampo(b.valor(documento));
        if (documentoNumerico(doc)) b.setValor(documento, FormataCpfCnpj(doc.trimmed(), true));
    };
    // The user edits the bare digits of a masked document.
    g->BeforeCellEdit = [g, documento](int coluna, bool&) {
        if (coluna != documento) return;
        const QString doc = TextoCampo(g->valor(documento));
        if (!doc.trimmed().isEmpty() && !documentoNumerico(doc)) g->setValor(documento, FormataCpfCnpj(doc, false));
    };
    nivel.teclas = [&nivel](int& tecla) { FiltraTeclaRegistro(nivel, tecla); };
    g->CellEdited = [&nivel, g, documento](int coluna) {
        FormataCelulaRegistro(nivel, coluna);
        if (coluna != documento) return;
        // Whatever the cell holds is checked (a minus sign or a pasted character included), a
        // masked document by its digits: 14 characters as a CNPJ, any other length as a CPF.
        const QString doc = TextoCampo(g->valor(documento));
        if (doc.trimmed().isEmpty()) return;
        const QString numero = DesmascaraDocumento(doc);
        const bool cnpj = numero.size() == 14;
        if (cnpj ? ValidaCNPJ(numero).isEmpty() : !ValidaCPF(numero)) {
            Mensagem(cnpj ? QStringLiteral("Informe o CNPJ Correto.") : QStringLiteral("Informe o CPF Correto."));
            g->setValor(documento, QString());
            g->setFocus();
            return;
        }
        g->setValor(documento, FormataCpfCnpj(numero, true));
    };
    g->CellButtonClick = [this, g, processo](int coluna) {
        if (coluna != processo) return;
        AlvoGrade alvo(g);
        frmLocalizaLicitacao busca(this);
        busca.anexo = 23;
        busca.alvo = &alvo;
        busca.exec();
    };
    exigePai(nivel, lblObraS, QStringLiteral("Selecione uma Obra."));
    // After the required cells: the tender a contract of 15.000,00 or more needs.
    const int valor = nivel.coluna(QStringLiteral("ValorContrato"));
    nivel.regraLinha = [g, banco = contexto().BancoOrgao, processo, valor](bool& cancelar) {
        try {
            const RecusaLinha recusa{g, cancelar};
            if (CelulaVazia(g->valor(valor)) || MoedaDaCelula(g->valor(valor)) < Moeda::deCentavos(1500000)) return;
            const QString numero = TextoCampo(g->valor(processo)).trimmed();
            if (numero.isEmpty())
                return recusa("Para valor do Contrato a partir de R$15.000,00 o Nº do Processo de Licitações é Obrigatório.");
            // Compared as text: a process number is never a pattern.
            if (banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo13Movimento WHERE NumeroProcesso = ?"), {numero}).eof())
                recusa("Nº do Processo de Licitação Inexistente no Cadastro de Licitações (Anexo 13).");
        } catch (const std::exception& ex) {
            // A check that cannot run lets nothing through.
            MensagemErro(QStringLiteral("Erro ao Tentar Realizar críticas dos Dados"), ex);
            cancelar = true;
        }
    };
    nivel.exclusaoSemFilhos(
        {.ordem = GradeTabela::RegraExclusao::Ordem::ChecaAntes,
         .filhos = {{.consulta = QStringLiteral("SELECT 1 FROM tabAnexo23Aditivos WHERE idServico = ?"),
                     .coluna = nivel.coluna(QStringLiteral("idServico")),
                     .aviso = QStringLiteral("Exitem registros de Aditivos para a Contratada da Obra.")},
                    {.consulta = QStringLiteral("SELECT 1 FROM tabAnexo23Acompanhamentos WHERE idServico = ?"),
                     .coluna = nivel.coluna(QStringLiteral("idServico")),
                     .aviso = QStringLiteral("Exitem registros de Acompanhamentos para o Serviço da Contratada da Obra.")}},
         .textoErro = QStringLiteral("Erro ao verificar Exclusão dos dados no Anexo")});
}
