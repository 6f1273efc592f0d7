/*
 * Reads a statement layout from JSON in the Qt resources, lays a named variant over it and checks
 * the result into a LeiauteDemonstrativo. LeiauteDemonstrativo::le opens the resource and hands
 * its bytes to deJson, which merges the variant first and then runs LeituraDoLeiaute once over the
 * merged object. The section readers share the half-built layout and need a fixed order, because
 * later parts name columns and lines that must already be there to be looked up. Formulas, written
 * by line or by address, end up as calculation steps over packed line-and-column numbers, where a
 * minus sign means subtract. The last function gives the reports their row styles from the same
 * layouts.
 */
#include "LeiauteDemonstrativo.h"

#include "platform/base/LeitorJson.h"
#include "platform/report/LinhasDeDemonstrativo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cstdlib>
#include <initializer_list>
#include <utility>

using plataforma::ErroDefinicao;
using plataforma::LeitorJson;

namespace comum {

namespace {

// Ends in a slash because a layout's name is appended to it directly.
const QString Recursos = QStringLiteral(":/demonstrativos/");

// Matching is exact, letter case included. The reader l is taken only to report an unknown word.
TipoCelula tipoCelula(const LeitorJson& l, const QString& t)
{
    // Static, so the table is built on the first call and shared by the later ones; a layout asks
    // for it at least once per line.
    static const QHash<QString, TipoCelula> tipos{
        {QStringLiteral("digitada"), TipoCelula::Digitada}, {QStringLiteral("calculada"), TipoCelula::Calculada},
        {QStringLiteral("clicavel"), TipoCelula::Clicavel}, {QStringLiteral("rotulo"), TipoCelula::Rotulo},
        {QStringLiteral("oculta"), TipoCelula::Oculta},     {QStringLiteral("nenhuma"), TipoCelula::Nenhuma}};
    const auto it = tipos.constFind(t);
    if (it == tipos.constEnd())
        l.falha(QStringLiteral("tipo \"%1\" desconhecido (digitada, calculada, clicavel, rotulo, oculta, nenhuma)").arg(t));
    // Relies on falha not returning: otherwise this would dereference the end iterator.
    return *it;
}

// A key that takes one of a few words: the first is what an absent key means (an empty word
// there: the key absent or empty, a choice no word names); any other word fails naming the ones
// it may be ("\"aoCarregar\" deve ser nada, calcula ou calculaSeCarregou").
template <class E>
E opcao(LeitorJson& l, const char* chave, std::initializer_list<std::pair<const char*, E>> opcoes)
{
    // Giving the first word as the default lets an absent key go through the same loop as a
    // written one. With "teclas" absent, t is "duasCasas" and the first pass returns DuasCasas.
    const QString t = l.texto(chave, QString::fromLatin1(opcoes.begin()->first));
    QStringList nomes;
    for (const auto& [nome, valor] : opcoes) {
        // The unnamed choice is neither matched here nor put among the words of the error message;
        // it is settled after the loop.
        if (*nome == 0) continue;
        if (t == QLatin1String(nome)) return valor;
        nomes << QString::fromLatin1(nome);
    }
    // Only a list that starts with an empty word accepts an empty text. For the others, a key
    // written as "" is an error, not the default.
    if (t.isEmpty() && *opcoes.begin()->first == 0) return opcoes.begin()->second;
    // Needs at least one named word, since takeLast cannot work on an empty list. The last word is
    // taken off so that it can follow "ou" instead of a comma.
    const QString ultimo = nomes.takeLast();
    l.falha(QStringLiteral("\"%1\" deve ser %2 ou %3").arg(QLatin1String(chave), nomes.join(QStringLiteral(", ")), ultimo));
}

// Serves both the layout's own key and the key of a single line. Here an absent key gives
// FormataAtual, so a caller that must tell absence apart has to test for the key first, as
// leLinhas does.
AoSairCaixa leAoSair(LeitorJson& l)
{
    return opcao<AoSairCaixa>(l, "aoSair",
                              {{"formataAtual", AoSairCaixa::FormataAtual},
                               {"formataPropria", AoSairCaixa::FormataPropria},
                               {"formataOuZero", AoSairCaixa::FormataOuZero},
                               {"formataOuMantem", AoSairCaixa::FormataOuMantem},
                               {"nada", AoSairCaixa::Nada}});
}

// Returns 0 when no word is given, which no named alignment produces. Each of the three words also
// centres vertically.
int alinhamento(const LeitorJson& l, const QString& a)
{
    if (a.isEmpty()) return 0;
    if (a == u"esquerda") return Qt::AlignLeft | Qt::AlignVCenter;
    if (a == u"centro") return Qt::AlignCenter;
    if (a == u"direita") return Qt::AlignRight | Qt::AlignVCenter;
    l.falha(QStringLiteral("alinhamento \"%1\" desconhecido (esquerda, centro, direita)").arg(a));
}

// The layout with the variant's keys in place of its own; "linhas" of a variant changes only
// the keys it names of the lines it names ({"17": {"tipo": "calculada"}}).
QJsonObject aplicaVariante(const QJsonObject& base, const QString& variante, const QString& origem)
{
    // Changes are made on a copy, and the result no longer holds "variantes", with or without a
    // variant chosen.
    QJsonObject r = base;
    r.remove(QStringLiteral("variantes"));
    if (variante.isEmpty()) return r;
    const QJsonObject todas = base.value(QStringLiteral("variantes")).toObject();
    if (!todas.contains(variante)) throw ErroDefinicao(QStringLiteral("%1: variante \"%2\" desconhecida").arg(origem, variante));
    const QString lugar = QStringLiteral("%1: variantes.%2").arg(origem, variante);
    const QJsonValue v = todas.value(variante);
    if (!v.isObject()) throw ErroDefinicao(lugar + QStringLiteral(": deve ser um objeto"));
    const QJsonObject o = v.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // These two keys belong to the whole layout: a variant shares the version of its base and
        // cannot hold variants of its own.
        if (it.key() == u"versao" || it.key() == u"variantes")
            throw ErroDefinicao(QStringLiteral("%1: \"%2\" não cabe numa variante").arg(lugar, it.key()));
        // Only "linhas" written as an object is merged. A list under "linhas" replaces all lines,
        // and any other key, objects such as "grupo" included, replaces the base value whole.
        if (it.key() != u"linhas" || !it.value().isObject()) {
            r.insert(it.key(), it.value());
            continue;
        }
        // Taken from the result so far; it is put back only after all the changes of this variant
        // have been applied.
        QJsonArray linhas = r.value(QStringLiteral("linhas")).toArray();
        const QJsonObject mudancas = it.value().toObject();
        for (auto m = mudancas.begin(); m != mudancas.end(); ++m) {
            bool achou = false;
            for (int i = 0; i < linhas.size(); ++i) {
                QJsonObject linha = linhas.at(i).toObject();
                // Object keys are text, so the line number is compared in its decimal form: a line
                // with "campo" 17 answers to "17", while "017" finds nothing and ends in the error
                // below.
                if (QString::number(linha.value(QStringLiteral("campo")).toInteger()) != m.key()) continue;
                if (!m.value().isObject()) throw ErroDefinicao(QStringLiteral("%1.linhas.%2: deve ser um objeto").arg(lugar, m.key()));
                const QJsonObject patch = m.value().toObject();
                // The merge goes one level deep: a patch with "tipos" replaces the line's whole
                // "tipos" object, so columns it leaves out fall back to the line's "tipo".
                for (auto p = patch.begin(); p != patch.end(); ++p) linha.insert(p.key(), p.value());
                linhas[i] = linha;
                achou = true;
            }
            // A change to a line that is not there stops the reading, so a mistyped number cannot
            // pass unnoticed.
            if (!achou) throw ErroDefinicao(QStringLiteral("%1.linhas: a linha %2 não existe").arg(lugar, m.key()));
        }
        r.insert(QStringLiteral("linhas"), linhas);
    }
    return r;
}

// Fills the layout it is given in place, one JSON section per method. An instance serves for one
// reading: the lists are appended to, and the set of lines already placed on pages lasts from page
// to page.
class LeituraDoLeiaute {
public:
    // The layout is held by reference, so it has to outlive the reader.
    LeituraDoLeiaute(LeiauteDemonstrativo& l, const QString& origem) : l_(l), origem_(origem) {}

    void le(const QJsonObject& o)
    {
        LeitorJson r(o, origem_);
        l_.versao = int(r.inteiro("versao", 0, true));
        // inteiro is given 0 as its default, and this test refuses that value along with
        // negatives.
        if (l_.versao < 1) r.falha(QStringLiteral("\"versao\" deve ser um número inteiro a partir de 1"));
        r.valor("variantes");   // read apart, before the merge
        l_.janela = r.texto("janela", {}, true);
        l_.titulo = r.texto("titulo", {}, true);
        l_.ajuda = int(r.inteiro("ajuda", 0));
        // The member serves as its own default, so an absent key keeps the value the struct was
        // built with. The same is done below for larguraLegendas, erroCarga, erroGravacao and
        // sucessoGravacao.
        l_.botaoGravar = r.texto("botaoGravar", l_.botaoGravar);
        leAcima(r);
        // One caption beside the buttons, or a list of them.
        const QJsonValue abaixo = r.valor("abaixo");
        // The first text goes to abaixo and the rest to abaixoMais: ["A", "B", "C"] gives "A" and
        // then "B", "C". An empty list or an absent key leaves both as they were, but an explicit
        // null is refused.
        if (abaixo.isArray()) {
            const QJsonArray textos = abaixo.toArray();
            for (int i = 0; i < textos.size(); ++i) {
                if (!textos.at(i).isString()) r.falha(QStringLiteral("\"abaixo\" dá textos"));
                if (i == 0) l_.abaixo = textos.at(i).toString();
                else l_.abaixoMais << textos.at(i).toString();
            }
        } else if (abaixo.isString()) {
            l_.abaixo = abaixo.toString();
        } else if (!abaixo.isUndefined()) {
            r.falha(QStringLiteral("\"abaixo\" é um texto ou uma lista de textos"));
        }
        leTeclas(r);
        l_.recuoNaTela = r.logico("recuoNaTela", true);
        l_.quebraTexto = r.logico("quebraTexto", true);
        l_.titulosNaLargura = r.logico("titulosNaLargura", false);
        l_.abaInicial = int(r.inteiro("abaInicial", 0));
        const QJsonArray tamanho = r.lista("tamanho");
        // An absent or empty list keeps the size the struct was built with.
        if (!tamanho.isEmpty()) {
            // toInt gives 0 for text and for fractions, so the test against 1 also refuses ["800",
            // 600] and [800.5, 600].
            if (tamanho.size() != 2 || tamanho.at(0).toInt() < 1 || tamanho.at(1).toInt() < 1)
                r.falha(QStringLiteral("\"tamanho\" deve ser [largura, altura] em pixels"));
            l_.largura = tamanho.at(0).toInt();
            l_.altura = tamanho.at(1).toInt();
        }
        l_.tabela = r.texto("tabela", {}, true);
        // Has to be read before confereSecao, leGrupo and leLinhas, which all test whether a
        // catalogue was named.
        l_.catalogo = r.texto("catalogo");
        using L = LeiauteDemonstrativo;
        l_.cinza = opcao<L::Cinza>(r, "cinza", {{"sempre", L::Cinza::Sempre}, {"orgaoP", L::Cinza::OrgaoP}});
        l_.larguraLegendas = int(r.inteiro("larguraLegendas", l_.larguraLegendas));
        l_.zerosAoAbrir = opcao<L::ZerosAoAbrir>(r, "zerosAoAbrir",
                                                 {{"nunca", L::ZerosAoAbrir::Nunca},
                                                  {"seHaOutroBimestre", L::ZerosAoAbrir::SeHaOutroBimestre},
                                                  {"sempre", L::ZerosAoAbrir::Sempre},
                                                  {"faltantes", L::ZerosAoAbrir::Faltantes}});
        l_.confereSecao = opcao<L::ConfereSecao>(
            r, "confereSecao", {{"", L::ConfereSecao::Nao}, {"ignora", L::ConfereSecao::Ignora}, {"falha", L::ConfereSecao::Falha}});
        // The check is made here, when the layout is read, so that a section check without a
        // catalogue to check against never gets into a finished layout.
        if (l_.confereSecao != L::ConfereSecao::Nao && l_.catalogo.isEmpty())
            r.falha(QStringLiteral("\"confereSecao\" pede um \"catalogo\""));
        l_.aoCarregar = opcao<L::AoCarregar>(r, "aoCarregar",
                                             {{"nada", L::AoCarregar::Nada},
                                              {"calcula", L::AoCarregar::Calcula},
                                              {"calculaSeCarregou", L::AoCarregar::CalculaSeCarregou}});
        l_.leitura = opcao<L::Leitura>(r, "leitura", {{"estrita", L::Leitura::Estrita}, {"exibicao", L::Leitura::Exibicao}});
        l_.erroCalculo = r.texto("erroCalculo");
        leGrupo(r);
        l_.recarregaAposGravar = r.logico("recarregaAposGravar", false);
        l_.gravaAoFechar = r.logico("gravaAoFechar", false);
        l_.nomeAbaixo = r.texto("nomeAbaixo");
        l_.carregaGravados = r.logico("carregaGravados", true);
        l_.erroCarga = r.texto("erroCarga", l_.erroCarga);
        l_.erroZeros = r.texto("erroZeros");
        l_.erroCargaGrades = r.texto("erroCargaGrades");
        l_.erroCargaCaixas = r.texto("erroCargaCaixas");
        l_.erroGravacao = r.texto("erroGravacao", l_.erroGravacao);
        l_.sucessoGravacao = r.texto("sucessoGravacao", l_.sucessoGravacao);
        l_.caixaSucesso = opcao<CaixaSucesso>(r, "caixaSucesso", {{"aviso", CaixaSucesso::Aviso}, {"mensagem", CaixaSucesso::Mensagem}});
        // From here the order matters. Lines hold one entry per column, sections and pages look up
        // lines, and formulas look up both and test the cell types. leGrupo has to come before
        // lePaginas too, because a grid may list "grupo" as a column only if l_.grupo is set.
        leColunas(r);
        leLinhas(r);
        leSecoes(r);
        lePaginas(r);
        leFormulas(r);
        leGravacao(r);
        // Comes last, when every section has asked for its keys; a new key has to be read above
        // this call.
        r.confere();
    }

private:
    void leAcima(LeitorJson& r)
    {
        r.objetos("acima", false, [&](LeitorJson& c, int) {
            LeiauteDemonstrativo::Rotulo rot;
            rot.texto = c.texto("texto", {}, true);
            rot.nome = c.texto("nome");
            rot.negrito = c.logico("negrito", false);
            rot.aDireita = c.logico("aDireita", false);
            l_.acima << rot;
        });
    }

    void leTeclas(LeitorJson& r)
    {
        using L = LeiauteDemonstrativo;
        l_.teclas = opcao<L::Teclas>(
            r, "teclas", {{"duasCasas", L::Teclas::DuasCasas}, {"valor", L::Teclas::Valor}, {"qualquer", L::Teclas::Qualquer}});
        l_.aoSair = leAoSair(r);
        // Set only when the key is present, so a layout that says nothing about its grids keeps
        // the member as built instead of getting the "duasCasas" that opcao gives for an absent
        // key.
        if (r.tem("teclasDaGrade"))
            l_.teclasDaGrade = opcao<L::Teclas>(
                r, "teclasDaGrade", {{"duasCasas", L::Teclas::DuasCasas}, {"valor", L::Teclas::Valor}, {"qualquer", L::Teclas::Qualquer}});
    }

    // Both settings depend on the catalogue, so l_.catalogo has to be filled by now. l_.grupo
    // stays unset unless the object is present, and leColunasDaGrade uses that to accept or refuse
    // the "grupo" column.
    void leGrupo(LeitorJson& r)
    {
        l_.soLinhasDoCatalogo = r.logico("soLinhasDoCatalogo", false);
        if (l_.soLinhasDoCatalogo && l_.catalogo.isEmpty()) r.falha(QStringLiteral("\"soLinhasDoCatalogo\" pede um \"catalogo\""));
        const auto o = r.objeto("grupo");
        if (!o) return;
        if (l_.catalogo.isEmpty()) r.falha(QStringLiteral("\"grupo\" pede um \"catalogo\""));
        LeitorJson c(*o, r.lugar(QStringLiteral("grupo")));
        LeiauteDemonstrativo::GrupoCatalogo g;
        g.campo = c.texto("campo", {}, true);
        // An absent "fecha" counts as "marcada", so fechaMarcada is true unless "zero" is written.
        g.fechaMarcada = opcao<bool>(c, "fecha", {{"marcada", true}, {"zero", false}});
        c.confere();
        l_.grupo = g;
    }

    // {"legenda": {"titulo": "Descrição", "cinza": true}, "a": {"largura": 1500}}
    QHash<QString, AjusteColunaGrade> leAjustesDaGrade(LeitorJson& c, const QStringList& colunas, bool emGrade)
    {
        // The result is keyed by column id. Adjustments outside a grid are refused instead of
        // ignored, so the key cannot sit in a layout without effect.
        QHash<QString, AjusteColunaGrade> r;
        const auto o = c.objeto("ajustesDaGrade");
        if (!o) return r;
        if (!emGrade) c.falha(QStringLiteral("\"ajustesDaGrade\" só numa página ou num item em grade"));
        for (auto it = o->begin(); it != o->end(); ++it) {
            const QString& id = it.key();
            // Without a column list, "legenda" and the layout's columns may be adjusted. With one,
            // only the listed ids count: ["campo", "a"] accepts "campo" and "a" but refuses
            // "legenda". So "campo" and "grupo" can be adjusted only where the grid lists them,
            // unless a layout column has that id.
            const bool conhecida = colunas.isEmpty() ? id == u"legenda" || l_.indiceColuna(id) >= 0 : colunas.contains(id);
            if (!conhecida) c.falha(QStringLiteral("\"ajustesDaGrade\": \"%1\" não é coluna da grade").arg(id));
            LeitorJson a(c.objetoDe(it.value(), id), c.lugar(QStringLiteral("ajustesDaGrade.") + id));
            AjusteColunaGrade aj;
            // Title and width are assigned only when written, so an adjustment that sets just
            // "cinza" leaves both as the struct was built.
            if (a.tem("titulo")) aj.titulo = a.texto("titulo");
            if (a.tem("largura")) aj.largura = int(a.inteiro("largura", 0));
            aj.tamanho = int(a.inteiro("tamanho", 0));
            aj.cinza = a.logico("cinza", false);
            aj.oculta = a.logico("oculta", false);
            // Keeps three cases apart: no key gives neither flag, "oculta": true gives oculta, and
            // "oculta": false gives mostra, an explicit request to show the column.
            aj.mostra = a.tem("oculta") && !aj.oculta;
            a.confere();
            r.insert(id, aj);
        }
        return r;
    }

    // The order of the list matters: a column's position is the index k used in the tipos and
    // nomes of each line and in packed addresses. To be named in an address such as "12b", an id
    // has to consist of the letters a to z only, as endereco accepts no others there.
    void leColunas(LeitorJson& r)
    {
        QSet<QString> ids;
        r.objetos("colunas", true, [&](LeitorJson& c, int) {
            ColunaLeiaute col;
            col.id = c.texto("id", {}, true);
            // Ids have to be unique because indiceColuna stops at the first match, and a second
            // column with the same id could never be reached by name.
            if (ids.contains(col.id)) c.falha(QStringLiteral("coluna \"%1\" repetida").arg(col.id));
            ids.insert(col.id);
            col.campo = c.texto("campo");
            col.nome = c.texto("nome");
            col.titulo = c.texto("titulo");
            col.largura = int(c.inteiro("largura", col.largura));
            col.selecionaAoEntrar = c.logico("selecionaAoEntrar", true);
            col.real = c.logico("real", false);
            col.exato = c.logico("exato", false);
            // "exato" says something only about a "real" column, so on its own it is an error.
            if (col.exato && !col.real) c.falha(QStringLiteral("\"exato\" é de uma coluna \"real\""));
            col.bimestres = c.textos("bimestres");
            l_.colunas << col;
        });
    }

    // Needs the columns: each line gets exactly one entry per column in tipos and in nomes, in
    // column order. Later code indexes tipos with a column number and relies on this.
    void leLinhas(LeitorJson& r)
    {
        QSet<int> campos;
        r.objetos("linhas", true, [&](LeitorJson& c, int) {
            LinhaLeiaute lin;
            lin.campo = int(c.inteiro("campo", 0, true));
            if (lin.campo < 1) c.falha(QStringLiteral("\"campo\" deve ser a partir de 1"));
            // Lines are found by this number, first match first, so a repeated one would hide the
            // second line.
            if (campos.contains(lin.campo)) c.falha(QStringLiteral("linha %1 repetida").arg(lin.campo));
            campos.insert(lin.campo);
            // Decided by the key's absence, not by its text: "legenda": "" is a line with an empty
            // caption of its own, not one that takes its caption from the catalogue.
            lin.doCatalogo = !c.tem("legenda");
            lin.legenda = c.texto("legenda");
            if (lin.doCatalogo && l_.catalogo.isEmpty())
                c.falha(QStringLiteral("falta \"legenda\" (sem \"catalogo\", a legenda não vem do catálogo)"));
            // The type for the whole line, which "tipos" then overrides by column. With columns a,
            // b, c, a "tipo" of "calculada" and "tipos" {"b": "nenhuma"} give Calculada, Nenhuma,
            // Calculada.
            const TipoCelula tipo = tipoCelula(c, c.texto("tipo", QStringLiteral("digitada")));
            const auto tipos = c.objeto("tipos").value_or(QJsonObject());
            const auto nomes = c.objeto("nomes").value_or(QJsonObject());
            // The loop below asks only for columns that exist, so a misspelt id in either object
            // would be skipped without a word if it were not caught here.
            for (const QString& id : tipos.keys() + nomes.keys())
                if (l_.indiceColuna(id) < 0) c.falha(QStringLiteral("coluna \"%1\" desconhecida").arg(id));
            for (const ColunaLeiaute& col : l_.colunas) {
                const QJsonValue t = tipos.value(col.id);
                if (!t.isUndefined() && !t.isString()) c.falha(QStringLiteral("\"tipos\" deve dar textos"));
                lin.tipos << (t.isString() ? tipoCelula(c, t.toString()) : tipo);
                const QJsonValue n = nomes.value(col.id);
                if (!n.isUndefined() && !n.isString()) c.falha(QStringLiteral("\"nomes\" deve dar textos"));
                // An empty text counts as given, so "nomes" can clear the column's name for this
                // line.
                lin.nomes << (n.isString() ? n.toString() : col.nome);
            }
            lin.nomeLegenda = c.texto("nomeLegenda");
            lin.extensaoLegenda = int(c.inteiro("extensaoLegenda", 1));
            // The span has to be from 1 to the number of columns; with three columns, 4 is
            // refused.
            if (lin.extensaoLegenda < 1 || lin.extensaoLegenda > l_.colunas.size())
                c.falha(QStringLiteral("\"extensaoLegenda\" fora das colunas"));
            // true: every box of the line; a list: the boxes of those columns.
            if (const QJsonValue sc = c.valor("semCalculo"); sc.isArray()) {
                for (const QJsonValue& id : sc.toArray()) {
                    const int k = l_.indiceColuna(id.toString());
                    if (k < 0) c.falha(QStringLiteral("\"semCalculo\": coluna \"%1\" desconhecida").arg(id.toString()));
                    lin.semCalculoEm << k;
                }
            } else {
                lin.semCalculo = c.logico("semCalculo", false);
            }
            // Comes after tipos is filled, because the test inside looks up the cell type of this
            // line in each named column.
            for (const QString& id : c.textos("zeros")) {
                const int k = l_.indiceColuna(id);
                if (k < 0) c.falha(QStringLiteral("\"zeros\": coluna \"%1\" desconhecida").arg(id));
                // "zeros" is only for columns where this line has the type Nenhuma; any other
                // type, a hidden cell included, is refused.
                if (lin.tipos.at(k) != TipoCelula::Nenhuma) c.falha(QStringLiteral("\"zeros\": a linha mostra a coluna \"%1\"").arg(id));
                lin.zeros << k;
            }
            lin.negrito = c.logico("negrito", false);
            lin.caixasEmNegrito = c.logico("caixasEmNegrito", false);
            lin.destaque = c.logico("destaque", false);
            lin.recuo = int(c.inteiro("recuo", 0));
            lin.grava = c.logico("grava", true);
            lin.carrega = c.logico("carrega", true);
            // Assigned only when the line has the key; calling leAoSair without it would set
            // FormataAtual on every line.
            if (c.tem("aoSair")) lin.aoSair = leAoSair(c);
            lin.sufixo = c.texto("sufixo");
            lin.zeraAoAbrir = c.logico("zeraAoAbrir", true);
            lin.caixasJuntoDaLegenda = c.logico("caixasJuntoDaLegenda", false);
            l_.linhas << lin;
        });
    }

    // "desde" is a line number, but order is judged by position in the layout, since line numbers
    // need not rise from one line to the next.
    void leSecoes(LeitorJson& r)
    {
        int anterior = -1;
        r.objetos("secoes", false, [&](LeitorJson& c, int i) {
            SecaoLeiaute s;
            s.titulo = c.texto("titulo", {}, true);
            s.desde = int(c.inteiro("desde", 0, true));
            const int indice = l_.indiceLinha(s.desde);
            if (indice < 0) c.falha(QStringLiteral("a linha %1 não existe").arg(s.desde));
            // With this rule, once there are sections no line is left outside them.
            if (i == 0 && indice != 0) c.falha(QStringLiteral("a primeira seção começa na primeira linha"));
            // Equal positions are refused as well, so no two sections begin at the same line. The
            // loop after this relies on it, as it moves on by at most one section per line.
            if (indice <= anterior) c.falha(QStringLiteral("as seções seguem a ordem das linhas"));
            anterior = indice;
            l_.secoes << s;
        });
        // Each line belongs to the last section that began at it or before it.
        int secao = 0;
        for (int i = 0; i < l_.linhas.size(); ++i) {
            if (secao < l_.secoes.size() && l_.indiceLinha(l_.secoes.at(secao).desde) == i) ++secao;
            l_.linhas[i].secao = secao;
        }
    }

    // The cell is read by its own reader, placed under the parent's path, so errors name the cell
    // by its position in the header.
    CelulaCabecalho leCelula(const LeitorJson& pai, const QJsonValue& v, const QString& aqui)
    {
        LeitorJson c(pai.objetoDe(v, aqui), pai.lugar(aqui));
        CelulaCabecalho cel;
        cel.texto = c.texto("texto");
        cel.coluna = int(c.inteiro("coluna", 0));
        // The upper bound is included: with three columns, 0 to 3 are accepted.
        if (cel.coluna < 0 || cel.coluna > l_.colunas.size()) c.falha(QStringLiteral("\"coluna\" fora das colunas"));
        const QJsonValue e = c.valor("extensao");
        // 0 is kept for "resto". A written number has to be 1 or more, so a layout cannot produce
        // 0 by accident; a fraction such as 1.5 becomes 0 in toInt and is refused too.
        if (e.isString() && e.toString() == u"resto") cel.extensao = 0;
        else if (e.isUndefined()) cel.extensao = 1;
        else if (e.isDouble() && e.toInt() >= 1) cel.extensao = e.toInt();
        else c.falha(QStringLiteral("\"extensao\" deve ser um número a partir de 1 ou \"resto\""));
        cel.altura = int(c.inteiro("altura", 1));
        cel.negrito = c.logico("negrito", true);
        cel.nome = c.texto("nome");
        cel.alinhamento = alinhamento(c, c.texto("alinhamento"));
        c.confere();
        return cel;
    }

    // Each entry becomes one page item in the same order: the word "titulos" gives an item without
    // cells, and a list gives a header row. The index is added to the path, so an error can name a
    // place such as cabecalho[1][2].
    QList<ItemPagina> leCabecalho(const LeitorJson& pai, const QJsonArray& linhas, const QString& aqui)
    {
        QList<ItemPagina> r;
        for (int i = 0; i < linhas.size(); ++i) {
            const QString onde = QStringLiteral("%1[%2]").arg(aqui).arg(i);
            const QJsonValue v = linhas.at(i);
            ItemPagina item;
            if (v.isString() && v.toString() == u"titulos") {
                item.tipo = ItemPagina::Tipo::Titulos;
            } else if (v.isArray()) {
                item.tipo = ItemPagina::Tipo::Cabecalho;
                const QJsonArray celulas = v.toArray();
                for (int k = 0; k < celulas.size(); ++k)
                    item.celulas << leCelula(pai, celulas.at(k), QStringLiteral("%1[%2]").arg(onde).arg(k));
            } else {
                pai.falha(QStringLiteral("%1: uma linha de cabeçalho é uma lista de células ou \"titulos\"").arg(onde));
            }
            r << item;
        }
        return r;
    }

    // Turns a pair of line numbers into one item and records each line it covers in mostradas_,
    // which lePaginas checks at the end.
    ItemPagina leFaixa(const LeitorJson& c, const QJsonArray& faixa)
    {
        if (faixa.size() != 2 || !faixa.at(0).isDouble() || !faixa.at(1).isDouble())
            c.falha(QStringLiteral("\"linhas\" deve ser [primeira, última]"));
        ItemPagina item;
        item.tipo = ItemPagina::Tipo::Linhas;
        item.primeira = faixa.at(0).toInt();
        item.ultima = faixa.at(1).toInt();
        const int de = l_.indiceLinha(item.primeira), ate = l_.indiceLinha(item.ultima);
        if (de < 0 || ate < 0 || ate < de) c.falha(QStringLiteral("\"linhas\" deve nomear linhas do leiaute, em ordem"));
        for (int i = de; i <= ate; ++i) {
            // The set is shared by all pages, so this also catches two overlapping ranges within
            // one page.
            if (mostradas_.contains(i)) c.falha(QStringLiteral("a linha %1 já está noutra página").arg(l_.linhas.at(i).campo));
            mostradas_.insert(i);
        }
        return item;
    }

    QStringList leColunasDaGrade(LeitorJson& c, bool emGrade)
    {
        // An absent key gives an empty list, which leAjustesDaGrade takes as no restriction to
        // listed columns.
        if (!c.tem("colunasDaGrade")) return {};
        if (!emGrade) c.falha(QStringLiteral("\"colunasDaGrade\" só numa página ou num item em grade"));
        const QStringList r = c.textos("colunasDaGrade");
        for (int i = 0; i < r.size(); ++i) {
            const QString& id = r.at(i);
            if (id == u"grupo" && !l_.grupo) c.falha(QStringLiteral("\"colunasDaGrade\": \"grupo\" pede o \"grupo\" do leiaute"));
            // "campo", "legenda" and "grupo" are accepted beside the layout's own columns, "grupo"
            // only under the condition tested just above.
            if (id != u"campo" && id != u"legenda" && id != u"grupo" && l_.indiceColuna(id) < 0)
                c.falha(QStringLiteral("\"colunasDaGrade\": \"%1\" não é \"campo\", \"legenda\" nem coluna do leiaute").arg(id));
            // indexOf gives the first position of an id, so a later copy finds an index other than
            // its own.
            if (r.indexOf(id) != i) c.falha(QStringLiteral("\"colunasDaGrade\": \"%1\" repetida").arg(id));
        }
        return r;
    }

    // Builds each page as a flat list of items in display order, then checks the pages as a whole.
    // Lines, columns and the catalogue group must already be read.
    void lePaginas(LeitorJson& r)
    {
        // The layout's header, used by every page outside a grid that has none of its own. A page
        // with its own "cabecalho", even an empty list, does not get it.
        const QJsonArray padrao = r.lista("cabecalho");
        r.objetos("paginas", true, [&](LeitorJson& c, int) {
            PaginaLeiaute p;
            p.aba = c.texto("aba");
            p.grade = c.texto("grade");
            p.colunasDaGrade = leColunasDaGrade(c, !p.grade.isEmpty());
            p.ajustesDaGrade = leAjustesDaGrade(c, p.colunasDaGrade, !p.grade.isEmpty());
            p.erroAtualizacao = c.texto("erroAtualizacao");
            p.titulosDeSecao = c.logico("titulosDeSecao", false);
            // Equal answers mean that both keys are there or neither is; a page needs exactly one.
            if (c.tem("linhas") == c.tem("itens")) c.falha(QStringLiteral("uma página tem \"linhas\" ou \"itens\""));
            if (!p.grade.isEmpty() && (c.tem("itens") || c.tem("cabecalho")))
                c.falha(QStringLiteral("uma página em grade tem só \"linhas\": a grade dá os títulos das colunas"));
            // Header items go in first, so they come before the lines or items added below. A page
            // in a grid skips even the layout's header.
            if (p.grade.isEmpty())
                p.itens = leCabecalho(c, c.tem("cabecalho") ? c.lista("cabecalho") : padrao,
                                      c.tem("cabecalho") ? c.lugar(QStringLiteral("cabecalho")) : QStringLiteral("cabecalho"));
            if (c.tem("linhas")) {
                // The item gets copies of the page's adjustments and error text. The grid's name
                // and column list are not copied and stay on the page.
                p.itens << leFaixa(c, c.lista("linhas"));
                p.itens.last().ajustesDaGrade = p.ajustesDaGrade;
                p.itens.last().erroAtualizacao = p.erroAtualizacao;
            }
            c.objetos("itens", false, [&](LeitorJson& it, int) {
                // The kind of an item is the first of these keys it has, in the order tested here.
                // last() is valid in this branch because leFaixa has just supplied an item.
                if (it.tem("linhas")) {
                    p.itens << leFaixa(it, it.lista("linhas"));
                    p.itens.last().grade = it.texto("grade");
                    p.itens.last().colunasDaGrade = leColunasDaGrade(it, !p.itens.last().grade.isEmpty());
                    p.itens.last().ajustesDaGrade = leAjustesDaGrade(it, p.itens.last().colunasDaGrade, !p.itens.last().grade.isEmpty());
                    p.itens.last().erroAtualizacao = it.texto("erroAtualizacao");
                    p.itens.last().colunasFixas = int(it.inteiro("colunasFixas", 0));
                    if (p.itens.last().colunasFixas > 0 && p.itens.last().grade.isEmpty())
                        it.falha(QStringLiteral("\"colunasFixas\" é de um item em grade"));
                    // Tests for the key, not the value, because the default of 1 would hide a
                    // "peso" written on an item without a grid. "colunasFixas" is tested by value,
                    // so an explicit 0 passes there.
                    if (it.tem("peso") && p.itens.last().grade.isEmpty()) it.falha(QStringLiteral("\"peso\" é de um item em grade"));
                    p.itens.last().peso = int(it.inteiro("peso", 1));
                    if (p.itens.last().peso < 1) it.falha(QStringLiteral("\"peso\" deve ser a partir de 1"));
                } else if (it.tem("cabecalho")) {
                    p.itens << leCabecalho(it, it.lista("cabecalho"), it.lugar(QStringLiteral("cabecalho")));
                } else if (it.tem("titulo")) {
                    ItemPagina t;
                    t.tipo = ItemPagina::Tipo::Titulo;
                    t.texto = it.texto("titulo");
                    t.negrito = it.logico("negrito", true);
                    p.itens << t;
                } else if (it.tem("espaco")) {
                    ItemPagina e;
                    e.tipo = ItemPagina::Tipo::Espaco;
                    e.altura = int(it.inteiro("espaco", 0));
                    p.itens << e;
                } else if (it.tem("moldura")) {
                    // The key only marks the kind of item, so false would be an item that is
                    // nothing and is refused.
                    if (!it.logico("moldura", false)) it.falha(QStringLiteral("\"moldura\" é true"));
                    ItemPagina m;
                    m.tipo = ItemPagina::Tipo::Moldura;
                    m.nome = it.texto("nome");
                    p.itens << m;
                } else {
                    it.falha(QStringLiteral("um item é \"linhas\" (com ou sem \"grade\"), \"cabecalho\", \"titulo\", \"espaco\" ou \"moldura\""));
                }
            });
            l_.paginas << p;
        });
        if (l_.paginas.size() > 1)
            for (const PaginaLeiaute& p : l_.paginas)
                if (p.aba.isEmpty()) r.falha(QStringLiteral("com mais de uma página, cada uma tem sua \"aba\""));
        // Together with the test in leFaixa, this puts each line on exactly one page. It covers
        // lines whose cells are all hidden too: they must still fall within a range.
        for (int i = 0; i < l_.linhas.size(); ++i)
            if (!mostradas_.contains(i)) r.falha(QStringLiteral("a linha %1 não está em página nenhuma").arg(l_.linhas.at(i).campo));
    }

    // "12b": line 12 of column b; "-4c" subtracts it.
    int endereco(const LeitorJson& c, const QJsonValue& v, bool& enderecado)
    {
        // Optional minus, line number, column id: "-4c" splits into "-", "4" and "c". The column
        // is required, so the text "12" fails while the number 12 is accepted.
        static const QRegularExpression forma(QStringLiteral("^(-?)(\\d+)([a-z]+)$"));
        int campo = 0, sinal = 1, coluna = -1;
        // The comparison lets whole numbers through only: for 12.5, toInt gives 0, the two differ
        // and the value ends in the last branch as an error.
        if (v.isDouble() && v.toDouble() == double(v.toInt())) {
            campo = v.toInt();
            if (campo < 0) {
                sinal = -1;
                campo = -campo;
            }
        } else if (v.isString()) {
            const auto m = forma.match(v.toString());
            if (!m.hasMatch()) c.falha(QStringLiteral("endereço \"%1\" (linha e coluna: \"12b\")").arg(v.toString()));
            sinal = m.captured(1).isEmpty() ? 1 : -1;
            campo = m.captured(2).toInt();
            coluna = l_.indiceColuna(m.captured(3));
            if (coluna < 0) c.falha(QStringLiteral("coluna \"%1\" desconhecida").arg(m.captured(3)));
            // Only ever set to true, so the caller has to pass it in as false.
            enderecado = true;
        } else {
            c.falha(QStringLiteral("uma linha da fórmula é um número ou um endereço \"12b\""));
        }
        // Callers use linha() on the result without testing for null, so a missing line has to
        // stop here. This also catches 0 and numbers too large for an int, which toInt turns into
        // 0.
        if (!l_.linha(campo)) c.falha(QStringLiteral("a linha %1 não existe").arg(campo));
        // Without a column the result is the signed line number; with one it is the packed
        // address, negated as a whole. Callers take the absolute value before unpacking it with
        // CampoDe and ColunaDe.
        return sinal * (coluna < 0 ? campo : Endereco(campo, coluna));
    }

    // The triggers of a step, "aoSair" or "aoMudar": true (the formula's own terms, in the column
    // `coluna` of a formula within a column) or a list of lines (within a column: in `coluna`) or
    // addresses ("14a").
    QList<int> gatilhos(LeitorJson& c, const char* chave, const QList<int>& termos, int coluna)
    {
        const QJsonValue v = c.valor(chave);
        const bool saida = QLatin1String(chave) == u"aoSair";
        QList<int> r;
        if (v.isUndefined()) return r;
        // true stands for the terms, so a rule step, which passes none, has to list its addresses.
        // false is refused; leaving the key out is the way to have no triggers.
        if (v.isBool() && v.toBool() && !termos.isEmpty()) {
            // A subtracted term triggers the step like any other, so the sign is dropped. Without
            // a fixed column the terms are already packed; with one they are line numbers: -4 in
            // column 2 becomes Endereco(4, 2).
            for (int t : termos) r << (coluna < 0 ? std::abs(t) : Endereco(std::abs(t), coluna));
        } else if (v.isArray() && !v.toArray().isEmpty()) {
            for (const QJsonValue& g : v.toArray()) {
                bool enderecado = false;
                const int e = endereco(c, g, enderecado);
                if (e < 0) c.falha(QStringLiteral("\"%1\": um valor não tem sinal").arg(QLatin1String(chave)));
                // The form has to match the step: addresses when there is no fixed column, plain
                // line numbers when there is one. A plain number let through in the first case
                // would be unpacked below as if it were an address.
                if (enderecado != (coluna < 0))
                    c.falha(QStringLiteral("\"%1\" nomeia %2").arg(QLatin1String(chave),
                                                                   coluna < 0 ? QStringLiteral("endereços (\"14a\")")
                                                                              : QStringLiteral("linhas")));
                r << (coluna < 0 ? e : Endereco(e, coluna));
            }
        } else {
            c.falha(QStringLiteral("\"%1\" deve ser true ou uma lista de valores").arg(QLatin1String(chave)));
        }
        // Runs on the packed results, so triggers taken from the formula by true are checked like
        // listed ones.
        for (int e : r) {
            temValor(c, CampoDe(e), ColunaDe(e));
            const TipoCelula t = l_.linha(CampoDe(e))->tipos.at(ColunaDe(e));
            // Only typed and clickable cells may trigger on leaving. So "aoSair": true fails for a
            // formula with a calculated term, while "aoMudar" accepts every type but Nenhuma.
            if (saida && t != TipoCelula::Digitada && t != TipoCelula::Clicavel)
                c.falha(QStringLiteral("\"aoSair\": a linha %1 não tem caixa que se deixe na coluna \"%2\"")
                            .arg(CampoDe(e))
                            .arg(l_.colunas.at(ColunaDe(e)).id));
        }
        return r;
    }

    // Steps are added in the order the layout lists them. An entry with "regra" makes one step
    // without a formula, a formula of addresses makes one step, and a formula of lines makes one
    // per chosen column.
    void leFormulas(LeitorJson& r)
    {
        r.objetos("formulas", false, [&](LeitorJson& c, int) {
            if (c.tem("regra")) {
                PassoCalculo p;
                p.regra = c.texto("regra", {}, true);
                // No terms and a column of -1: a rule has to spell out its triggers as addresses.
                p.aoSair = gatilhos(c, "aoSair", {}, -1);
                p.aoMudar = gatilhos(c, "aoMudar", {}, -1);
                l_.calculo << p;
                return;
            }
            Formula f;
            bool enderecada = false;
            // The target settles the form of the whole formula; each term is then compared with
            // it, since a plain line and an address cannot be combined in one sum.
            f.alvo = endereco(c, c.valor("alvo"), enderecada);
            if (f.alvo < 0) c.falha(QStringLiteral("o alvo não tem sinal"));
            for (const QJsonValue& t : c.lista("soma", true)) {
                bool e = false;
                f.termos << endereco(c, t, e);
                if (e != enderecada) c.falha(QStringLiteral("uma fórmula usa só linhas ou só endereços"));
            }
            f.percentual = int(c.inteiro("percentual", 0));
            f.naoNegativo = c.logico("naoNegativo", false);
            const QStringList colunas = c.textos("colunas");
            if (enderecada) {
                if (!colunas.isEmpty()) c.falha(QStringLiteral("uma fórmula de endereços não tem \"colunas\""));
                // Signs are dropped because a subtracted term is read from its cell like an added
                // one.
                for (int t : QList<int>{f.alvo} + f.termos) temValor(c, CampoDe(std::abs(t)), ColunaDe(std::abs(t)));
                l_.calculo << PassoCalculo{f, {}, gatilhos(c, "aoSair", f.termos, -1), gatilhos(c, "aoMudar", f.termos, -1)};
                return;
            }
            for (const QString& id : colunas)
                if (l_.indiceColuna(id) < 0) c.falha(QStringLiteral("coluna \"%1\" desconhecida").arg(id));
            // Within a column: one step per column, each over that column's addresses.
            for (int k = 0; k < l_.colunas.size(); ++k) {
                // An absent or empty "colunas" means all columns. Each chosen column must have a
                // value for the target and for every term, so if one of those lines has "nenhuma"
                // in column b, "colunas" has to leave b out.
                if (!colunas.isEmpty() && !colunas.contains(l_.colunas.at(k).id)) continue;
                Formula nk = f;
                nk.alvo = Endereco(f.alvo, k);
                // The sign is taken off before packing and put back outside: line -4 in column 1
                // becomes -Endereco(4, 1).
                for (int& t : nk.termos) t = t < 0 ? -Endereco(-t, k) : Endereco(t, k);
                for (int t : QList<int>{f.alvo} + f.termos) temValor(c, std::abs(t), k);
                // The triggers get the line numbers of f, not the packed terms of nk, because
                // gatilhos adds the column itself and would otherwise pack them twice. Both keys
                // are read again for each column.
                l_.calculo << PassoCalculo{nk, {}, gatilhos(c, "aoSair", f.termos, k), gatilhos(c, "aoMudar", f.termos, k)};
            }
        });
    }

    // A formula reads and writes only values a line shows.
    void temValor(const LeitorJson& c, int campo, int coluna)
    {
        // The line must exist, which endereco has already checked. Hidden cells and labels count
        // as having a value; only Nenhuma does not.
        if (l_.linha(campo)->tipos.at(coluna) == TipoCelula::Nenhuma)
            c.falha(QStringLiteral("a linha %1 não tem valor na coluna \"%2\"").arg(campo).arg(l_.colunas.at(coluna).id));
    }

    // Optional: without the object, l_.gravacao stays as built.
    void leGravacao(LeitorJson& r)
    {
        const auto o = r.objeto("gravacao");
        if (!o) return;
        LeitorJson c(*o, r.lugar(QStringLiteral("gravacao")));
        for (const QJsonValue& v : c.lista("ordem")) {
            // toInt gives 0 for a fraction, and no line has that number, so the lookup refuses it.
            // The list need not name every line.
            if (!v.isDouble() || !l_.linha(v.toInt())) c.falha(QStringLiteral("\"ordem\" deve listar linhas do leiaute"));
            l_.gravacao.ordem << v.toInt();
        }
        const auto constantes = c.objeto("constantes").value_or(QJsonObject());
        for (auto it = constantes.begin(); it != constantes.end(); ++it) {
            if (!it.value().isDouble()) c.falha(QStringLiteral("\"constantes\" dá números"));
            // The conversion drops any fraction, so 12.7 is stored as 12.
            l_.gravacao.constantes.insert(it.key(), qint64(it.value().toDouble()));
        }
        // An absent "semControle" counts as "nulo", which is false.
        l_.gravacao.semControleZero = opcao<bool>(c, "semControle", {{"nulo", false}, {"zero", true}});
        c.confere();
    }

    LeiauteDemonstrativo& l_;
    QString origem_;
    // Holds positions in l_.linhas, not line numbers. leFaixa fills it and lePaginas compares it
    // with the full list.
    QSet<int> mostradas_;
};

}  // namespace

// Works on the bytes alone and opens nothing, so the name is only stored and used to say where an
// error lies. It can therefore read a layout that is not among the resources.
LeiauteDemonstrativo LeiauteDemonstrativo::deJson(const QByteArray& json, const QString& nome, const QString& variante)
{
    const QString origem = nome + QStringLiteral(".json");
    const QJsonObject base = LeitorJson::documento(json, origem);
    LeiauteDemonstrativo l;
    l.nome = nome;
    l.variante = variante;
    // The merge is complete before the reading starts, so the checks apply to the combined layout,
    // not to the base and the variant apart. With a variant, errors name both, as in "x.json (v)".
    LeituraDoLeiaute(l, variante.isEmpty() ? origem : QStringLiteral("%1 (%2)").arg(origem, variante))
        .le(aplicaVariante(base, variante, origem));
    return l;
}

// The name comes without folder or extension: "x" opens ":/demonstrativos/x.json". A name with no
// such resource throws before any JSON is parsed.
LeiauteDemonstrativo LeiauteDemonstrativo::le(const QString& nome, const QString& variante)
{
    QFile f(Recursos + nome + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        throw ErroDefinicao(QStringLiteral("Leiaute de demonstrativo não encontrado: %1").arg(nome));
    return deJson(f.readAll(), nome, variante);
}

// The names are sorted and can be given straight to le.
QStringList LeiauteDemonstrativo::nomes()
{
    QStringList r;
    for (const QString& arquivo : QDir(Recursos).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        r << arquivo.chopped(5);
    return r;
}

// Looks only at the keys under "variantes" and checks nothing else, so a name given here may still
// fail when le reads it. A layout without that key gives an empty list.
QStringList LeiauteDemonstrativo::variantes(const QString& nome)
{
    QFile f(Recursos + nome + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        throw ErroDefinicao(QStringLiteral("Leiaute de demonstrativo não encontrado: %1").arg(nome));
    const QJsonObject o = LeitorJson::documento(f.readAll(), nome + QStringLiteral(".json"));
    return o.value(QStringLiteral("variantes")).toObject().keys();
}

// Gives null for an unknown line. The pointer leads into linhas, so it must not be kept across a
// change to that list.
const LinhaLeiaute* LeiauteDemonstrativo::linha(int campo) const
{
    const int i = indiceLinha(campo);
    return i < 0 ? nullptr : &linhas.at(i);
}

// Searches from the start, because lines need not be in numeric order. Gives the position, or -1
// if the number is not there.
int LeiauteDemonstrativo::indiceLinha(int campo) const
{
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).campo == campo) return i;
    return -1;
}

// The index returned is the one that tipos, nomes and packed addresses use; -1 means no such
// column.
int LeiauteDemonstrativo::indiceColuna(const QString& id) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).id == id) return i;
    return -1;
}

QString LeiauteDemonstrativo::tituloSecao(int campo) const
{
    const LinhaLeiaute* l = linha(campo);
    // secao counts from 1, hence the subtraction. An unknown line and a layout without sections
    // both give an empty text.
    return l && l->secao > 0 ? secoes.at(l->secao - 1).titulo : QString();
}

// Registers a function that the reports can call with a layout's name and variant. It keeps no
// copy: each call reads the resource and checks it anew, and a missing layout throws from that
// call.
void InstalaLinhasNosRelatorios()
{
    plataforma::relatorio::InstalaFonteLinhas([](const QString& nome, const QString& variante) {
        const LeiauteDemonstrativo l = LeiauteDemonstrativo::le(nome, variante);
        QHash<qint64, plataforma::relatorio::EstiloLinha> r;
        // A highlighted line is passed as bold even if "negrito" is not set. A line whose caption
        // comes from the catalogue is passed with an empty text, since the layout has none for it.
        for (const LinhaLeiaute& linha : l.linhas)
            r.insert(linha.campo, {linha.recuo, linha.negrito || linha.destaque, linha.secao, l.tituloSecao(linha.campo),
                                   linha.doCatalogo ? QString() : linha.legenda});
        return r;
    });
}

}  // namespace comum
