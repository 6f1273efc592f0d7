// The contracted-services grid GridServicos (tab 1 of frmAnexo23) over tabAnexo23Contratadas:
// the services of the work that was current when the tab opened (the Tag of lblObraS).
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

// The document as the table keeps it: a masked number loses its mask, anything else is kept
// as typed.
QVariant documentoSemMascara(const QVariant& celula, const CelulasLinha&) { return DesmascaraDocumento(TextoCampo(celula)); }
}  // namespace

DeclaracaoNivel frmAnexo23::declaracaoServicos() const
{
    using C = ColunaNivel;
    using transforma::dataOuNulo;
    // The hidden columns and the service stay in place when the grid scrolls sideways.
    DeclaracaoNivel d{.nome = QStringLiteral("GridServicos"), .tabela = QStringLiteral("tabAnexo23Contratadas"), .colunasFixas = 4};
    const auto texto = [](const char* nome, const char* titulo, int largura, int tamanho) {
        return C::texto(QString::fromLatin1(nome), QString::fromUtf8(titulo), largura, tamanho);
    };
    const auto moeda = [](const char* nome, const char* titulo) {
        return C::moeda(QString::fromLatin1(nome), QString::fromUtf8(titulo), 2000);
    };
    d.colunas = {
        colunaDaChave(QStringLiteral("idServico"), QStringLiteral("idServico"), 500, 10, {.limite16 = true}),
        colunaDoPai(QStringLiteral("idObra"), QStringLiteral("IdObra"), 10, lblObraS),
        colunaDoBimestre(QStringLiteral("Bim Referencia"), 6),
        texto("Servico", "Serviço", 4000, 150).comEstilo(QStringLiteral("Amarelo")).obrigatoria(QStringLiteral("Digite Serviço.")),
        texto("ProcessoLicitacao", "Nº Processo Licitação", 2000, 30).comBotao(),
        texto("Empresa", "Contratada", 2000, 50).obrigatoria(QStringLiteral("Digite a Empresa Contratada.")),
        texto("CNPJ", "CNPJ/CPF", 2000, 18).soNumeros().com(documentoSemMascara).obrigatoria(QStringLiteral("Digite o CNPJ/CPF.")),
        texto("NContrato", "Nº Contrato", 2000, 20),
        moeda("ValorContrato", "Valor Contrato"),
        moeda("ExecutadoExercicio", "Valor Executado"),
        moeda("AExecutar", "Valor a Executar"),
        C::data(QStringLiteral("InicioContrato"), QStringLiteral("Início Contrato"), 2000).com(dataOuNulo),
        C::data(QStringLiteral("FimContrato"), QStringLiteral("Fim Contrato"), 2000).com(dataOuNulo),
        texto("ART", "ART", 2000, 50),
        moeda("ISS", "ISS"),
        texto("CMA", "CMA", 2000, 10).soNumeros(),
        moeda("INSS", "INSS"),
        texto("FiscalContrato", "Fiscal Contrato", 4000, 255),
    };
    return d;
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
