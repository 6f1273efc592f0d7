/*
 * Turns the JSON text of a report definition into a DefinicaoRelatorio, or throws ErroRelatorio
 * with the place and the reason. Reading a file hands its bytes to deJson, which wraps the root
 * object in a Leitor and takes the values from it one by one, filling in defaults for absent keys.
 * Nested objects get a Leitor of their own, with a longer place and their own set of accepted
 * keys. The main list is read from the root object itself, and child lists by recursion through
 * leLista. A separate, lenient path reads only the version number.
 */
#include "DefinicaoRelatorio.h"

#include "ControleRelatorio.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace plataforma::relatorio {

namespace {

// Reads one JSON object, remembering where it is so that every fault names its place.
class Leitor {
public:
    // Checks no key names. leLista needs this for the main list, because a list's own set of keys
    // would refuse root keys such as "versao".
    Leitor(const QJsonObject& o, QString lugar) : o_(o), lugar_(std::move(lugar)) {}
    // The names are checked before a value of the object is read, so a misspelled optional key
    // fails instead of silently leaving its default in force.
    Leitor(const QJsonObject& o, QString lugar, std::initializer_list<const char*> chaves)
        : o_(o), lugar_(std::move(lugar))
    {
        QSet<QString> aceitas;
        for (const char* c : chaves) aceitas.insert(QString::fromLatin1(c));
        aceitas.insert(QStringLiteral("nota"));  // a comment for the next author
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!aceitas.contains(it.key())) falha(QStringLiteral("chave desconhecida \"%1\"").arg(it.key()));
    }

    // Being noreturn, it lets leFormato and leAlinhamento end on a call to it without a return
    // value.
    [[noreturn]] void falha(const QString& motivo) const
    {
        throw ErroRelatorio(lugar_.isEmpty() ? motivo : lugar_ + QStringLiteral(": ") + motivo);
    }
    // Extends the place by one step: "vendas.rpt" and "colunas[2]" give "vendas.rpt.colunas[2]",
    // with indices counted from 0.
    QString lugar(const QString& sub) const { return lugar_.isEmpty() ? sub : lugar_ + u'.' + sub; }
    bool tem(const char* chave) const { return o_.contains(QLatin1String(chave)); }

    // An absent key gives `padrao`, but a JSON null is a present value and fails as not being a
    // text. A required text may not be blank, an optional one may. The text comes back untrimmed.
    QString texto(const char* chave, bool obrigatorio = false, const QString& padrao = {}) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (v.isUndefined()) {
            if (obrigatorio) falha(QStringLiteral("falta \"%1\"").arg(QLatin1String(chave)));
            return padrao;
        }
        if (!v.isString()) falha(QStringLiteral("\"%1\" deve ser um texto").arg(QLatin1String(chave)));
        if (obrigatorio && v.toString().trimmed().isEmpty())
            falha(QStringLiteral("\"%1\" está vazio").arg(QLatin1String(chave)));
        return v.toString();
    }
    // The minimum binds only a value that is present, so a default may lie below it: "tamanho"
    // defaults to 0 although a written size starts at 5.
    double numero(const char* chave, double padrao, double minimo) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (v.isUndefined()) return padrao;
        if (!v.isDouble() || v.toDouble() < minimo)
            falha(QStringLiteral("\"%1\" deve ser um número a partir de %2").arg(QLatin1String(chave)).arg(minimo));
        return v.toDouble();
    }
    bool logico(const char* chave, bool padrao) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (v.isUndefined()) return padrao;
        if (!v.isBool()) falha(QStringLiteral("\"%1\" deve ser true ou false").arg(QLatin1String(chave)));
        return v.toBool();
    }
    // An absent list and an empty one both come back empty, unless the list is required; then each
    // fails with its own message.
    QJsonArray lista(const char* chave, bool obrigatorio = false) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (v.isUndefined()) {
            if (obrigatorio) falha(QStringLiteral("falta \"%1\"").arg(QLatin1String(chave)));
            return {};
        }
        if (!v.isArray()) falha(QStringLiteral("\"%1\" deve ser uma lista").arg(QLatin1String(chave)));
        if (obrigatorio && v.toArray().isEmpty()) falha(QStringLiteral("\"%1\" está vazia").arg(QLatin1String(chave)));
        return v.toArray();
    }
    // An absent key gives an empty object, as toObject does for an undefined value. A caller that
    // must tell absent from empty asks `tem` first, as is done for "filhos" and "linhasDe".
    QJsonObject objeto(const char* chave) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (!v.isUndefined() && !v.isObject())
            falha(QStringLiteral("\"%1\" deve ser um objeto").arg(QLatin1String(chave)));
        return v.toObject();
    }
    // Unlike `texto`, this trims what it returns, and a blank entry fails even though the list
    // itself is optional.
    QStringList textos(const char* chave) const
    {
        QStringList r;
        const QJsonArray a = lista(chave);
        for (const QJsonValue& v : a) {
            if (!v.isString() || v.toString().trimmed().isEmpty())
                falha(QStringLiteral("\"%1\" deve ser uma lista de nomes").arg(QLatin1String(chave)));
            r << v.toString().trimmed();
        }
        return r;
    }

private:
    // Held by value (Qt shares the data until a change), so a Leitor may be built from a temporary
    // such as the result of `objeto`.
    QJsonObject o_;
    QString lugar_;
};

QJsonObject comoObjeto(const Leitor& pai, const QJsonValue& v, const QString& lugar)
{
    if (!v.isObject()) pai.falha(QStringLiteral("%1 deve ser um objeto").arg(lugar));
    return v.toObject();
}

// The word must match exactly, in lower case: "Moeda" fails where "moeda" passes.
Formato leFormato(const Leitor& l)
{
    const QString f = l.texto("formato", false, QStringLiteral("texto"));
    if (f == u"texto") return Formato::Texto;
    if (f == u"inteiro") return Formato::Inteiro;
    if (f == u"moeda") return Formato::Moeda;
    if (f == u"data") return Formato::Data;
    if (f == u"percentual") return Formato::Percentual;
    l.falha(QStringLiteral("formato \"%1\" desconhecido (texto, inteiro, moeda, data, percentual)").arg(f));
}

// The format must be read first, since the default follows from it: inteiro, moeda and percentual
// go to the right, texto and data to the left. The result holds only the horizontal flag; the
// layout adds the vertical one when it draws.
int leAlinhamento(const Leitor& l, Formato formato)
{
    const bool numero = formato == Formato::Inteiro || formato == Formato::Moeda || formato == Formato::Percentual;
    const QString a = l.texto("alinhamento", false, numero ? QStringLiteral("direita") : QStringLiteral("esquerda"));
    if (a == u"esquerda") return Qt::AlignLeft;
    if (a == u"centro") return Qt::AlignHCenter;
    if (a == u"direita") return Qt::AlignRight;
    l.falha(QStringLiteral("alinhamento \"%1\" desconhecido (esquerda, centro, direita)").arg(a));
}

// Calls itself for "filhos", so a child list may have a child list of its own. The place grows
// along with it, as in "vendas.rpt.filhos.colunas[0]".
ListaRelatorio leLista(const QJsonObject& o, const QString& lugar, bool principal)
{
    // The main list's keys sit on the definition itself, whose keys are checked there.
    const Leitor l = principal ? Leitor(o, lugar)
                               : Leitor(o, lugar, {"titulo", "consulta", "colunas", "negrito", "recuo", "filhos"});
    ListaRelatorio r;
    // On the root object "titulo" is the report's title, which deJson reads, so the main list's
    // own title stays empty.
    if (!principal) r.titulo = l.texto("titulo");
    r.consulta = l.texto("consulta", true);
    r.campoNegrito = l.texto("negrito");
    r.campoRecuo = l.texto("recuo");
    const QJsonArray colunas = l.lista("colunas", true);
    for (int i = 0; i < colunas.size(); ++i) {
        const QString aqui = l.lugar(QStringLiteral("colunas[%1]").arg(i));
        const Leitor c(comoObjeto(l, colunas.at(i), aqui), aqui,
                       {"campo", "titulo", "largura", "formato", "alinhamento", "soma"});
        ColunaRelatorio col;
        col.campo = c.texto("campo", true);
        col.titulo = c.texto("titulo");
        // The limit of 0.01, together with the required first column, keeps the sum of the widths
        // above zero; Geometria::de divides by that sum.
        col.largura = c.numero("largura", 1, 0.01);
        col.formato = leFormato(c);
        col.alinhamento = leAlinhamento(c, col.formato);
        col.soma = c.logico("soma", false);
        // The layout's sums keep one accumulator for money and one for whole numbers, so texto,
        // data and percentual columns are refused here.
        if (col.soma && col.formato != Formato::Moeda && col.formato != Formato::Inteiro)
            c.falha(QStringLiteral("só colunas de moeda ou inteiro somam"));
        r.colunas << col;
    }
    if (l.tem("filhos")) {
        const QString aqui = l.lugar(QStringLiteral("filhos"));
        r.filhos = std::make_shared<ListaRelatorio>(leLista(l.objeto("filhos"), aqui, false));
    }
    return r;
}

}  // namespace

// Checks the JSON syntax, then the root keys, then the values in turn. The first fault ends the
// reading with an exception, so a half-filled definition is not returned.
DefinicaoRelatorio DefinicaoRelatorio::deJson(const QByteArray& json, const QString& origem)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw ErroRelatorio(QStringLiteral("%1: JSON inválido na posição %2: %3")
                                .arg(origem)
                                .arg(erro.offset)
                                .arg(erro.errorString()));
    if (!doc.isObject()) throw ErroRelatorio(QStringLiteral("%1: a definição deve ser um objeto JSON").arg(origem));
    const QJsonObject o = doc.object();
    const Leitor l(o, origem,
                   {"versao", "titulo", "pagina", "fonte", "cabecalho", "rodape", "tabelas", "parametros", "formulas",
                    "consulta", "colunas", "negrito", "recuo", "filhos", "grupos", "total", "linhasFinais",
                    "semLinhas", "linhasDe"});
    DefinicaoRelatorio d;
    const QJsonValue versao = o.value(QLatin1String("versao"));
    // toInt gives 0 for a number with a fraction or beyond the int range, so the last comparison
    // refuses 1.5 (1.5 against 0) and accepts 2.
    if (!versao.isDouble() || versao.toDouble() < 1 || versao.toDouble() != double(versao.toInt()))
        l.falha(QStringLiteral("\"versao\" deve ser um número inteiro a partir de 1"));
    d.versao = versao.toInt();
    d.titulo = l.texto("titulo", true);
    const QString pagina = l.texto("pagina", false, QStringLiteral("retrato"));
    if (pagina != u"retrato" && pagina != u"paisagem")
        l.falha(QStringLiteral("\"pagina\" deve ser \"retrato\" ou \"paisagem\""));
    d.paisagem = pagina == u"paisagem";
    d.fonte = l.numero("fonte", 8, 5);
    const QJsonArray cab = l.lista("cabecalho");
    for (int i = 0; i < cab.size(); ++i) {
        const QJsonValue v = cab.at(i);
        LinhaCabecalho c;
        // A bare text is short for an object with only "texto". It is also the form in which the
        // text may be blank, which leaves an empty line in the heading.
        if (v.isString()) {
            c.texto = v.toString();
        } else {
            const QString aqui = l.lugar(QStringLiteral("cabecalho[%1]").arg(i));
            const Leitor lc(comoObjeto(l, v, aqui), aqui, {"texto", "negrito", "tamanho"});
            c.texto = lc.texto("texto", true);
            c.negrito = lc.logico("negrito", false);
            c.tamanho = lc.numero("tamanho", 0, 5);
        }
        d.cabecalho << c;
    }
    // Covers both an absent "cabecalho" and an empty list. The size 0 leaves the choice of size to
    // the layout.
    if (d.cabecalho.isEmpty()) d.cabecalho << LinhaCabecalho{QStringLiteral("{titulo}"), true, 0};
    d.rodape = l.texto("rodape", false, QStringLiteral("Emitido em {data_impressao}"));
    const QJsonObject tabelas = l.objeto("tabelas");
    for (auto it = tabelas.begin(); it != tabelas.end(); ++it) {
        if (!it.value().isString() || it.value().toString().trimmed().isEmpty())
            l.falha(QStringLiteral("\"tabelas\": o nome de \"%1\" na consulta deve ser um texto").arg(it.key()));
        // The key is stored in lower case, so a lookup has to use lower case too; the name on the
        // query's side keeps its letters and loses only outer blanks.
        d.tabelas.insert(it.key().toLower(), it.value().toString().trimmed());
    }
    d.parametros = l.textos("parametros");
    d.formulas = l.textos("formulas");
    d.lista = leLista(o, origem, true);
    // The order in the file is the nesting order: the layout takes entry 0 as the outermost group.
    const QJsonArray grupos = l.lista("grupos");
    for (int i = 0; i < grupos.size(); ++i) {
        const QString aqui = l.lugar(QStringLiteral("grupos[%1]").arg(i));
        const Leitor g(comoObjeto(l, grupos.at(i), aqui), aqui, {"campo", "cabecalho", "rodape"});
        d.grupos << GrupoRelatorio{g.texto("campo", true), g.texto("cabecalho"), g.texto("rodape")};
    }
    d.total = l.texto("total");
    // Final lines name their values by column field, and the layout finds them by exact match,
    // letter case included. A name outside this set would never print, so it fails here.
    QSet<QString> campos;
    for (const auto& c : d.lista.colunas) campos.insert(c.campo);
    const QJsonArray finais = l.lista("linhasFinais");
    for (int i = 0; i < finais.size(); ++i) {
        const QString aqui = l.lugar(QStringLiteral("linhasFinais[%1]").arg(i));
        const Leitor f(comoObjeto(l, finais.at(i), aqui), aqui, {"texto", "valores", "negrito"});
        LinhaFinal lf;
        lf.texto = f.texto("texto", true);
        lf.negrito = f.logico("negrito", true);
        const QJsonObject valores = f.objeto("valores");
        for (auto it = valores.begin(); it != valores.end(); ++it) {
            if (!campos.contains(it.key())) f.falha(QStringLiteral("\"%1\" não é campo de uma coluna").arg(it.key()));
            if (!it.value().isString()) f.falha(QStringLiteral("o valor de \"%1\" deve ser um texto").arg(it.key()));
            lf.valores.insert(it.key(), it.value().toString());
        }
        d.linhasFinais << lf;
    }
    d.semLinhas = l.texto("semLinhas", false, QStringLiteral("Nenhuma informação encontrada para o período."));
    if (l.tem("linhasDe")) {
        const QString aqui = l.lugar(QStringLiteral("linhasDe"));
        const Leitor ld(l.objeto("linhasDe"), aqui, {"leiaute", "variante", "campo", "legenda", "catalogo"});
        // Required once "linhasDe" is present, so an empty `leiaute` in the finished definition
        // means the key was absent.
        d.linhasDe.leiaute = ld.texto("leiaute", true);
        d.linhasDe.variante = ld.texto("variante");
        // Passing the current value as the default keeps the struct's initial "campo" when the key
        // is absent.
        d.linhasDe.campo = ld.texto("campo", false, d.linhasDe.campo);
        d.linhasDe.legenda = ld.texto("legenda");
        d.linhasDe.catalogo = ld.texto("catalogo");
    }
    return d;
}

DefinicaoRelatorio DefinicaoRelatorio::le(const QString& caminho)
{
    QFile f(caminho);
    // The isFile test turns away a directory. A missing file and one that cannot be opened give
    // the same message with the full path, while faults found later carry just the file name.
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly))
        throw ErroRelatorio(QStringLiteral("Arquivo de relatório não encontrado: %1").arg(caminho));
    return deJson(f.readAll(), QFileInfo(caminho).fileName());
}

int DefinicaoRelatorio::versaoDoArquivo(const QString& caminho)
{
    QFile f(caminho);
    // Parses the text but skips the shape checks, so a version above 0 does not mean that deJson
    // accepts the file. Broken JSON, a root that is not an object, and a "versao" that is a text
    // or has a fraction give 0.
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    return doc.isObject() ? doc.object().value(QLatin1String("versao")).toInt() : 0;
}

}  // namespace plataforma::relatorio
