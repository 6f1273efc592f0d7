/*
 * Turns the JSON layouts built into the program into checked structures and keeps each one after
 * its first reading. CarregaLayout works from the outside in: the layout, its records, then each
 * record's fields, checks, id and parent. It refuses a layout whose parts do not fit together, so
 * a run does not discover that halfway through a file. LayoutDoAnexo and LayoutDedicado are the
 * cached ways in, by annex number and by name. The field lookups serve both the loader's own
 * checks and the code that reads lines.
 */
#include "Layout.h"

#include "core/CatalogoAnexos.h"
#include "platform/base/LeitorJson.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <memory>
#include <stdexcept>

namespace importacao {

namespace {
// Field names are ASCII identifiers: their hash folds ASCII letters only, and a name that
// differs from the layout's in the case of another letter is still found by the full compare.
size_t hashSemCaixa(QStringView nome)
{
    // FNV-1a, taken over whole UTF-16 units instead of bytes. "Valor" and "VALOR" give the same
    // hash; equal hashes do not prove equal names, so the caller still compares.
    size_t h = 14695981039346656037u;
    for (const QChar c : nome) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') u += u'a' - u'A';
        h = (h ^ u) * 1099511628211u;
    }
    return h;
}
}  // namespace

// Finds a field by name without regard to case, or gives -1. The hashes only spare string
// comparisons and are used when there is one for each field; a record whose fields were filled
// without them still works through the second loop.
int RegistroLayout::indice(QStringView nome) const
{
    if (hashesDosNomes.size() == campos.size()) {
        const size_t h = hashSemCaixa(nome);
        for (qsizetype i = 0; i < campos.size(); ++i)
            if (hashesDosNomes[i] == h && campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return int(i);
    }
    // Also reached when the hash pass found nothing, so a name the record lacks costs both passes.
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// Looks a name up by the address of its literal, so the text is compared only the first time that
// address is seen. The argument must be a real literal: a buffer reused for another name would get
// the earlier name's position.
int RegistroLayout::indiceDoLiteral(const char* nome) const
{
    // One slot per address group: dropping the low 3 bits sends addresses 0x1000 and 0x1008 to
    // neighbouring slots. Two literals that share a slot merely replace each other, and the hash
    // below still knows both.
    LiteralVisto& visto = literaisVistos[(reinterpret_cast<quintptr>(nome) >> 3) % literaisVistos.size()];
    if (visto.nome == nome) return visto.indice;
    auto it = indicesDosLiterais.constFind(nome);
    // A name that is not in the record is remembered too, as -1.
    if (it == indicesDosLiterais.constEnd()) it = indicesDosLiterais.insert(nome, indice(QString::fromLatin1(nome)));
    visto = {nome, *it};
    return *it;
}

// The pointer goes into the record's own list: it is good only while the record lives and its
// fields are not changed.
const CampoLayout* RegistroLayout::campo(const QString& nome) const
{
    const int i = indice(nome);
    return i < 0 ? nullptr : &campos[i];
}

// Unlike field names, types are compared exactly, case included. A null result is the caller's
// sign of an unknown type.
const RegistroLayout* LayoutImportacao::registro(QStringView tipo) const
{
    for (const RegistroLayout& r : registros)
        if (r.tipo == tipo) return &r;
    return nullptr;
}

namespace {

// Reads one JSON object, refusing keys it does not know: a misspelt key in a layout would
// otherwise silently take its default.
using Leitor = plataforma::LeitorJson;

Conversao conversao(Leitor& l, const QString& nome)
{
    static const QMap<QString, Conversao> nomes{{QStringLiteral("texto"), Conversao::Texto},
                                                {QStringLiteral("inteiro"), Conversao::Inteiro},
                                                {QStringLiteral("moeda"), Conversao::Moeda},
                                                {QStringLiteral("numero"), Conversao::Numero},
                                                {QStringLiteral("data"), Conversao::Data},
                                                {QStringLiteral("mapa"), Conversao::Mapa},
                                                {QStringLiteral("sequencia"), Conversao::Sequencia}};
    const auto it = nomes.constFind(nome);
    // falha() must not return: the next line would read past the end of the map.
    if (it == nomes.constEnd()) l.falha(QStringLiteral("conversão desconhecida \"%1\"").arg(nome));
    return *it;
}

// Reads one field and then checks that its settings agree. `aparaPadrao` is the record's own
// trimming choice, which the field may override.
CampoLayout leCampo(const QJsonValue& v, const QString& onde, bool aparaPadrao)
{
    if (!v.isObject()) throw std::runtime_error((onde + QStringLiteral(": campo deve ser um objeto")).toStdString());
    const QJsonObject o = v.toObject();
    // Worked out before the reader exists, so that its error messages can say which field is at
    // fault.
    const QString rotulo = o.value(QStringLiteral("nome")).toString(o.value(QStringLiteral("coluna")).toString());
    Leitor lc(o, onde + QStringLiteral(" / ") + rotulo);
    CampoLayout c;
    c.coluna = lc.texto("coluna");
    // A field read but not stored has only a name; a stored one may leave the name out and go by
    // its column.
    c.nome = lc.texto("nome", c.coluna);
    if (c.nome.isEmpty()) lc.falha(QStringLiteral("campo sem nome nem coluna"));
    c.inicio = int(lc.inteiro("de", 0, true));
    c.fim = int(lc.inteiro("ate", 0, true));
    // Positions count from 1 and include both ends: "de" 12 with "ate" 17 is six characters, and
    // equal values make a field of one.
    if (c.inicio < 1 || c.fim < c.inicio) lc.falha(QStringLiteral("posições inválidas"));
    c.apara = lc.logico("apara", aparaPadrao);
    c.conversao = conversao(lc, lc.texto("conversao", QStringLiteral("texto")));
    c.chave = lc.logico("chave", false);
    c.soNovo = lc.logico("soNovo", false);
    c.opcional = lc.logico("opcional", false);
    c.persistente = lc.logico("persistente", false);
    if (const auto m = lc.objeto("mapa")) {
        for (auto it = m->begin(); it != m->end(); ++it) {
            if (!it.value().isString()) lc.falha(QStringLiteral("o mapa deve dar textos"));
            c.mapa.insert(it.key(), it.value().toString());
        }
    }
    c.mapaPadrao = lc.texto("padrao");
    // What the field holds, for its document: a dedicated importer reads its fields itself.
    c.formato = conversao(lc, lc.texto("formato", lc.texto("conversao", QStringLiteral("texto"))));
    c.documento = lc.texto("documento");
    // Must follow the last key read: a key asked for after this point would already have been
    // refused as unknown.
    lc.confere();
    // The map and its conversion are required together, in both directions; a map under another
    // conversion would never be applied.
    if (c.conversao == Conversao::Mapa && c.mapa.isEmpty()) lc.falha(QStringLiteral("conversão mapa sem mapa"));
    if (c.conversao != Conversao::Mapa && (!c.mapa.isEmpty() || !c.mapaPadrao.isEmpty()))
        lc.falha(QStringLiteral("mapa numa conversão que não é mapa"));
    // Both settings concern the stored column, so they mean nothing for a field that has none.
    if ((c.chave || c.soNovo) && c.coluna.isEmpty()) lc.falha(QStringLiteral("chave ou soNovo sem coluna"));
    if (c.conversao == Conversao::Sequencia && !c.coluna.isEmpty())
        lc.falha(QStringLiteral("o número de sequência não é gravado"));
    if (c.opcional && c.conversao != Conversao::Inteiro && c.conversao != Conversao::Numero)
        lc.falha(QStringLiteral("opcional só vale para inteiro e numero"));
    return c;
}

IdLayout leId(const QJsonObject& o, const QString& onde)
{
    Leitor l(o, onde + QStringLiteral(" / id"));
    IdLayout id;
    id.coluna = l.texto("coluna", {}, true);
    id.porBimestre = l.logico("porBimestre", false);
    id.limite = l.inteiro("limite", 0);
    id.maximoNovo = l.inteiro("maximoNovo", 0);
    id.sempre = l.logico("sempre", false);
    l.confere();
    return id;
}

ConferenciaLayout leConferencia(const QJsonValue& v, const QString& onde)
{
    // A value that is not an object gives an empty one here, which lets the reader be built first
    // and name the place in its refusal.
    Leitor l(v.toObject(), onde + QStringLiteral(" / conferência"));
    if (!v.isObject()) l.falha(QStringLiteral("deve ser um objeto"));
    ConferenciaLayout c;
    c.campo = l.texto("campo", {}, true);
    c.tabela = l.texto("tabela", {}, true);
    c.coluna = l.texto("coluna", {}, true);
    c.inteiro = l.logico("inteiro", false);
    c.mensagem = l.texto("mensagem");
    c.registra = l.logico("registra", false);
    c.codigo = int(l.inteiro("codigo", 0));
    c.assunto = l.texto("assunto");
    l.confere();
    // There are two kinds of check. A logged one needs a code other than 0 and a subject; any
    // other needs a message. With "registra" true, code 200 and no subject, the layout is refused
    // even if a message is given.
    if (c.registra ? (c.codigo == 0 || c.assunto.isEmpty()) : c.mensagem.isEmpty())
        l.falha(QStringLiteral("conferência sem mensagem (ou, registrada, sem código e assunto)"));
    return c;
}

// Describes where a record's parent row is looked up: in one table, or in one of several picked by
// the value of a selector field.
PaiLayout lePai(const QJsonObject& o, const QString& onde)
{
    Leitor l(o, onde + QStringLiteral(" / pai"));
    PaiLayout p;
    p.seletor = l.texto("seletor");
    const auto origem = [&](const QJsonObject& x) {
        Leitor lo(x, l.lugar());
        PaiLayout::Origem r{lo.texto("tabela", {}, true), lo.texto("colunaId", {}, true)};
        lo.confere();
        return r;
    };
    // The single table is stored under the empty key, so both forms share one map.
    if (const auto t = l.objeto("origem")) p.opcoes.insert(QString(), origem(*t));
    if (const auto op = l.objeto("opcoes")) {
        for (auto it = op->begin(); it != op->end(); ++it) {
            if (!it.value().isObject()) l.falha(QStringLiteral("opção deve ser um objeto"));
            p.opcoes.insert(it.key(), origem(it.value().toObject()));
        }
    }
    p.campoCodigo = l.texto("campoCodigo", {}, true);
    p.colunaCodigo = l.texto("colunaCodigo", {}, true);
    p.coluna = l.texto("coluna", {}, true);
    p.chave = l.logico("chave", false);
    p.mensagem = l.texto("mensagem", {}, true);
    p.campoMensagem = l.texto("campoMensagem", p.campoCodigo);
    l.confere();
    // Exactly one form is allowed. No selector requires the empty key, and a selector forbids it:
    // "origem" together with "seletor" fails, as does "opcoes" without "seletor".
    if (p.opcoes.isEmpty() || (p.seletor.isEmpty() != p.opcoes.contains(QString())))
        l.falha(QStringLiteral("dê \"origem\" (uma tabela) ou \"seletor\" com \"opcoes\""));
    return p;
}

// Reads one record, then makes the checks that need all its parts at hand. Those at the end
// compare names across fields, checks and parent, so they cannot move up into the readers of the
// single parts.
RegistroLayout leRegistro(const QJsonValue& v, const QString& onde)
{
    if (!v.isObject()) throw std::runtime_error((onde + QStringLiteral(": registro deve ser um objeto")).toStdString());
    Leitor l(v.toObject(), onde);
    RegistroLayout r;
    r.tipo = l.texto("tipo", QStringLiteral("1"));
    const QString aqui = onde + QStringLiteral(" / registro ") + r.tipo;
    const QString escrita = l.texto("escrita", QStringLiteral("chave"));
    // A record the importer writes itself names its table only to be checked against the schema.
    r.tabela = l.texto("tabela", {}, escrita != u"propria");
    r.colunaBimestre = l.texto("colunaBimestre", QStringLiteral("BimReferencia"));
    if (escrita == u"propria")
        r.escrita = Escrita::Propria;
    else if (escrita == u"chave")
        r.escrita = Escrita::PorChave;
    else if (escrita == u"numerada")
        r.escrita = Escrita::Numerada;
    else if (escrita == u"nova")
        r.escrita = Escrita::Nova;
    else
        l.falha(QStringLiteral("escrita desconhecida \"%1\"").arg(escrita));
    if (const auto id = l.objeto("id")) r.id = leId(*id, aqui);
    // Read before the fields because it is the default each of them starts from.
    const bool apara = l.logico("apara", false);
    for (const QJsonValue& c : l.lista("campos")) r.campos << leCampo(c, aqui, apara);
    // Same order as the fields, since indice() takes position i in one list for position i in the
    // other. Code that changes the fields later must rebuild this list.
    for (const CampoLayout& c : r.campos) r.hashesDosNomes << hashSemCaixa(c.nome);
    for (const QJsonValue& c : l.lista("conferencias")) r.conferencias << leConferencia(c, aqui);
    if (const auto p = l.objeto("pai")) r.pai = lePai(*p, aqui);
    l.confere();

    if (r.escrita == Escrita::Numerada && (!r.id || !r.id->porBimestre))
        l.falha(QStringLiteral("escrita numerada precisa de um id por bimestre"));
    QSet<QString> nomes;
    for (const CampoLayout& c : r.campos) {
        // Compared in lower case because indice() ignores case: of "Valor" and "VALOR" only the
        // first could ever be found.
        if (nomes.contains(c.nome.toLower())) l.falha(QStringLiteral("campo repetido \"%1\"").arg(c.nome));
        nomes.insert(c.nome.toLower());
        // A key serves to find an existing row, which only the write by key does.
        if (c.chave && r.escrita != Escrita::PorChave) l.falha(QStringLiteral("chave numa escrita que sempre cria"));
    }
    // Names used by the checks and the parent are resolved at load time, so a misspelt one stops
    // the layout and not a line of somebody's file.
    const auto exige = [&](const QString& campo) {
        if (!r.campo(campo)) l.falha(QStringLiteral("campo \"%1\" não existe no registro").arg(campo));
    };
    for (const ConferenciaLayout& c : r.conferencias) exige(c.campo);
    if (r.pai) {
        exige(r.pai->campoCodigo);
        exige(r.pai->campoMensagem);
        if (!r.pai->seletor.isEmpty()) exige(r.pai->seletor);
    }
    return r;
}

}  // namespace

// `nome` only labels the errors. The cross-checks wait until all records are read, and every
// failure throws, so a layout that is returned has passed them all.
LayoutImportacao CarregaLayout(const QByteArray& json, const QString& nome)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &erro);
    if (doc.isNull() || !doc.isObject())
        throw std::runtime_error((nome + QStringLiteral(": JSON inválido: ") + erro.errorString()).toStdString());
    Leitor l(doc.object(), nome);
    LayoutImportacao lay;
    lay.anexo = int(l.inteiro("anexo", 0, true));
    if (const auto e = l.objeto("existencia")) {
        Leitor le(*e, nome + QStringLiteral(" / existencia"));
        lay.tabelaExistencia = le.texto("tabela", {}, true);
        lay.filtroColuna = le.texto("filtroColuna");
        lay.filtroCampo = le.texto("filtroCampo");
        le.confere();
        // A filter needs both its column and the field that supplies the value; one alone is
        // refused, neither means no filter.
        if (lay.filtroColuna.isEmpty() != lay.filtroCampo.isEmpty())
            le.falha(QStringLiteral("filtroColuna e filtroCampo vão juntos"));
    }
    lay.pergunta = l.logico("pergunta", true);
    lay.exclusoes = l.textos("exclusoes");
    lay.testaPrimeiraLinha = l.logico("testaPrimeiraLinha", true);
    lay.porTipo = l.logico("porTipo", false);
    lay.versao = int(l.inteiro("versao", 0));
    const QString desconhecido = l.texto("tipoDesconhecido", QStringLiteral("ignora"));
    lay.tipoDesconhecidoFatal = desconhecido == u"fatal";
    // Anything but the two words is taken as a record type: "1" has unknown lines handled as
    // record "1". Whether that record exists can be tested only further down, once the records are
    // known.
    if (desconhecido != u"ignora" && desconhecido != u"fatal") lay.tipoDesconhecidoComo = desconhecido;
    if (const auto j = l.objeto("janela")) {
        Leitor lj(*j, nome + QStringLiteral(" / janela"));
        lay.janela.legenda = lj.texto("legenda", {}, true);
        lay.janela.tituloDialogo = lj.texto("tituloDialogo", {}, true);
        lay.janela.tipos = lj.textos("tipos");
        lay.janela.recusaTipo = lj.texto("recusaTipo", {}, true);
        lay.janela.prefixoLog = lj.texto("prefixoLog", {}, true);
        lay.janela.rotuloLog = lj.texto("rotuloLog", {}, true);
        lj.confere();
        // The window part may be missing here; LayoutDedicado is the one that insists on it.
        if (lay.janela.tipos.isEmpty()) lj.falha(QStringLiteral("\"tipos\" está vazia"));
    }
    for (const QJsonValue& r : l.lista("registros")) lay.registros << leRegistro(r, nome);
    l.confere();
    if (lay.registros.isEmpty()) l.falha(QStringLiteral("nenhum registro"));
    // Without "porTipo" nothing chooses among records, so there must be exactly one.
    if (!lay.porTipo && lay.registros.size() != 1) l.falha(QStringLiteral("vários registros sem porTipo"));
    QSet<QString> tipos;
    for (const RegistroLayout& r : lay.registros) {
        // A type is matched with a single character of the line, so a longer one could not be met,
        // and a repeated one would hide the second record.
        if (r.tipo.size() != 1 || tipos.contains(r.tipo)) l.falha(QStringLiteral("tipo de registro inválido ou repetido"));
        tipos.insert(r.tipo);
    }
    if (!lay.tipoDesconhecidoComo.isEmpty() && !tipos.contains(lay.tipoDesconhecidoComo))
        l.falha(QStringLiteral("tipoDesconhecido deve ser \"ignora\", \"fatal\" ou o tipo de um registro"));
    if (!lay.filtroCampo.isEmpty()) {
        // The filter is looked for in the first record only; the test for an empty list above must
        // come before this.
        const CampoLayout* c = lay.registros.first().campo(lay.filtroCampo);
        if (!c || !c->persistente) l.falha(QStringLiteral("o filtro da existência deve ser um campo persistente"));
    }
    return lay;
}

namespace {
// Two digits, padded with zero: annex 2 gives anexo02.json, annex 13 gives anexo13.json.
QString recurso(int anexo) { return QStringLiteral(":/importacao/anexo%1.json").arg(anexo, 2, 10, QLatin1Char('0')); }
}  // namespace

QList<int> AnexosComLayout()
{
    QList<int> r;
    // An annex numbered above 42 would not be listed, though LayoutDoAnexo would still find its
    // file.
    for (int a = 1; a <= 42; ++a)
        if (QFile::exists(recurso(a))) r << a;
    return r;
}

QStringList LayoutsDedicados()
{
    QStringList r;
    for (const QString& f : QDir(QStringLiteral(":/importacao")).entryList({QStringLiteral("importa*.json")}, QDir::Files))
        r << f.chopped(5);
    return r;
}

const LayoutImportacao& LayoutDedicado(const QString& nome)
{
    // Held through shared pointers, so a reference already handed out stays good when the hash
    // grows.
    static QHash<QString, std::shared_ptr<const LayoutImportacao>> lidos;
    if (const auto it = lidos.constFind(nome); it != lidos.constEnd()) return **it;
    QFile f(QStringLiteral(":/importacao/%1.json").arg(nome));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: não foi possível ler").arg(f.fileName()).toStdString());
    auto lay = std::make_shared<const LayoutImportacao>(CarregaLayout(f.readAll(), f.fileName()));
    // A missing version reads as 0, so this test catches its absence. A layout refused here is not
    // stored, and the next call reads and refuses it again.
    if (lay->versao < 1) throw std::runtime_error(f.fileName().toStdString() + ": falta \"versao\"");
    if (lay->janela.legenda.isEmpty()) throw std::runtime_error(f.fileName().toStdString() + ": falta \"janela\"");
    lidos.insert(nome, lay);
    return *lay;
}

// A null result means the annex has no layout; one that exists but cannot be read or is wrong
// throws instead. The pointer belongs to the cache and must not be deleted.
const LayoutImportacao* LayoutDoAnexo(int anexo)
{
    // Read once; the layouts are part of the program and never change while it runs.
    static QHash<int, std::shared_ptr<const LayoutImportacao>> lidos;
    if (const auto it = lidos.constFind(anexo); it != lidos.constEnd()) return it->get();
    QFile f(recurso(anexo));
    if (!f.exists()) return nullptr;
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: não foi possível ler").arg(f.fileName()).toStdString());
    LayoutImportacao lido = CarregaLayout(f.readAll(), f.fileName());
    // Guards against a file copied under another annex's name: anexo13.json must itself say 13.
    if (lido.anexo != anexo) throw std::runtime_error(f.fileName().toStdString() + ": número do anexo diferente");
    if (lido.versao < 1) throw std::runtime_error(f.fileName().toStdString() + ": falta \"versao\"");
    // The windows an import closes first are the annex's entry windows, of every layout.
    if (const AnexoCatalogo* a = AnexoDoCatalogo(anexo)) lido.janelas = a->todasAsJanelas();
    // Made constant and stored only after the windows are filled in, since nothing may alter it
    // once shared.
    auto lay = std::make_shared<const LayoutImportacao>(std::move(lido));
    lidos.insert(anexo, lay);
    return lay.get();
}

}  // namespace importacao
