#include "frmImpAnexo14.h"

#include "ArquivoImportacao.h"
#include "ConsultasDaExecucao.h"
#include "ConversaoCampos.h"
#include "CopiaBanco.h"
#include "ValoresDaLinha.h"
#include "core/CpfCnpj.h"
#include "core/EstadoTrabalho.h"
#include "core/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/servicos/Servicos.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace importacao;
using plataforma::db::Banco;
using plataforma::db::Valor;

namespace {

int copiaAnexo14(const Banco& banco, const QString& alias);

QString ouPadrao(const QString& t, const char* padrao) { return t.isEmpty() ? QString::fromLatin1(padrao) : t; }

// The commitment's type letter from its code.
QString tipoEmpenho(const QString& codigo)
{
    if (codigo == u"G" || codigo == u"0") return QStringLiteral("G");
    if (codigo == u"O" || codigo == u"1") return QStringLiteral("O");
    if (codigo == u"E" || codigo == u"2") return QStringLiteral("E");
    return {};
}

}  // namespace

frmImpAnexo14::frmImpAnexo14(QWidget* pai)
    : JanelaDedicada({.nome = "frmImpAnexo14",
                      .layout = "importa14",
                      .anexo = 14,
                      .copia = {.recusaAntiga = QStringLiteral("A opção para importação dos dados do Tuvo 2010 não está habilitada."),
                                .copiaPropria = copiaAnexo14}},
                     pai)
{
    Label10 = new QLabel(QStringLiteral("Recomendações:"), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label1 = new QLabel(QStringLiteral("1) O campo autenticador da nota fiscal pode ser obtido automaticamente no site da "
                                       "Secretaria da Fazenda. Clique aqui para saber mais."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);
    Label8 = new QLabel(QStringLiteral("2) Preencher o Anexo 26 primeiramente, pois o campo Conta Corrente deve constar no "
                                       "arquivo de importação do anexo 14."),
                        this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setWordWrap(true);
    if (auto* l = qobject_cast<QBoxLayout*>(QDialog::layout()))
        for (QLabel* x : {Label10, Label1, Label8}) l->insertWidget(l->count() - 1, x);
    // The frame sized the window before the recommendations came in: it grows to hold their
    // wrapped lines whole instead of squeezing them and the file's first line.
    resize(width(), qMax(heightForWidth(width()), sizeHint().height()));
}

bool frmImpAnexo14::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Label1 && evento->type() == QEvent::MouseButtonRelease) {
        // The configuration window, on its invoice-integration tab. Showing it puts it on its
        // first tab, so the tab is chosen once it is up, from its own event loop.
        AbreModal(QStringLiteral("frmConfSistema"), this, QStringLiteral("Configuração do Sistema"), [](QWidget* w) {
            QTimer::singleShot(0, w, [w] {
                if (auto* abas = w->findChild<QTabWidget*>(QStringLiteral("TabConf"))) abas->setCurrentIndex(4);
            });
        });
        return true;
    }
    return JanelaDedicada::eventFilter(objeto, evento);
}

void frmImpAnexo14::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    // A reinforcement file asks nothing: it goes to its first reinforcement.
    reforco_ = importacao::Apara(importacao::CampoDaLinha(cabecalho, 2, 11)) == u"REFORÇO";
    const auto& banco = estado().BancoOrgao;
    const struct {
        importacao::ChavesDaExecucao* chaves;
        const char* tabela;
    } registros[] = {{&categorias_, "tabDespesaCategoriaEconomica"},
                     {&grupos_, "tabDespesaGrupoDespesa"},
                     {&modalidades_, "tabDespesaModalidadeAplicacao"},
                     {&elementos_, "tabDespesaElementoDespesa"}};
    for (const auto& r : registros) {
        r.chaves->limpa();
        r.chaves->carrega(banco, QStringLiteral("SELECT Codigo FROM %1").arg(QLatin1String(r.tabela)));
    }
    if (!reforco_) JanelaDedicada::inicia(e, cabecalho);
}

bool frmImpAnexo14::passaPor(const QByteArray& linha) { return reforco_ && !linha.startsWith('5'); }

QString frmImpAnexo14::ChecaObCheque(const QString& chave)
{
    const auto it = vistos_.find(chave);
    if (it == vistos_.end()) {
        vistos_.insert(chave, 0);
        return {};
    }
    return QString::number(++*it);
}

int frmImpAnexo14::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    importacao::FalhasDaLinha falha(e);
    const QString& bim = estado().BimReferencia;
    const QString empenho = Campo(r, "NumeroEmpenho");
    const auto semEmpenho = [&] {
        return !Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1"), {empenho});
    };
    if (r.tipo() == u"1") {
        tipoDocumento_ = Campo(r, "TipoDocumento");
        const QString documento = Campo(r, "NumeroDocumento");
        const QString natureza = Campo(r, "ElementoDespesa");
        if (empenho.isEmpty()) falha(400);
        if (r.branco("NumeroProcesso")) falha(401);
        if (!EhData(r, "DataEmpenho")) falha(402);
        if (r.branco("NomeCredor")) falha(403);
        if (Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND BimReferencia <> ? LIMIT 1"),
                   {empenho, bim}))
            falha(405);
        if (!categorias_.contem(natureza.mid(0, 1))) falha(406);
        if (!grupos_.contem(natureza.mid(1, 1))) falha(407);
        if (!modalidades_.contem(natureza.mid(2, 2))) falha(408);
        if (!elementos_.contem(natureza.mid(4, 2))) falha(409);
        if (tipoDocumento_ == u"0" && ValidaCNPJ(documento).isEmpty()) falha(410);
        if (tipoDocumento_ == u"1") {
            if (documento.size() == 14) {
                // A CPF type with a CNPJ's 14 digits is stored as a CNPJ creditor, valid or not.
                if (ValidaCNPJ(documento).isEmpty()) falha(410);
                tipoDocumento_ = QStringLiteral("0");
            } else if (!ValidaCPF(documento)) {
                falha(411);
            }
        }
    } else if (r.tipo() == u"2") {
        if (r.branco("NumeroOBCheque")) falha(430);
        if (empenho.isEmpty()) falha(431);
        if (semEmpenho()) falha(436);
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo26Extratos WHERE Conta_Corrente = ? AND BimReferencia = ? LIMIT 1"),
                    {Campo(r, "ContaCorrente"), bim}))
            falha(437);
        pagamento_ = {Campo(r, "NumeroNotaFiscal"), Campo(r, "SerieNotaFiscal"), Campo(r, "ModeloNota"),
                      Campo(r, "DataEmissaoNFiscal"), Campo(r, "ValorPago"), Campo(r, "DocCredor")};
    } else if (r.tipo() == u"3") {
        if (r.branco("NotaAnulacao")) falha(460);
        if (semEmpenho()) falha(466);
    } else if (r.tipo() == u"4") {
        if (r.branco("NotaAnulacao")) falha(460);
        if (empenho.isEmpty()) falha(471);
        if (!Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = ? LIMIT 1"), {Campo(r, "NumeroOBCheque")}))
            falha(470);
    } else if (r.tipo() == u"5") {
        if (semEmpenho()) falha(495);
        // As written: any row of the commitment at or below the new amount refuses it.
        if (Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND ValorEmpenhado <= ? LIMIT 1"),
                   {empenho, ValorOuZero(r, "ValorEmpenhado")}))
            falha(496);
    }
    return falha.ultima();
}

void frmImpAnexo14::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    const Valor bim = estado().BimReferencia;
    const QString empenho = Campo(r, "NumeroEmpenho");
    const auto idEmpenho = [&] {
        return PrimeiroId(e, QStringLiteral("SELECT idEmpenho FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1"), {empenho});
    };
    if (r.tipo() == u"1") {
        const QList<Valor> comuns{tipoEmpenho(Campo(r, "Tipo")),
                                  Campo(r, "ProcessoLicitacao"),
                                  Campo(r, "ElementoDespesa"),
                                  Campo(r, "FonteRecurso"),
                                  tipoDocumento_,
                                  Campo(r, "NumeroDocumento"),
                                  Campo(r, "NomeCredor"),
                                  DataOuNulo(r, "DataEmpenho"),
                                  ValorOuZero(r, "ValorEmpenhado"),
                                  ouPadrao(Campo(r, "Fundef"), "0"),
                                  ouPadrao(Campo(r, "Royalties"), "00"),
                                  ouPadrao(Campo(r, "ClassInsitucional"), " "),
                                  ouPadrao(Campo(r, "ClassFuncional"), " ")};
        const QString colunas = QStringLiteral("Tipo, ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, "
                                               "NumeroDocumento, NomeCredor, DataEmpenho, ValorEmpenhado, Fundef, Royalties, "
                                               "ClassInsitucional, ClassFuncional, ClassProgramatica");
        if (Existe(e, QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND BimReferencia = ? LIMIT 1"),
                   {empenho, bim})) {
            // An update gives an empty programmatic classification two blanks, as it always did.
            QStringList sets;
            for (const QString& c : colunas.split(QStringLiteral(", "))) sets << c + QStringLiteral(" = ?");
            Executa(e, QStringLiteral("UPDATE tabAnexo14Movimento SET %1 WHERE NumeroEmpenho = ? AND BimReferencia = ?")
                              .arg(sets.join(QStringLiteral(", "))),
                          comuns + QList<Valor>{ouPadrao(Campo(r, "ClassProgramatica"), "  "), empenho, bim});
            return;
        }
        Executa(e, QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, %1) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(colunas),
                      QList<Valor>{ProximaChave(e, "tabAnexo14Movimento", "idEmpenho"), bim, empenho, Campo(r, "NumeroProcesso")} +
                          comuns + QList<Valor>{ouPadrao(Campo(r, "ClassProgramatica"), " ")});
    } else if (r.tipo() == u"2") {
        const QString ordem = Campo(r, "NumeroOBCheque");
        const QString sufixo = ChecaObCheque(empenho + ordem);
        const Valor conta = PrimeiroId(e, QStringLiteral("SELECT idConta FROM tabAnexo26Extratos WHERE Conta_Corrente = ? AND BimReferencia = ?"),
                                     {Campo(r, "ContaCorrente"), bim});
        Executa(e, QStringLiteral("INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, "
                                     "DataPagamento, SerieNotaFiscal, NumeroNotaFiscal, DataEmissaoNFiscal, CodValidacaoNotaFiscal, "
                                     "ValorPago, idContaCorrente, NumeroEmpenho, DocCredor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {ProximaChave(e, "tabAnexo14Pagamentos", "idPagamento"), idEmpenho(), bim, ordem + sufixo,
                       DataOuNulo(r, "DataPagamento"), Campo(r, "SerieNotaFiscal"), Campo(r, "NumeroNotaFiscal"),
                       DataOuNulo(r, "DataEmissaoNFiscal"), Campo(r, "CodValidacaoNotaFiscal"),
                       ValorOuZero(r, "ValorPago"), conta, empenho, ouPadrao(Campo(r, "DocCredor"), " ")});
    } else if (r.tipo() == u"3") {
        const QString nota = Campo(r, "NotaAnulacao");
        const QList<Valor> valores{nota, ValorOuZero(r, "ValorAnulado"), empenho, Campo(r, "MotivoAnulacao"),
                                   DataOuNulo(r, "DataAnulacao")};
        if (Executa(e, QStringLiteral("UPDATE tabAnexo14Anulacoes SET NotaAnulacao = ?, ValorAnulado = ?, NumeroEmpenho = ?, "
                                         "MotivoAnulacao = ?, DataAnulacao = ? WHERE NumeroEmpenho = ? AND NotaAnulacao = ? "
                                         "AND BimReferencia = ?"),
                          valores + QList<Valor>{empenho, nota, bim}) > 0)
            return;
        Executa(e, QStringLiteral("INSERT INTO tabAnexo14Anulacoes (NotaAnulacao, ValorAnulado, NumeroEmpenho, MotivoAnulacao, "
                                     "DataAnulacao, idAnulacao, BimReferencia, idEmpenho) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      valores + QList<Valor>{ProximaChave(e, "tabAnexo14Anulacoes", "idAnulacao"), bim, idEmpenho()});
    } else if (r.tipo() == u"4") {
        const QString ordem = Campo(r, "NumeroOBCheque");
        const Valor pagamento = PrimeiroId(e, QStringLiteral("SELECT idPagamento FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = ? "
                                                        "AND NumeroEmpenho = ?"),
                                         {ordem, empenho});
        // A payment order that only another commitment holds is no payment of this one.
        if (pagamento.ehNulo()) throw std::runtime_error("pagamento não encontrado para a anulação");
        Executa(e, QStringLiteral("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, "
                                     "NotaAnulacao, ValorAnulacao, DataAnulacao, NumeroOBCheque) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      {ProximaChave(e, "tabAnexo14AnulacaoPagamento", "idAnulacaoPagamento"), pagamento, bim,
                       Campo(r, "NotaAnulacao"), ValorOuZero(r, "ValorAnulacao"),
                       DataOuNulo(r, "DataAnulacao"), ordem});
    } else if (r.tipo() == u"5") {
        // The new amount replaces the committed value of the commitment, in every bimester.
        Executa(e, QStringLiteral("UPDATE tabAnexo14Movimento SET ValorEmpenhado = ? WHERE NumeroEmpenho = ?"),
                      {ValorOuZero(r, "ValorEmpenhado"), empenho});
    }
}

importacao::Importador::CaixaDeFalha frmImpAnexo14::caixaDeFalha() const
{
    return {QStringLiteral("Erro Importando Dados do Anexo 14"), QStringLiteral("Mensagem do Sistema")};
}

bool frmImpAnexo14::LeIntegracao()
{
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT IntegradoSet, CGC FROM tabChave LIMIT 1"));
    if (rs.eof()) return true;
    cnpj_ = rs.campo(1).paraTexto();
    return rs.campo(0).ehNulo() || rs.campo(0).paraBool();
}

void frmImpAnexo14::ChecaWebService()
{
    chaveAutenticadora_.clear();
    situacaoChave_.clear();
    const QString endereco = estado().EnderecoNotaFiscal.trimmed();
    if (endereco.isEmpty()) return;
    const QUrl url(endereco);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) return;
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeStartDocument();
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(QStringLiteral("LerChaveAutenticadora"));
    const QString argumentos[] = {pagamento_.numero, pagamento_.serie,     pagamento_.modelo,     pagamento_.emissao,
                                  pagamento_.valor,  pagamento_.documento, QStringLiteral("NO"), QString()};
    int n = 1;
    for (const QString& a : argumentos) w.writeTextElement(QStringLiteral("arg%1").arg(n++), a);
    w.writeEndDocument();
    const auto resposta = plataforma::servicos().http().post(
        url, xml, {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"LerChaveAutenticadora\""}}, 15000);
    // The key comes back in the last argument; an answer without it leaves none.
    QXmlStreamReader leitor(resposta.corpo);
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == u"arg8") chaveAutenticadora_ = leitor.readElementText();
}

namespace {

// Every bimester's rows with their keys; a child whose key names, in this body, a parent of
// another number (another commitment, another payment order) is left out and counted.
int copiaAnexo14(const Banco& banco, const QString& alias)
{
    const QString empenhoDaqui = QStringLiteral("EXISTS (SELECT 1 FROM main.tabAnexo14Movimento m WHERE m.idEmpenho = o.idEmpenho "
                                                "AND m.NumeroEmpenho = o.NumeroEmpenho)");
    using importacao::AcrescentaLinhas;
    // In this order: each child is weighed against the parents copied before it.
    int deixadas = AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14Movimento"));
    deixadas += AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14Pagamentos"), {}, empenhoDaqui);
    deixadas += AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14Anulacoes"), {}, empenhoDaqui);
    deixadas += AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14AnulacaoPagamento"), {},
                                 QStringLiteral("EXISTS (SELECT 1 FROM main.tabAnexo14Pagamentos p WHERE p.idPagamento = "
                                                "o.idPagamento AND p.NumeroOBCheque = o.NumeroOBCheque)"));
    return deixadas;
}

}  // namespace
