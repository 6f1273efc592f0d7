// The participants grid GridEmpresa (tab 1 of frmAnexo13) over tabAnexo13ItensMovimento: the
// firms and persons that took part in the tender of the tenders grid's current row. CNPJ and
// CPF are stored as digits and shown in their mask; an RG is kept as typed.
#include "frmAnexo13.h"

#include "annexes/comum/RegistroEmAbas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;
using plataforma::ui::TipoEdicao;

namespace {
enum TipoDocumento { Cnpj = 1, Cpf = 2, Rg = 3 };

// The type chosen in the cell: 1, 2 or 3; 0 when none was chosen.
int TipoDaCelula(const QVariant& celula)
{
    bool ok = false;
    const int t = TextoCampo(celula).trimmed().toInt(&ok);
    return ok && t >= Cnpj && t <= Rg ? t : 0;
}

bool ComMascara(int tipo) { return tipo == Cnpj || tipo == Cpf; }

// The number as stored: digits for CNPJ and CPF (the mask taken off a masked one), as typed
// for an RG.
QString NumeroGuardado(int tipo, const QString& numero)
{
    if (!ComMascara(tipo) || EhNumerico(numero)) return numero;
    return FormataCpfCnpj(numero, false);
}
}  // namespace

DeclaracaoNivel frmAnexo13::declaracaoParticipantes() const
{
    using C = ColunaNivel;
    DeclaracaoNivel d{.nome = QStringLiteral("GridEmpresa"), .tabela = QStringLiteral("tabAnexo13ItensMovimento")};
    // Type, number, tender, bimester and process number are never changed.
    d.colunas = {
        C::id(QStringLiteral("idParticipante")),
        C::lista(QStringLiteral("TipoDocumento"), QStringLiteral("Tipo Documento Identificador"), 2500,
                 {{Cnpj, QStringLiteral("CNPJ")}, {Cpf, QStringLiteral("CPF")}, {Rg, QStringLiteral("RG")}})
            .como(MatrizLinhas::Campo::Inteiro)
            .com([](const QVariant& tipo, const CelulasLinha&) -> QVariant { return TipoDaCelula(tipo); })
            .soNaInclusao(),
        // Wide enough for a masked CNPJ (18 characters).
        C::texto(QStringLiteral("NumeroDocumento"), QStringLiteral("Número do Documento"), 2000, 14).soNaInclusao(),
        C::texto(QStringLiteral("NomeParticipante"), QStringLiteral("Nome"), 4900, 100),
        C::texto(QStringLiteral("VenceuItens"), QStringLiteral("Item(ns) Vencido(s)"), 2500, 255),
        C::moeda(QStringLiteral("ValorTotalItensVencidos"), QStringLiteral("Valor Total"), 1400),
        C::bimestre(QStringLiteral("Bimestre"), 1500, [this] { return bimestre(); }),
    };
    const int tipo = d.coluna(QStringLiteral("TipoDocumento"));
    d.colunas[d.coluna(QStringLiteral("NumeroDocumento")) - 1].com(
        [tipo](const QVariant& numero, const CelulasLinha& linha) -> QVariant {
            return NumeroGuardado(TipoDaCelula(linha(tipo)), TextoCampo(numero));
        });
    d.fixos = {ChaveDoPai(QStringLiteral("idLicitacao"), licitacoes()),
               TextoDoPai(QStringLiteral("NumeroProcesso"), licitacoes(), QStringLiteral("NumeroProcesso"))};
    return d;
}

void frmAnexo13::FormataGridEmpresa() { participantes().defineColunas(); }

bool frmAnexo13::ExisteDocumentoParticipante(const QString& numero)
{
    plataforma::ui::Ampulheta ampulheta;
    try {
        return !contexto()
                    .BancoOrgao
                    .consulta(QStringLiteral("SELECT NumeroDocumento FROM tabAnexo13ItensMovimento "
                                             "WHERE BimReferencia = ? AND idLicitacao = ? AND NumeroDocumento = ?"),
                              {bimestre(), licitacoes().chaveAtual(), TrocaApostrofo(numero)})
                    .eof();
    } catch (const std::exception& ex) {
        MensagemErro(QStringLiteral("Erro ao verificar Chave Primárira"), ex);
        return false;
    }
}

void frmAnexo13::ligaParticipantes()
{
    auto& nivel = participantes();
    auto* g = GridEmpresa;
    const int PartTipo = nivel.coluna(QStringLiteral("TipoDocumento"));
    const int PartNumero = nivel.coluna(QStringLiteral("NumeroDocumento"));
    const int PartNome = nivel.coluna(QStringLiteral("NomeParticipante"));
    const int PartValor = nivel.coluna(QStringLiteral("ValorTotalItensVencidos"));
    nivel.outrosBimestres({.campo = nivel.coluna(QStringLiteral("BimReferencia")) - 1,
                           .aviso = QStringLiteral("Participante Não Pode Ser Modificado,Pertence a Outro Bimestre "),
                           .interrompe = false});

    // The stored digits are shown in the mask their length calls for.
    nivel.aoLer = [=](int, BufferLinha& b) {
        if (ComMascara(TipoDaCelula(b.valor(PartTipo))))
            b.setValor(PartNumero, FormataCpfCnpj(TextoCampo(b.valor(PartNumero)), true));
    };
    nivel.teclas = [=](int& tecla) {
        if (tecla == 8) return;
        BloqueiaApostrofo(tecla);
        // An RG takes any text; the other documents only digits.
        if (g->coluna() == PartNumero && TipoDaCelula(g->valor(PartTipo)) != Rg)
            TeclaNumero(tecla);
        else if (g->coluna() == PartValor)
            TeclaValor(tecla);
    };
    // Type and number are typed on the new-row line only; there a masked number is edited as
    // its digits.
    g->BeforeCellEdit = [=](int coluna, bool&) {
        if (coluna != PartTipo && coluna != PartNumero) return;
        const bool nova = g->linha() == -1;
        g->setEdicaoColuna(PartTipo, nova ? TipoEdicao::Lista : TipoEdicao::Nenhuma);
        g->setEdicaoColuna(PartNumero, nova ? TipoEdicao::Texto : TipoEdicao::Nenhuma);
        const QString numero = TextoCampo(g->valor(PartNumero));
        if (nova && ComMascara(TipoDaCelula(g->valor(PartTipo))) && !numero.trimmed().isEmpty() && !EhNumerico(numero))
            g->setValor(PartNumero, FormataCpfCnpj(numero, false));
    };
    g->CellEdited = [=, this](int coluna) {
        const auto recusa = [=](const char* texto) {
            Mensagem(QString::fromUtf8(texto));
            g->setFocus();
            g->setValor(PartNumero, QString());
        };
        if (coluna == PartTipo) {
            if (TipoDaCelula(g->valor(PartTipo)) == 0) {
                Mensagem(QStringLiteral("Selecione o Tipo do Documento"));
                g->setFocus();
            }
        } else if (coluna == PartNumero) {
            const QString numero = TextoCampo(g->valor(PartNumero));
            const int tipo = TipoDaCelula(g->valor(PartTipo));
            if (numero.trimmed().isEmpty()) return;
            if (tipo == Rg || tipo == 0) {
                if (g->linha() == -1 && ExisteDocumentoParticipante(numero)) recusa("RG já Cadastrado no Processo.");
                return;
            }
            if (!EhNumerico(numero)) return;
            if (tipo == Cnpj && ValidaCNPJ(numero).isEmpty()) return recusa("Informe o CNPJ Correto.");
            if (tipo == Cpf && !ValidaCPF(numero)) return recusa("Informe o CPF Correto.");
            if (g->linha() == -1 && ExisteDocumentoParticipante(numero)) {
                recusa(tipo == Cnpj ? "CNPJ já Cadastrado no Processo." : "CPF Já Cadastrado no Processo.");
                return;
            }
            g->setValor(PartNumero, FormataCpfCnpj(numero, true));
        } else if (coluna == PartValor) {
            FormataMoedaDaCelula(participantes(), PartValor);
        }
    };
    nivel.regraLinha = [=, this](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        const int tipo = TipoDaCelula(g->valor(PartTipo));
        const QString numero = TextoCampo(g->valor(PartNumero));
        if (licitacoes().chaveAtual() == 0)
            return recusa("Selecione uma Licitação ou salve os dados da Licitação que estava sendo digitada.", false);
        // A type never chosen is refused here rather than left to fail at the insert.
        if (tipo == 0) return recusa("Informe o Tipo do Documento da Contratada.");
        if (numero.trimmed().isEmpty()) return recusa("Informe o Número do Documento da Contratada.");
        if (tipo == Cnpj && ValidaCNPJ(FormataCpfCnpj(numero, false)).isEmpty()) return recusa("CNPJ Inválido");
        if (tipo == Cpf && !ValidaCPF(FormataCpfCnpj(numero, false))) return recusa("CPF Inválido");
        if (CelulaVazia(g->valor(PartNome))) return recusa("Informe o Nome da Contratada.");
        if (CelulaVazia(g->valor(PartValor))) return recusa("Informe o Valor.");
    };
    // The row keeps the number as stored (its digits), which RowRead shows in its mask.
    nivel.aposGravar = [=](BufferLinha& b) {
        b.setValor(PartNumero, NumeroGuardado(TipoDaCelula(b.valor(PartTipo)), TextoCampo(b.valor(PartNumero))));
    };
    // Contracts of any bimester keep the participant.
    nivel.exclusaoSemFilhos({.ordem = GradeTabela::RegraExclusao::Ordem::ChecaAntes,
                             .filhos = {{.consulta = QStringLiteral("SELECT idParticipante FROM tabAnexo13Contratos WHERE idParticipante = ?"),
                                         .aviso = QStringLiteral("Não é Possível Excluir Participante,Existe(m) Contrato(s) Relacionado(s)")}},
                             .textoErro = QStringLiteral("Erro Deletando Participante"),
                             .pergunta = QStringLiteral("Confirma exclusão da Linha ?"),
                             .titulo = QStringLiteral("Excluir")});
}
