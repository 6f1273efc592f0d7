/*
 * Brings in commitments (1), payments (2), annulments of commitments (3) and of payments (4), and
 * reinforcements (5). Critica examines a line and leaves in members what grava needs: the document
 * type, which it may have changed, and the keys of commitment and account. grava must therefore
 * follow Critica on the same line; only the keys can be found again. The header decides in inicia
 * whether the file holds reinforcements, and passaPor then passes over the other lines. Apart from
 * the lines, the code can ask a web service for an invoice key and copy the tables from another
 * database, keys unchanged.
 */
#include "frmImpAnexo14.h"

#include "ArquivoImportacao.h"
#include "platform/base/Cp1252.h"
#include "platform/db/InstrucaoPreparada.h"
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

// Declared ahead for the constructor, which passes it on as the window's own copy.
int copiaAnexo14(const Banco& banco, const QString& alias);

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
    // A QLabel has no plain click signal, so the window watches its events and eventFilter picks
    // out the mouse release.
    Label1->installEventFilter(this);
    Label8 = new QLabel(QStringLiteral("2) Preencher o Anexo 26 primeiramente, pois o campo Conta Corrente deve constar no "
                                       "arquivo de importação do anexo 14."),
                        this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setWordWrap(true);
    // The three labels go in just before the last item of the layout, in this order. Each
    // insertion raises count() by one: with five items they land at 4, 5 and 6, and the old last
    // item stays last. In a layout of another class they would exist without being placed.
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
            // w is also the context object of the timer: if the window is destroyed before it
            // fires, the lambda is not called.
            QTimer::singleShot(0, w, [w] {
                // Index 4 is the fifth tab. Without a tab widget of that name the window stays on
                // the tab it opened with.
                if (auto* abas = w->findChild<QTabWidget*>(QStringLiteral("TabConf"))) abas->setCurrentIndex(4);
            });
        });
        // The release ends here; other events go on to the base, so that its own filtering keeps
        // working.
        return true;
    }
    return JanelaDedicada::eventFilter(objeto, evento);
}

// reforco_ is set first, because both the call to the base at the end and passaPor depend on it.
// The catalogues are loaded for either kind of file.
void frmImpAnexo14::inicia(ExecucaoImportacao& e, const QByteArray& cabecalho)
{
    // A reinforcement file asks nothing: it goes to its first reinforcement.
    reforco_ = importacao::Apara(importacao::CampoDaLinha(cabecalho, 2, 11)) == u"REFORÇO";
    const auto& banco = estado().BancoOrgao;
    // Pairs each set with the table that fills it; Critica looks up one piece of the expense
    // nature in each.
    const struct {
        importacao::ChavesDaExecucao* chaves;
        const char* tabela;
    } registros[] = {{&categorias_, "tabDespesaCategoriaEconomica"},
                     {&grupos_, "tabDespesaGrupoDespesa"},
                     {&modalidades_, "tabDespesaModalidadeAplicacao"},
                     {&elementos_, "tabDespesaElementoDespesa"}};
    for (const auto& r : registros) {
        // Emptied before loading, because the sets are members and outlive the run.
        r.chaves->limpa();
        r.chaves->carrega(banco, QStringLiteral("SELECT Codigo FROM %1").arg(QLatin1String(r.tabela)));
    }
    if (!reforco_) JanelaDedicada::inicia(e, cabecalho);
}

// True, in a reinforcement file, for a line that does not begin with 5, an empty one included; in
// another kind of file the answer is false for every line.
bool frmImpAnexo14::passaPor(const QByteArray& linha) { return reforco_ && !linha.startsWith('5'); }

// Numbers the repeats of one payment order within a commitment. The first call for a key stores 0
// and returns an empty text, the second returns "1", the third "2"; grava appends the result, so
// order 345 is stored as 345, 3451 and 3452. Each call counts, so it may be made only once for
// each payment written.
QString frmImpAnexo14::ChecaObCheque(const QString& chave)
{
    const auto it = vistos_.find(chave);
    if (it == vistos_.end()) {
        vistos_.insert(chave, 0);
        return {};
    }
    return QString::number(++*it);
}

namespace {

// The import's statements, by kind, and the tables it numbers.
enum InstrucaoDoEmpenho {
    // The numbers of the kept statements. SqlIdEmpenho and SqlConta are asked for by both Critica
    // and grava, so their SQL has to stay the same in both places.
    SqlEmpenhoDeOutroBimestre, SqlEmpenhoNoBimestre, SqlIdEmpenho, SqlConta, SqlOrdem, SqlReforcoAbaixo, SqlNovoEmpenho,
    SqlAtualizaEmpenho, SqlNovoPagamento, SqlAtualizaAnulacao, SqlNovaAnulacao, SqlPagamentoDaOrdem, SqlNovaAnulacaoPagamento,
    SqlReforco
};
// One value for each table whose new rows take a key from apoio_.
enum TabelaDoEmpenho { Movimento, Pagamentos, Anulacoes, AnulacoesPagamento };

// The columns of a commitment that a line writes into a new row and an existing one alike.
const char* const ColunasDoEmpenho = "Tipo, ProcessoLicitacao, ElementoDespesa, FonteRecurso, TipoDocumento, NumeroDocumento, "
                                     "NomeCredor, DataEmpenho, ValorEmpenhado, Fundef, Royalties, ClassInsitucional, "
                                     "ClassFuncional, ClassProgramatica";

// Only a text of length zero takes the default; blanks count as content. The view of a default
// points to a string literal, which outlives the binding.
QByteArrayView ouPadraoUtf8(QByteArrayView t, const char* padrao) { return t.isEmpty() ? QByteArrayView(padrao) : t; }

// The commitment's type letter from its code.
QByteArrayView tipoEmpenhoUtf8(QByteArrayView codigo)
{
    // The letter and its digit are accepted alike, the letter in upper case only. Another code
    // gives an empty Tipo, not a failure.
    if (codigo == "G" || codigo == "0") return "G";
    if (codigo == "O" || codigo == "1") return "O";
    if (codigo == "E" || codigo == "2") return "E";
    return "";
}

}  // namespace

// Runs the checks of the line's record type without stopping at the first failure. On the way it
// fills tipoDocumento_ for type 1, and achados_ and pagamento_ for type 2; these are read after it
// returns.
int frmImpAnexo14::Critica(ExecucaoImportacao& e, const RegistroLido& r)
{
    importacao::FalhasDaLinha falha(e);
    // The keys found for the line before must not serve this one.
    achados_ = {};
    const QByteArrayView bim = apoio_.bimestre(e);
    // The position is looked up once and used for both forms of the number: text for the test of
    // emptiness, UTF-8 for the queries.
    const int numero = r.indice("NumeroEmpenho");
    const QString& empenho = r.texto(numero);
    const QByteArrayView empenhoUtf8 = apoio_.utf8(r, numero);
    // The kept statement of `qual`, the line's values bound in order.
    const auto consulta = [&](int qual, const QString& sql, std::initializer_list<QByteArrayView> valores) {
        auto& st = apoio_.instrucao(e, qual, sql);
        int n = 0;
        for (const QByteArrayView v : valores) st.vinculaUtf8(++n, v);
        return st.primeiroInteiro();
    };
    // The commitment's key, in any bimester.
    const auto idEmpenho = [&] {
        // There is no filter on the bimester, so payments, annulments and reinforcements may refer
        // to a commitment of another one.
        return consulta(SqlIdEmpenho, QStringLiteral("SELECT idEmpenho FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1"),
                        {empenhoUtf8});
    };
    if (r.tipo() == u"1") {
        // A member and not just the field, because the type may be changed below; grava stores
        // this value and does not read the field again.
        tipoDocumento_ = Campo(r, "TipoDocumento");
        const QString& documento = r.texto("NumeroDocumento");
        const QByteArrayView natureza = r.bytes("ElementoDespesa");
        // A piece of the nature's code, as QString::mid cuts its text.
        const auto parte = [&](qsizetype de, qsizetype tamanho) {
            // For 339030 the pieces are 3, 3, 90 and 30. A start beyond the end gives an empty
            // piece, so a short code does not read past the field. natureza_ serves as the buffer
            // of the conversion, so a piece has to be used before the next is cut.
            if (de >= natureza.size()) return QByteArrayView();
            return plataforma::emUtf8(natureza.sliced(de, qMin(tamanho, natureza.size() - de)), natureza_);
        };
        if (empenho.isEmpty()) falha(400);
        if (r.branco("NumeroProcesso")) falha(401);
        if (!EhData(r, "DataEmpenho")) falha(402);
        if (r.branco("NomeCredor")) falha(403);
        // Only a row of another bimester refuses the line; one in the open bimester is let
        // through, and grava updates it.
        if (consulta(SqlEmpenhoDeOutroBimestre,
                     QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND BimReferencia <> ? LIMIT 1"),
                     {empenhoUtf8, bim}))
            falha(405);
        if (!categorias_.contemUtf8(parte(0, 1))) falha(406);
        if (!grupos_.contemUtf8(parte(1, 1))) falha(407);
        if (!modalidades_.contemUtf8(parte(2, 2))) falha(408);
        if (!elementos_.contemUtf8(parte(4, 2))) falha(409);
        // Type 0 calls for a valid CNPJ, for which ValidaCNPJ must give back a text that is not
        // empty. Type 1 is treated below, and the number of another type is not examined.
        if (tipoDocumento_ == u"0" && ValidaCNPJ(documento).isEmpty()) falha(410);
        if (tipoDocumento_ == u"1") {
            // The length decides which check applies: 14 characters are judged as a CNPJ, another
            // length as a CPF.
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
        // Both keys are kept for the write of the line.
        const auto idDoEmpenho = idEmpenho();
        if (!idDoEmpenho) falha(436);
        // The account must be among the Anexo 26 extracts of the open bimester, which is why the
        // window advises filling in that annex first.
        const auto conta = consulta(SqlConta,
                                    QStringLiteral("SELECT idConta FROM tabAnexo26Extratos WHERE Conta_Corrente = ? AND BimReferencia = ? LIMIT 1"),
                                    {apoio_.utf8(r, r.indice("ContaCorrente")), bim});
        if (!conta) falha(437);
        // Either key may be empty when the line has failed; grava treats an empty one as still to
        // be found.
        achados_.guarda(e, Achados{idDoEmpenho, conta});
        // The invoice data are kept for ChecaWebService, which is given no line to read them from.
        pagamento_ = {Campo(r, "NumeroNotaFiscal"), Campo(r, "SerieNotaFiscal"), Campo(r, "ModeloNota"),
                      Campo(r, "DataEmissaoNFiscal"), Campo(r, "ValorPago"), Campo(r, "DocCredor")};
    } else if (r.tipo() == u"3") {
        if (r.branco("NotaAnulacao")) falha(460);
        if (!idEmpenho()) falha(466);
    } else if (r.tipo() == u"4") {
        if (r.branco("NotaAnulacao")) falha(460);
        if (empenho.isEmpty()) falha(471);
        // An order under whichever commitment is enough here; grava narrows the search to the
        // line's own commitment and throws if it finds none.
        if (!consulta(SqlOrdem, QStringLiteral("SELECT 1 FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = ? LIMIT 1"),
                      {apoio_.utf8(r, r.indice("NumeroOBCheque"))}))
            falha(470);
    } else if (r.tipo() == u"5") {
        // An unknown commitment raises 495 only: the query below finds no row for it and so cannot
        // add 496.
        if (!idEmpenho()) falha(495);
        // As written: any row of the commitment at or below the new amount refuses it.
        auto& st = apoio_.instrucao(
            e, SqlReforcoAbaixo,
            QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND ValorEmpenhado <= ? LIMIT 1"));
        st.vinculaUtf8(1, empenhoUtf8);
        // With 1000.00 stored, a new amount of 1000.00 or less is refused and 1200.00 passes. It
        // is bound apart because the consulta lambda takes texts only.
        st.vincula(2, ValorOuZero(r, "ValorEmpenhado"));
        if (st.primeiroInteiro()) falha(496);
    }
    return falha.ultima();
}

// Type 1 updates or inserts, 2 and 4 only insert, 3 tries the update and falls back to the insert,
// and 5 only updates. In each branch the order of the binding calls has to be that of the ? marks.
void frmImpAnexo14::grava(ExecucaoImportacao& e, const RegistroLido& r)
{
    using plataforma::db::InstrucaoPreparada;
    const QByteArrayView bim = apoio_.bimestre(e);
    const int numero = r.indice("NumeroEmpenho");
    const QByteArrayView empenho = apoio_.utf8(r, numero);
    const auto utf8 = [&](const char* campo) { return apoio_.utf8(r, r.indice(campo)); };
    // What the checks of this line found (taken before they are forgotten: they are this line's
    // alone), or, for a write not right after them, found again now.
    const Achados achados = achados_.toma(e).value_or(Achados{});
    // Gives a null value, not an exception, when no commitment is found. Only payment lines leave
    // a key in achados, so for an annulment the query runs here.
    const auto idEmpenho = [&]() -> Valor {
        if (achados.empenho) return *achados.empenho;
        auto& st = apoio_.instrucao(e, SqlIdEmpenho,
                                    QStringLiteral("SELECT idEmpenho FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? LIMIT 1"));
        st.vinculaUtf8(1, empenho);
        const auto id = st.primeiroInteiro();
        return id ? Valor(*id) : Valor();
    };
    if (r.tipo() == u"1") {
        // The date and the amount first: one that fails fails the line before anything is bound.
        const Valor data = DataOuNulo(r, "DataEmpenho");
        const Moeda valor = ValorOuZero(r, "ValorEmpenhado");
        // Binds the fourteen columns of ColunasDoEmpenho in their order. A column added to that
        // list needs its binding here at the same place and one more ? in the INSERT. The default
        // of ClassProgramatica is a parameter because the two statements differ in it.
        const auto comuns = [&](InstrucaoPreparada& st, int& n, const char* programaticaPadrao) {
            st.vinculaUtf8(++n, tipoEmpenhoUtf8(r.bytes("Tipo")));
            st.vinculaUtf8(++n, utf8("ProcessoLicitacao"));
            st.vinculaUtf8(++n, utf8("ElementoDespesa"));
            st.vinculaUtf8(++n, utf8("FonteRecurso"));
            // The type as Critica left it: a creditor given as type 1 with 14 digits is stored as
            // type 0.
            st.vincula(++n, tipoDocumento_);
            st.vinculaUtf8(++n, utf8("NumeroDocumento"));
            st.vinculaUtf8(++n, utf8("NomeCredor"));
            st.vincula(++n, data);
            st.vincula(++n, valor);
            // From here on an empty field is stored as the fixed text given beside it, not as an
            // empty one.
            st.vinculaUtf8(++n, ouPadraoUtf8(utf8("Fundef"), "0"));
            st.vinculaUtf8(++n, ouPadraoUtf8(utf8("Royalties"), "00"));
            st.vinculaUtf8(++n, ouPadraoUtf8(utf8("ClassInsitucional"), " "));
            st.vinculaUtf8(++n, ouPadraoUtf8(utf8("ClassFuncional"), " "));
            st.vinculaUtf8(++n, ouPadraoUtf8(utf8("ClassProgramatica"), programaticaPadrao));
        };
        auto& existe = apoio_.instrucao(
            e, SqlEmpenhoNoBimestre,
            QStringLiteral("SELECT 1 FROM tabAnexo14Movimento WHERE NumeroEmpenho = ? AND BimReferencia = ? LIMIT 1"));
        existe.vinculaUtf8(1, empenho);
        existe.vinculaUtf8(2, bim);
        // The bimester takes part in this test and in the WHERE of the update, so the commitment's
        // rows in other bimesters stay as they are.
        if (existe.primeiroInteiro()) {
            // Built once, from the same list as the INSERT: "Tipo, ProcessoLicitacao" becomes
            // "Tipo = ?, ProcessoLicitacao = ?". Both statements thus keep the order in which
            // comuns binds.
            static const QString atualiza = [] {
                QStringList sets;
                for (const QString& c : QString::fromLatin1(ColunasDoEmpenho).split(QStringLiteral(", "))) sets << c + QStringLiteral(" = ?");
                return QStringLiteral("UPDATE tabAnexo14Movimento SET %1 WHERE NumeroEmpenho = ? AND BimReferencia = ?")
                    .arg(sets.join(QStringLiteral(", ")));
            }();
            auto& st = apoio_.instrucao(e, SqlAtualizaEmpenho, atualiza);
            int n = 0;
            // An update gives an empty programmatic classification two blanks, as it always did.
            comuns(st, n, "  ");
            // Values 15 and 16, after the fourteen of comuns. NumeroProcesso is not among them: an
            // existing commitment keeps the one it has.
            st.vinculaUtf8(++n, empenho);
            st.vinculaUtf8(++n, bim);
            st.executa();
            return;
        }
        // Eighteen placeholders: the four columns named here and the fourteen of the list.
        static const QString insere =
            QStringLiteral("INSERT INTO tabAnexo14Movimento (idEmpenho, BimReferencia, NumeroEmpenho, NumeroProcesso, %1) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(ColunasDoEmpenho));
        // The first value, the new idEmpenho, is left to incluiNumerada; the lambda goes on with
        // the second, the bimester.
        apoio_.incluiNumerada(e, SqlNovoEmpenho, insere, Movimento, "tabAnexo14Movimento", "idEmpenho",
                              [&](InstrucaoPreparada& st, int& n) {
                                  st.vinculaUtf8(++n, bim);
                                  st.vinculaUtf8(++n, empenho);
                                  st.vinculaUtf8(++n, utf8("NumeroProcesso"));
                                  comuns(st, n, " ");
                              });
    } else if (r.tipo() == u"2") {
        const int campoOrdem = r.indice("NumeroOBCheque");
        // Called once per payment line, since the call itself counts the order; the key joins the
        // commitment's number and the order's.
        const QString sufixo = ChecaObCheque(r.texto(numero) + r.texto(campoOrdem));
        // Kept in a local because the insert below binds a view of these bytes, which must stay
        // alive until the statement has run.
        const QByteArray numerada = sufixo.isEmpty() ? QByteArray() : (r.texto(campoOrdem) + sufixo).toUtf8();
        Valor conta;
        // The account found by the checks saves the query. Otherwise it is sought again, and stays
        // null when the open bimester does not hold it.
        if (achados.conta) {
            conta = *achados.conta;
        } else {
            auto& c = apoio_.instrucao(
                e, SqlConta, QStringLiteral("SELECT idConta FROM tabAnexo26Extratos WHERE Conta_Corrente = ? AND BimReferencia = ? LIMIT 1"));
            c.vinculaUtf8(1, utf8("ContaCorrente"));
            c.vinculaUtf8(2, bim);
            if (const auto id = c.primeiroInteiro()) conta = *id;
        }
        // Key, dates and amount are settled before incluiNumerada is called, so a field that
        // throws does so before the insert begins.
        const Valor id = idEmpenho();
        const Valor pagamento = DataOuNulo(r, "DataPagamento");
        const Valor emissao = DataOuNulo(r, "DataEmissaoNFiscal");
        const Moeda valor = ValorOuZero(r, "ValorPago");
        // Payments are added and not updated; a repeated order becomes a further row under its
        // numbered form. Of the thirteen placeholders the first is the key and the lambda binds
        // the other twelve, the invoice's series before its number.
        apoio_.incluiNumerada(
            e, SqlNovoPagamento,
            QStringLiteral("INSERT INTO tabAnexo14Pagamentos (idPagamento, idEmpenho, BimReferencia, NumeroOBCheque, "
                           "DataPagamento, SerieNotaFiscal, NumeroNotaFiscal, DataEmissaoNFiscal, CodValidacaoNotaFiscal, "
                           "ValorPago, idContaCorrente, NumeroEmpenho, DocCredor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            Pagamentos, "tabAnexo14Pagamentos", "idPagamento", [&](InstrucaoPreparada& st, int& n) {
                st.vincula(++n, id);
                st.vinculaUtf8(++n, bim);
                st.vinculaUtf8(++n, sufixo.isEmpty() ? apoio_.utf8(r, campoOrdem) : QByteArrayView(numerada));
                st.vincula(++n, pagamento);
                st.vinculaUtf8(++n, utf8("SerieNotaFiscal"));
                st.vinculaUtf8(++n, utf8("NumeroNotaFiscal"));
                st.vincula(++n, emissao);
                st.vinculaUtf8(++n, utf8("CodValidacaoNotaFiscal"));
                st.vincula(++n, valor);
                st.vincula(++n, conta);
                st.vinculaUtf8(++n, empenho);
                st.vinculaUtf8(++n, ouPadraoUtf8(utf8("DocCredor"), " "));
            });
    } else if (r.tipo() == u"3") {
        const QByteArrayView nota = utf8("NotaAnulacao");
        const Moeda valor = ValorOuZero(r, "ValorAnulado");
        const QByteArrayView motivo = utf8("MotivoAnulacao");
        const Valor data = DataOuNulo(r, "DataAnulacao");
        // The five values that open both statements, as the SET of one and the first columns of
        // the other.
        const auto valores = [&](InstrucaoPreparada& st, int& n) {
            st.vinculaUtf8(++n, nota);
            st.vincula(++n, valor);
            st.vinculaUtf8(++n, empenho);
            st.vinculaUtf8(++n, motivo);
            st.vincula(++n, data);
        };
        // The update is tried without a search before it. Commitment and note are bound a second
        // time, as values 6 and 7, because the WHERE needs them again; the bimester is the eighth.
        auto& atualiza = apoio_.instrucao(
            e, SqlAtualizaAnulacao,
            QStringLiteral("UPDATE tabAnexo14Anulacoes SET NotaAnulacao = ?, ValorAnulado = ?, NumeroEmpenho = ?, "
                           "MotivoAnulacao = ?, DataAnulacao = ? WHERE NumeroEmpenho = ? AND NotaAnulacao = ? "
                           "AND BimReferencia = ?"));
        int n = 0;
        valores(atualiza, n);
        atualiza.vinculaUtf8(++n, empenho);
        atualiza.vinculaUtf8(++n, nota);
        atualiza.vinculaUtf8(++n, bim);
        // A row was there and now has the new values. When none was affected the annulment is new
        // and goes on to the insert.
        if (atualiza.executa() > 0) return;
        auto& st = apoio_.instrucao(e, SqlNovaAnulacao,
                                    QStringLiteral("INSERT INTO tabAnexo14Anulacoes (NotaAnulacao, ValorAnulado, NumeroEmpenho, "
                                                   "MotivoAnulacao, DataAnulacao, idAnulacao, BimReferencia, idEmpenho) "
                                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        // The count starts over, since this is another statement with placeholders of its own.
        n = 0;
        valores(st, n);
        // Asked for only after the update has matched nothing, so a repeated annulment uses up no
        // key.
        st.vincula(++n, apoio_.proximaChave(e, Anulacoes, "tabAnexo14Anulacoes", "idAnulacao"));
        st.vinculaUtf8(++n, bim);
        st.vincula(++n, idEmpenho());
        st.executa();
    } else if (r.tipo() == u"4") {
        const QByteArrayView ordem = utf8("NumeroOBCheque");
        auto& busca = apoio_.instrucao(
            e, SqlPagamentoDaOrdem,
            QStringLiteral("SELECT idPagamento FROM tabAnexo14Pagamentos WHERE NumeroOBCheque = ? AND NumeroEmpenho = ?"));
        // Compared with the number as stored, so the second payment of order 345 is found under
        // 3451.
        busca.vinculaUtf8(1, ordem);
        busca.vinculaUtf8(2, empenho);
        const auto pagamento = busca.primeiroInteiro();
        // A payment order that only another commitment holds is no payment of this one.
        if (!pagamento) throw std::runtime_error("pagamento não encontrado para a anulação");
        const Moeda valor = ValorOuZero(r, "ValorAnulacao");
        const Valor data = DataOuNulo(r, "DataAnulacao");
        // Seven placeholders: the key, then the six values of the lambda, which begin with the
        // payment found above.
        apoio_.incluiNumerada(
            e, SqlNovaAnulacaoPagamento,
            QStringLiteral("INSERT INTO tabAnexo14AnulacaoPagamento (idAnulacaoPagamento, idPagamento, BimReferencia, "
                           "NotaAnulacao, ValorAnulacao, DataAnulacao, NumeroOBCheque) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            AnulacoesPagamento, "tabAnexo14AnulacaoPagamento", "idAnulacaoPagamento", [&](InstrucaoPreparada& st, int& n) {
                st.vincula(++n, *pagamento);
                st.vinculaUtf8(++n, bim);
                st.vinculaUtf8(++n, utf8("NotaAnulacao"));
                st.vincula(++n, valor);
                st.vincula(++n, data);
                st.vinculaUtf8(++n, ordem);
            });
    } else if (r.tipo() == u"5") {
        // The new amount replaces the committed value of the commitment, in every bimester.
        auto& st = apoio_.instrucao(e, SqlReforco, QStringLiteral("UPDATE tabAnexo14Movimento SET ValorEmpenhado = ? WHERE NumeroEmpenho = ?"));
        // The amount is the new total and not a sum to add: with 1000.00 stored in two bimesters,
        // a line of 1200.00 leaves 1200.00 in both.
        st.vincula(1, ValorOuZero(r, "ValorEmpenhado"));
        st.vinculaUtf8(2, empenho);
        st.executa();
    }
}

importacao::Importador::CaixaDeFalha frmImpAnexo14::caixaDeFalha() const
{
    return {QStringLiteral("Erro Importando Dados do Anexo 14"), QStringLiteral("Mensagem do Sistema")};
}

// Answers from IntegradoSet and takes the CGC along into cnpj_. An empty table or a null flag
// counts as yes; only a stored false answers no. With an empty table cnpj_ stays as it was.
bool frmImpAnexo14::LeIntegracao()
{
    auto rs = estado().BancoOrgao.consulta(QStringLiteral("SELECT IntegradoSet, CGC FROM tabChave LIMIT 1"));
    if (rs.eof()) return true;
    cnpj_ = rs.campo(1).paraTexto();
    return rs.campo(0).ehNulo() || rs.campo(0).paraBool();
}

// Asks the configured service for the key of the invoice in pagamento_, which the checks of a
// payment line must have filled before. The request is a SOAP envelope posted to the address, and
// the key read from the answer ends up in chaveAutenticadora_.
void frmImpAnexo14::ChecaWebService()
{
    // Cleared before the early returns, so that the result for an earlier invoice does not remain
    // when nothing is asked.
    chaveAutenticadora_.clear();
    situacaoChave_.clear();
    const QString endereco = estado().EnderecoNotaFiscal.trimmed();
    if (endereco.isEmpty()) return;
    const QUrl url(endereco);
    // An address that is not http or https ends the method before a request is built, with the key
    // left empty.
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) return;
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
    w.writeStartDocument();
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeStartElement(soap, QStringLiteral("Envelope"));
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(QStringLiteral("LerChaveAutenticadora"));
    // Only the position tells the arguments apart: they go out as arg1 to arg8, so the order here
    // is part of the request. The eighth is sent empty, and the answer brings the key under the
    // same name.
    const QString argumentos[] = {pagamento_.numero, pagamento_.serie,     pagamento_.modelo,     pagamento_.emissao,
                                  pagamento_.valor,  pagamento_.documento, QStringLiteral("NO"), QString()};
    int n = 1;
    for (const QString& a : argumentos) w.writeTextElement(QStringLiteral("arg%1").arg(n++), a);
    // Also closes the operation, Body and Envelope elements, which are still open here.
    w.writeEndDocument();
    const auto resposta = plataforma::servicos().http().post(
        url, xml, {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"LerChaveAutenticadora\""}}, 15000);
    // The key comes back in the last argument; an answer without it leaves none.
    QXmlStreamReader leitor(resposta.corpo);
    // atEnd() is also true after a parse error, so an empty or broken answer ends the loop instead
    // of holding it. name() is the local name, so a namespace prefix on arg8 makes no difference.
    while (!leitor.atEnd())
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == u"arg8") chaveAutenticadora_ = leitor.readElementText();
}

namespace {

// Every bimester's rows with their keys; a child whose key names, in this body, a parent of
// another number (another commitment, another payment order) is left out and counted.
int copiaAnexo14(const Banco& banco, const QString& alias)
{
    // o is the row in the other database. Key and number both have to agree: if a payment there
    // points to key 12 with number 0045, and key 12 here is commitment 0099, the payment is left
    // out. By the key alone it would end up under another commitment.
    const QString empenhoDaqui = QStringLiteral("EXISTS (SELECT 1 FROM main.tabAnexo14Movimento m WHERE m.idEmpenho = o.idEmpenho "
                                                "AND m.NumeroEmpenho = o.NumeroEmpenho)");
    using importacao::AcrescentaLinhas;
    // In this order: each child is weighed against the parents copied before it.
    int deixadas = AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14Movimento"));
    deixadas += AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14Pagamentos"), {}, empenhoDaqui);
    deixadas += AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14Anulacoes"), {}, empenhoDaqui);
    // Weighed against the payments, since idPagamento is its link. When a payment was left out
    // above, its annulment stays out too, unless this body already holds a payment with the same
    // key and order.
    deixadas += AcrescentaLinhas(banco, alias, QStringLiteral("tabAnexo14AnulacaoPagamento"), {},
                                 QStringLiteral("EXISTS (SELECT 1 FROM main.tabAnexo14Pagamentos p WHERE p.idPagamento = "
                                                "o.idPagamento AND p.NumeroOBCheque = o.NumeroOBCheque)"));
    return deixadas;
}

}  // namespace
