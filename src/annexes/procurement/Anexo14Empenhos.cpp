// The commitments grid GridAnexo (tab 0 of frmAnexo14) over tabAnexo14Movimento. A commitment's
// number is unique over the whole table and fixed once saved: payments and annulments carry a
// copy of it, and its balance is looked up by it. Commitments of earlier bimesters are listed
// grey; they lead to their payments and annulments but cannot be changed.
#include "frmAnexo14.h"

#include "registries/CodigosDespesa.h"
#include "annexes/comum/RegistroEmAbas.h"
#include "core/ColunasGrade.h"
#include "core/Conversoes.h"
#include "core/CpfCnpj.h"
#include "core/Mensagens.h"
#include "core/Somas.h"
#include "platform/db/Banco.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"
#include "platform/ui/Controles.h"
#include "platform/ui/GradeNaoVinculada.h"
#include "registries/AlvoLinha.h"
#include "registries/BuscasLocaliza.h"

#include <QHash>

using plataforma::db::Valor;
using plataforma::ui::BufferLinha;

namespace {
// Grid columns (from 1); array field = column - 1, in the order of the load query.
enum ColEmpenho {
    EmpBimestre = 1, EmpChave, EmpProcesso, EmpNumero, EmpLicitacao, EmpTipo, EmpData, EmpValor, EmpTipoDocumento,
    EmpDocumento, EmpCredor, EmpInstitucional, EmpFuncional, EmpProgramatica, EmpNatureza, EmpFonte, EmpFundef,
    EmpRoyalties
};

// The creditor's document kind as a number: "0" CNPJ, "1" CPF, "2" Identidade, "3" Matrícula.
// A cell with no kind chosen yet counts as "0".
int TipoDoCredor(const QVariant& celula) { return TextoCampo(celula).trimmed().toInt(); }
bool DocumentoComMascara(const QVariant& tipo) { return TipoDoCredor(tipo) == 0 || TipoDoCredor(tipo) == 1; }

// The digits of a masked CPF or CNPJ; a number without a mask (or of another length) as it is.
QString DocumentoSemMascara(const QString& numero)
{
    if (!numero.contains(u'.') && !numero.contains(u'/') && !numero.contains(u'-')) return numero;
    const QString digitos = FormataCpfCnpj(numero, false);
    return digitos.isEmpty() ? numero : digitos;
}

// The document as stored: without the mask for kinds "0" and "1", as typed otherwise.
QString DocumentoGuardado(const QVariant& documento, const QVariant& tipo)
{
    const QString numero = TextoSql(documento);
    return DocumentoComMascara(tipo) ? DocumentoSemMascara(numero) : numero;
}

}  // namespace

// The list is in the order of ColEmpenho. The number and the bimester never change. An empty
// tender process stays empty on update; an optional text column is a single blank when empty,
// Fundef and Royalties their "none".
DeclaracaoNivel frmAnexo14::declaracaoEmpenhos() const
{
    using C = ColunaNivel;
    const auto ouBranco = transforma::vazioComo(QStringLiteral(" "));
    DeclaracaoNivel d{.nome = QStringLiteral("GridAnexo"), .tabela = QStringLiteral("tabAnexo14Movimento")};
    d.colunas = {
        C::bimestre(QStringLiteral("Bim."), 500, [this] { return bimestre(); }).comTamanho(6),
        C::id(QStringLiteral("idEmpenho")).cinza(),
        C::texto(QStringLiteral("NumeroProcesso"), QStringLiteral("Número Processo"), 1500, 20).cinza(),
        C::texto(QStringLiteral("NumeroEmpenho"), QStringLiteral("Número Empenho"), 2000, 12).cinza().soNaInclusao(),
        C::texto(QStringLiteral("ProcessoLicitacao"), QStringLiteral("Processo Licitatório"), 2000, 20).comBotao().com(ouBranco)
            .soNaInclusao().tambemEm(QStringLiteral("ProcessoLicitacao")).soNaAtualizacao(),
        C::lista(QStringLiteral("Tipo"), QStringLiteral("Tipo Empenho"), 2000,
                 {{QStringLiteral("O"), QStringLiteral("Ordinário")},
                  {QStringLiteral("E"), QStringLiteral("Por Estimativa")},
                  {QStringLiteral("G"), QStringLiteral("Global")}}),
        C::data(QStringLiteral("DataEmpenho"), QStringLiteral("Data Empenho"), 1000).com(transforma::dataOuNulo),
        // Empty on the new-row line: a value must be typed (0 is a value).
        C::moeda(QStringLiteral("ValorEmpenhado"), QStringLiteral("Valor Empenhado"), 2000),
        C::lista(QStringLiteral("TipoDocumento"), QStringLiteral("Tipo Documento Credor"), 1500,
                 {{QStringLiteral("0"), QStringLiteral("CNPJ")},
                  {QStringLiteral("1"), QStringLiteral("CPF")},
                  {QStringLiteral("2"), QStringLiteral("Identidade")},
                  {QStringLiteral("3"), QStringLiteral("Matrícula")}}),
        // Wide enough for a masked CNPJ (18 characters); 14 characters are typed.
        C::texto(QStringLiteral("NumeroDocumento"), QStringLiteral("Número Documento Credor"), 2000, 14)
            .com([](const QVariant& documento, const CelulasLinha& linha) -> QVariant {
                return DocumentoGuardado(documento, linha(EmpTipoDocumento));
            }),
        C::texto(QStringLiteral("NomeCredor"), QStringLiteral("Nome Credor"), 3000, 50),
        C::texto(QStringLiteral("ClassInsitucional"), QStringLiteral("Classificação Institucional"), 2500, 20).com(ouBranco),
        C::texto(QStringLiteral("ClassFuncional"), QStringLiteral("Classificação Funcional"), 2500, 20).comBotao().com(ouBranco),
        C::texto(QStringLiteral("ClassProgramatica"), QStringLiteral("Classificação Programática"), 2500, 20).com(ouBranco),
        C::texto(QStringLiteral("ElementoDespesa"), QStringLiteral("Natureza Despesa"), 2000, 6).comBotao(),
        C::texto(QStringLiteral("FonteRecurso"), QStringLiteral("Fonte Recursos"), 1000, 3),
        C::lista(QStringLiteral("Fundef"), QStringLiteral("FUNDEF"), 1000,
                 {{QStringLiteral("40"), QStringLiteral("40%")},
                  {QStringLiteral("60"), QStringLiteral("60%")},
                  {QStringLiteral("0"), QStringLiteral("Nulo")}})
            .com(transforma::vazioComo(QStringLiteral("0"), true)),
        C::lista(QStringLiteral("Royalties"), QStringLiteral("Royalties/FEP"), 1000,
                 {{QStringLiteral("05"), QStringLiteral("5%")},
                  {QStringLiteral("10"), QStringLiteral("10%")},
                  {QStringLiteral("25"), QStringLiteral("25%")},
                  {QStringLiteral("FE"), QStringLiteral("FEP")},
                  {QStringLiteral("00"), QStringLiteral("Nulo")}})
            .com(transforma::vazioComo(QStringLiteral("00"), true)),
    };
    return d;
}

void frmAnexo14::FormataGrid()
{
    empenhos().defineColunas();
    DefineEstilos(GridAnexo, {"BimAnterior"});
    // The process and commitment numbers stay in view when the grid scrolls sideways (the two
    // hidden key columns before them take no room).
    GridAnexo->setColunasFixas(EmpNumero);
    empenhos().limpa();
}

void frmAnexo14::PreencheGrid()
{
    // A bimester may hold a million commitments: the grid reads the page in view, in the order
    // of their numbers, and the count comes from SQL.
    empenhos().carregaSobDemanda(
        {.colunas = empenhos().declaracao().listaSelect(),
         .tabela = empenhos().declaracao().tabela,
         .filtro = filtroBimestre(),
         .valores = {bimestre()},
         .colunaOrdem = QStringLiteral("NumeroEmpenho"),
         .colunaChave = QStringLiteral("idEmpenho"),
         .campoChave = EmpChave - 1},
        primeiraContagem_);
}

void frmAnexo14::setTamanhoPaginaEmpenhos(int linhas, int primeiraContagem)
{
    primeiraContagem_ = primeiraContagem;
    empenhos().sobDemanda(linhas);
    PreencheGrid();
}

void frmAnexo14::ligaEmpenhos()
{
    auto& nivel = empenhos();
    auto* g = GridAnexo;
    const auto banco = contexto().BancoOrgao;
    // The required columns are still checked after the refusal of another bimester's row, and
    // may add their message.
    nivel.outrosBimestres({.campo = EmpBimestre - 1,
                           .aviso = QStringLiteral("Empenho Não Pode Ser Modificado, Pertence a Outro Bimestre"),
                           .interrompe = false});

    // The rows to be listed that hold an older type code ("0", "1", "2") are rewritten with
    // the current one before they are read, in one statement. Its condition is the one of a
    // partial index, so a bimester without such rows costs little however long it is; and once
    // it has run for a list, it runs again only when some row of the database changed since
    // (a reload with nothing changed would find nothing to rewrite).
    nivel.sobDemanda();
    nivel.aoCarregar = [this, banco] {
        static QHash<QString, plataforma::db::Banco::Versao> conferidas;
        const QString sql = QStringLiteral("UPDATE tabAnexo14Movimento SET Tipo = CASE Tipo WHEN '0' THEN 'G' WHEN '1' THEN 'O' "
                                           "ELSE 'E' END WHERE Tipo IN ('0', '1', '2') AND ") +
                            filtroBimestre();
        const QString lista = sql + u'\x1f' + bimestre().paraTexto();
        const auto feita = conferidas.constFind(lista);
        if (feita != conferidas.constEnd() && feita->conexao != 0 && *feita == banco.versao()) return;
        banco.executa(sql, {bimestre()});
        conferidas.insert(lista, banco.versao());
    };
    // CPF and CNPJ are held as digits and shown in their mask; another length as it is.
    nivel.aoLer = [](int, BufferLinha& b) {
        if (!DocumentoComMascara(b.valor(EmpTipoDocumento))) return;
        const QString comMascara = FormataCpfCnpj(TextoCampo(b.valor(EmpDocumento)), true);
        if (!comMascara.isEmpty()) b.setValor(EmpDocumento, comMascara);
    };
    nivel.teclas = [g](int& tecla) {
        if (tecla == 8) return;
        switch (g->coluna()) {
        case EmpData: TeclaDataNaGrade(g, tecla); break;
        case EmpValor: TeclaValor(tecla); break;
        case EmpDocumento: TeclaNumero(tecla); break;
        default: break;
        }
    };
    // The process and commitment numbers are typed on the new-row line only; a masked document
    // is edited as its digits.
    g->BeforeCellEdit = [g](int coluna, bool&) {
        if (coluna == EmpProcesso || coluna == EmpNumero) EditavelSoNaLinhaNova(g, coluna);
        if (coluna == EmpDocumento && DocumentoComMascara(g->valor(EmpTipoDocumento)))
            g->setValor(EmpDocumento, DocumentoSemMascara(TextoCampo(g->valor(EmpDocumento))));
    };
    g->BeforeCellCommit = [this, g, banco](int coluna, const QVariant& anterior, bool& cancelar) {
        const auto recusa = [&](const QVariant& volta) {
            g->setValor(coluna, volta);
            cancelar = true;
        };
        if (g->linha() == -1 && coluna == EmpData && !CelulaVazia(g->valor(EmpData))) {
            bool ok = false;
            const int ano = AnoDaCelula(g->valor(EmpData)).trimmed().toInt(&ok);
            if (!ok || ano < 1900) {
                Mensagem(QStringLiteral("Informe uma Data Válida "));
                recusa(QString());
                g->setFocus();
            }
            return;
        }
        if (g->linha() >= 1 && coluna == EmpValor) {
            // An amount that is not a number was reported by FormataValor and counts as 0.
            const QString formatado = FormataValor(TextoCampo(g->valor(EmpValor)));
            const Moeda novo = LeValor(formatado).value_or(Moeda());
            if (novo <= Moeda()) return recusa(anterior);
            // What the commitment has used up: its payments and annulments less the annulled
            // payments, that is the stored value less the balance.
            Moeda guardado;
            try {
                auto rs = banco.consulta(QStringLiteral("SELECT ValorEmpenhado FROM tabAnexo14Movimento WHERE idEmpenho = ?"),
                                         {Valor(g->valor(EmpChave).toLongLong())});
                if (!rs.eof() && !rs.campo(0).ehNulo()) guardado = rs.campo(0).paraMoeda();
            } catch (const std::exception& ex) {
                // A check that cannot run lets nothing through.
                MensagemErro(QStringLiteral("Erro ao Tentar Obter Saldo."), ex);
                return recusa(anterior);
            }
            const Moeda usado = guardado - SaldoEmpenho(contexto(), TextoCampo(g->valor(EmpNumero)));
            if (novo < usado) {
                Mensagem(QStringLiteral("Novo Valor Insuficiente para os Valores de Anulações e Pagamentos"));
                recusa(anterior);
                g->setFocus();
            }
        }
    };
    g->CellEdited = [this, g, banco](int coluna) {
        try {
            const QString texto = TextoCampo(g->valor(coluna));
            if (g->linha() == -1 && coluna == EmpNumero) {
                // Unique over every bimester of the table.
                if (!banco.consulta(QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ?"),
                                    {TrocaApostrofo(texto)})
                         .eof()) {
                    Mensagem(QStringLiteral("Número de Empenho Existente no Ano."));
                    g->setFocus();
                    g->setValor(EmpNumero, QString());
                }
                return;
            }
            switch (coluna) {
            case EmpDocumento: {
                // A wrong number is reported, not refused: it stays as typed.
                const int tipo = TipoDoCredor(g->valor(EmpTipoDocumento));
                if (tipo == 0) {
                    if (!ValidaCNPJ(texto).isEmpty()) {
                        g->setValor(EmpDocumento, FormataCpfCnpj(texto, true));
                    } else {
                        Mensagem(QStringLiteral("Informe o CNPJ Correto."));
                        g->setFocus();
                    }
                } else if (tipo == 1) {
                    if (ValidaCPF(texto)) {
                        g->setValor(EmpDocumento, FormataCpfCnpj(texto, true));
                    } else {
                        Mensagem(QStringLiteral("Informe o CPF Correto."));
                        g->setFocus();
                    }
                }
                break;
            }
            case EmpData: g->setValor(EmpData, FormataData(texto)); break;
            case EmpValor:
                if (g->linha() == -1) FormataMoedaDaCelula(empenhos(), EmpValor);
                break;
            default: break;
            }
        } catch (const std::exception& ex) {
            MensagemErro(QStringLiteral("Erro Validando Empenho"), ex);
        }
    };
    g->CellButtonClick = [this, g](int coluna) {
        switch (coluna) {
        case EmpLicitacao: {
            AlvoGrade alvo(g);
            frmLocalizaLicitacao busca(this);
            busca.anexo = 14;
            busca.alvo = &alvo;
            busca.exec();
            break;
        }
        case EmpFuncional: {
            // Whatever the picker holds, an empty code included.
            frmAnexo02_Codigo seletor(this);
            seletor.exec();
            g->setValor(EmpFuncional, seletor.nCod);
            break;
        }
        case EmpNatureza: {
            frmAnexo1D_Codigo seletor(this);
            seletor.exec();
            if (!seletor.nCod.isEmpty()) g->setValor(EmpNatureza, seletor.nCod);
            break;
        }
        default: break;
        }
    };
    nivel.regraLinha = [g](bool& cancelar) {
        const RecusaLinha recusa{g, cancelar};
        if (CelulaVazia(g->valor(EmpProcesso))) return recusa("Informe o Número do Processo.");
        if (CelulaVazia(g->valor(EmpNumero))) return recusa("Informe o Número do Empenho.");
        if (CelulaVazia(g->valor(EmpTipo))) return recusa("Informe o Tipo.");
        if (!DataDaCelula(g->valor(EmpData))) return recusa("Informe a Data do Empenho.");
        if (CelulaVazia(g->valor(EmpValor)) || !LeValorCelula(g->valor(EmpValor))) return recusa("Informe o Valor Empenhado.");
        if (CelulaVazia(g->valor(EmpTipoDocumento))) return recusa("Informe o Tipo de Documento.");
        if (CelulaVazia(g->valor(EmpDocumento))) return recusa("Informe o Número do Documento.");
        if (CelulaVazia(g->valor(EmpCredor))) return recusa("Informe o Nome do Credor.");
        if (CelulaVazia(g->valor(EmpNatureza))) return recusa("Informe a Natureza da Despesa.");
    };
    // The row keeps the document as stored, which RowRead shows in its mask.
    nivel.aposGravar = [](BufferLinha& b) {
        b.setValor(EmpDocumento, DocumentoGuardado(b.valor(EmpDocumento), b.valor(EmpTipoDocumento)));
    };
    // Asked first; then annulments, and payments, of any bimester keep the commitment.
    nivel.exclusaoSemFilhos({.filhos = {{QStringLiteral("SELECT 1 FROM tabAnexo14Anulacoes WHERE NumeroEmpenho = ?"), EmpNumero,
                                          QStringLiteral("Existem Anulações referentes ao Empenho : "), EmpNumero, true},
                                         {QStringLiteral("SELECT 1 FROM tabAnexo14Pagamentos WHERE NumeroEmpenho = ?"), EmpNumero,
                                          QStringLiteral("Existem Pagamentos referentes ao Empenho :  "), EmpNumero, true}},
                             .textoErro = QStringLiteral("Erro ao Tentar Verificar Exclusão.")});
    g->AfterRowCommit = [g] { g->setColuna(EmpProcesso); };
}
