/*
 * Keeps table rows as one typed vector per field and turns the values back into grid cells on
 * request. A load empties the array, then passes each query row through Carga, which appends a row
 * and fills its cells; a failure while rows are read empties the array again. A text cell holds a
 * place, an index into the field's texts, and place 0 is the empty text whether the field uses its
 * list or its buffer. Edits go through guarda, or setMoeda for money, and leave the stored key
 * values alone; marcaGuardada brings those up to date.
 */
#include "MatrizLinhas.h"

#include "Conversoes.h"
#include "LeituraValor.h"
#include "platform/db/Banco.h"
#include "platform/db/LinhaConsulta.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BufferLinha.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

using plataforma::db::LinhaConsulta;
using plataforma::db::Valor;

namespace {
// Marks an empty date among the Julian days. 0 would not do, since it is itself a day number;
// valorDoNumero turns this mark back into an empty value.
constexpr qint64 DataNula = std::numeric_limits<qint64>::min();
// A field whose first texts of a load are this many different texts, none read twice, keeps
// its texts in one buffer from then on: looking for repeats would only cost a map entry and a
// string per row.
constexpr int AmostraDeUnicos = 512;

qint64 diaJuliano(const QDate& d) { return d.isValid() ? d.toJulianDay() : DataNula; }

// A row of a query being stepped through, as the load reads it.
class DaConsulta {
public:
    explicit DaConsulta(const LinhaConsulta& l) : l_(l) {}
    bool nulo(int i) const { return l_.ehNulo(i); }
    // The view may point into `apoio`, so it must be used up or copied before the next call with
    // the same `apoio`. The text is converted only when utf8 gives nothing.
    std::string_view bytes(int i, std::string& apoio) const
    {
        if (const auto b = l_.utf8(i)) return {b->data(), size_t(b->size())};
        apoio = l_.texto(i).toStdString();
        return apoio;
    }
    Moeda moeda(int i) const { return l_.moeda(i); }
    qint64 inteiro(int i) const { return l_.inteiro(i); }
    Valor campo(int i) const { return l_.campo(i); }

private:
    const LinhaConsulta& l_;
};

// The current row of a query already read.
class DoRecordset {
public:
    // Has the same reading methods as DaConsulta, so that Carga::linha, a template over the
    // source, serves both loads. A method linha or chaveDe comes to need must be added to both
    // classes.
    explicit DoRecordset(const plataforma::db::Recordset& rs) : rs_(rs) {}
    bool nulo(int i) const { return rs_.campo(i).ehNulo(); }
    std::string_view bytes(int i, std::string& apoio) const
    {
        apoio = rs_.campo(i).paraTexto().toStdString();
        return apoio;
    }
    Moeda moeda(int i) const { return rs_.campo(i).paraMoeda(); }
    qint64 inteiro(int i) const { return rs_.campo(i).paraInteiro(); }
    const Valor& campo(int i) const { return rs_.campo(i); }

private:
    const plataforma::db::Recordset& rs_;
};
}  // namespace

// One load: where each field comes from, and the texts each field already holds, so a code or
// description read again from row to row is kept once.
struct MatrizLinhas::Carga {
    // A find by string_view needs both the hash and the equality to be transparent: is_transparent
    // here and equal_to<> in the map. With only one of them the lookup would demand a std::string.
    struct HashBytes {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Texts by their UTF-8 bytes, looked up without making a string.
    using MapaBytes = std::unordered_map<std::string, quint32, HashBytes, std::equal_to<>>;

    struct PorCampo {
        // -1 means no column feeds the field: unless it has a registry, its cells keep the blank
        // value cresce gave them.
        int coluna = -1;
        QList<int> chave;             // with a registry: the query columns of the key parts
        MapaBytes registro;           // folded key -> place of its description
        quint32 ausente = 0;
        bool temRegistro = false;
        MapaBytes vistos;             // text -> place
        // The last text (or registry key) looked up and its place: sorted lists repeat a code
        // over many rows in a row.
        std::string ultimo;
        quint32 lugarUltimo = 0;
        bool temUltimo = false;
        // Counts only until the first repeat. Once `repetiu` is set, the field keeps its list of
        // texts and its map for the rest of the load.
        int novos = 0;                // different texts read while none repeated
        bool repetiu = false;
    };

    MatrizLinhas& m;
    bool guardadas;
    std::vector<PorCampo> porCampo;
    // Scratch strings reused from row to row to spare allocations. chaveDe returns a reference to
    // `chave`, so its result lasts only until the next call.
    std::string apoio, chave;

    Carga(MatrizLinhas& matriz, bool g) : m(matriz), guardadas(g), porCampo(matriz.campos_.size()) {}

    // A page: its rows' room at once, and each text field in its buffer from the start (place 0
    // the empty text, as in the list of texts).
    void preparaPagina()
    {
        if (m.pagina_ <= 0) return;
        const size_t n = size_t(m.pagina_);
        for (size_t f = 0; f < m.campos_.size(); ++f) {
            auto& c = m.campos_[f];
            // A registry field is left out because leRegistro has already put its descriptions in
            // `textos`; resetting the list here would lose them while the rows still pointed at
            // their places.
            if (c.tipo == Campo::Texto && !porCampo[f].temRegistro) {
                c.emBuffer = true;
                c.textos = {QString()};
                c.trechos.assign(1, Trecho{});
                c.trechos.reserve(n + 1);
                c.indices.reserve(n);
            } else if (c.tipo == Campo::Qualquer) {
                c.outros.reserve(n);
            } else if (c.tipo != Campo::Texto) {
                c.numeros.reserve(n);
            }
            if (c.chave) (c.numerica() ? c.numerosGuardados.reserve(n) : c.guardados.reserve(n));
        }
        m.guardada_.reserve(n);
    }

    static bool repete(PorCampo& pc, std::string_view chave)
    {
        return pc.temUltimo && std::string_view(pc.ultimo) == chave;
    }
    // Copies the bytes, as the caller's view may lie in a scratch string about to be overwritten,
    // and gives the place back so callers can return it directly.
    static quint32 lembra(PorCampo& pc, std::string_view chave, quint32 lugar)
    {
        pc.ultimo.assign(chave);
        pc.lugarUltimo = lugar;
        pc.temUltimo = true;
        return lugar;
    }

    // Finds or creates the place of a text, trying the cheapest way first: empty text, same text
    // as the row before, buffer, map, new entry. Empty texts count neither as new nor as repeats,
    // so a column with many blanks can still move to the buffer.
    quint32 lugarDosBytes(size_t f, std::string_view bytes)
    {
        if (bytes.empty()) return 0;
        auto& pc = porCampo[f];
        if (repete(pc, bytes)) {
            pc.repetiu = true;
            return pc.lugarUltimo;
        }
        auto& c = m.campos_[f];
        // In a buffer only a repeat of the text just before shares a place; other repeats are
        // written again, since no map is kept.
        if (c.emBuffer) return lembra(pc, bytes, acrescentaAoBuffer(c, bytes));
        const auto it = pc.vistos.find(bytes);
        if (it != pc.vistos.end()) {
            pc.repetiu = true;
            return lembra(pc, bytes, it->second);
        }
        const quint32 lugar = quint32(c.textos.size());
        c.textos.push_back(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
        // Example: with 512 different texts and no repeat, the first 511 enter the map at places 1
        // to 511. The last is pushed at place 512, the count reaches the limit, and the whole list
        // moves to the buffer with the same places, so `lugar` stays right. The map is then
        // dropped.
        if (!pc.repetiu && !pc.temRegistro && ++pc.novos == AmostraDeUnicos) {
            passaParaBuffer(c);
            pc.vistos = {};
        } else {
            pc.vistos.emplace(std::string(bytes), lugar);
        }
        return lembra(pc, bytes, lugar);
    }

    // A code the registry lacks is remembered like any other, so a run of rows with the same
    // unknown code is looked up once.
    quint32 lugarDaDescricao(PorCampo& pc, const std::string& chave)
    {
        if (repete(pc, chave)) return pc.lugarUltimo;
        const auto it = pc.registro.find(chave);
        return lembra(pc, chave, it != pc.registro.end() ? it->second : pc.ausente);
    }

    // The registry's key as the rows' key parts are matched against it: parts joined by a
    // separator no code holds, ASCII letters in lower case (the keys are NOCASE).
    template <class Fonte>
    const std::string& chaveDe(const Fonte& fonte, const QList<int>& colunas)
    {
        // Codes "AB" and "C1" give "ab", separator, "c1", separator. The separator keeps the parts
        // "a" and "bc" apart from "ab" and "c", which would otherwise join into the same key.
        // Letters outside ASCII are compared as they are.
        chave.clear();
        for (int c : colunas) {
            chave += fonte.bytes(c, apoio);
            chave += '\x1f';
        }
        for (char& ch : chave)
            if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        return chave;
    }

    void leRegistro(const plataforma::db::Banco& banco, size_t f, const Origem& o)
    {
        if (m.campos_[f].tipo != Campo::Texto)
            throw std::logic_error("MatrizLinhas: descrição de cadastro num campo que não é de texto");
        auto& pc = porCampo[f];
        auto& textos = m.campos_[f].textos;
        pc.temRegistro = true;
        pc.chave = o.chave;
        QList<int> partes;
        banco.percorre(o.registro, o.valores, [&](const LinhaConsulta& l) {
            // The number of key parts is known only from a registry row, so it is checked at the
            // first one. A registry without rows passes unchecked and every row then gets
            // `ausente`.
            if (partes.isEmpty()) {
                for (int c = 0; c + 1 < l.numeroCampos(); ++c) partes << c;
                if (partes.size() != pc.chave.size())
                    throw std::logic_error("MatrizLinhas: o cadastro e as linhas têm chaves de tamanhos diferentes");
            }
            const std::string& k = chaveDe(DaConsulta(l), partes);
            // When two registry rows fold to the same key, the first one read wins.
            if (pc.registro.contains(k)) return;
            pc.registro.emplace(k, quint32(textos.size()));
            textos.push_back(l.texto(l.numeroCampos() - 1));
        });
        // The text for unknown codes goes in after the descriptions, taking the next free place,
        // so a row points to it like to any description.
        pc.ausente = quint32(textos.size());
        textos.push_back(o.ausente);
    }

    template <class Fonte>
    void linha(const Fonte& fonte)
    {
        const size_t i = size_t(m.linhas_);
        // The row must exist before its cells are filled: the vectors are indexed at `i`, and
        // m.texto below rejects a row beyond linhas_.
        m.cresce(m.linhas_ + 1);
        for (size_t f = 0; f < m.campos_.size(); ++f) {
            auto& c = m.campos_[f];
            auto& pc = porCampo[f];
            if (pc.temRegistro) {
                c.indices[i] = lugarDaDescricao(pc, chaveDe(fonte, pc.chave));
            } else if (pc.coluna >= 0) {
                const int col = pc.coluna;
                switch (c.tipo) {
                case Campo::Texto: c.indices[i] = lugarDosBytes(f, fonte.bytes(col, apoio)); break;
                // Money is held in ten-thousandths: 12.34 is kept as 123400.
                case Campo::Moeda: c.numeros[i] = fonte.nulo(col) ? 0 : fonte.moeda(col).dezMilesimos(); break;
                case Campo::Inteiro: c.numeros[i] = fonte.nulo(col) ? 0 : fonte.inteiro(col); break;
                case Campo::Data: c.numeros[i] = fonte.nulo(col) ? DataNula : diaJuliano(fonte.campo(col).paraData()); break;
                case Campo::Qualquer: c.outros[i] = fonte.campo(col).paraQVariant(); break;
                }
            }
            // Runs after the cell is filled, because the stored key is taken from it. A Texto key
            // shares the cell's place. A Qualquer key has no place of its own, so its text is
            // entered in the field's texts. With `guardadas` false the stored key stays blank.
            if (c.chave && guardadas) {
                if (c.numerica())
                    c.numerosGuardados[i] = c.numeros[i];
                else
                    c.guardados[i] = c.tipo == Campo::Texto ? c.indices[i]
                                                            : lugarDosBytes(f, m.texto(int(i) + 1, int(f)).toStdString());
            }
        }
        m.guardada_[i] = guardadas;
    }
};

MatrizLinhas::MatrizLinhas(std::initializer_list<Campo> campos) : MatrizLinhas(QList<Campo>(campos)) {}

MatrizLinhas::MatrizLinhas(const QList<Campo>& campos)
{
    campos_.resize(size_t(campos.size()));
    for (qsizetype f = 0; f < campos.size(); ++f) campos_[size_t(f)].tipo = campos[f];
}

// A buffered text is decoded into a new string at each call; a listed one is returned from the
// list.
QString MatrizLinhas::textoDe(const Dados& c, quint32 lugar)
{
    if (!c.emBuffer) return c.textos[lugar];
    const Trecho t = c.trechos[lugar];
    return QString::fromUtf8(c.buffer.data() + t.inicio, qsizetype(t.tamanho));
}

// Example: the list "", "ab", "cde" becomes the buffer "abcde" with start and length 0,0 then 0,2
// then 2,3. Lengths are in UTF-8 bytes, not characters.
void MatrizLinhas::passaParaBuffer(Dados& c)
{
    c.trechos.clear();
    c.trechos.reserve(c.textos.size());
    c.buffer.clear();
    c.emBuffer = true;
    // Place p of the texts is place p of the buffer: the rows read so far keep their places.
    for (const QString& t : c.textos) {
        const QByteArray u = t.toUtf8();
        c.trechos.push_back({quint32(c.buffer.size()), quint32(u.size())});
        c.buffer.append(u.constData(), size_t(u.size()));
    }
    c.textos = {QString()};
}

quint32 MatrizLinhas::acrescentaAoBuffer(Dados& c, std::string_view bytes)
{
    // Starts and lengths are 32-bit, so a field's buffer may not pass 4294967295 bytes. The check
    // comes before any change, so a refused text leaves the buffer and the places as they were.
    if (c.buffer.size() + bytes.size() > std::numeric_limits<quint32>::max())
        throw std::length_error("MatrizLinhas: textos demais num campo");
    // The start is the buffer's size before the append, so this line must come first.
    c.trechos.push_back({quint32(c.buffer.size()), quint32(bytes.size())});
    c.buffer.append(bytes);
    return quint32(c.trechos.size() - 1);
}

// Removes the rows and their texts but keeps what describes the array: field kinds, key fields,
// page size and aoVerCampos. setCamposChave therefore need not be called again before another
// load.
void MatrizLinhas::limpa()
{
    // The memory goes too: a long list emptied should not stay held.
    for (auto& c : campos_) {
        c.textos = {QString()};
        c.emBuffer = false;
        c.buffer = {};
        c.trechos = {};
        c.indices = {};
        c.numeros = {};
        c.outros = {};
        c.guardados = {};
        c.numerosGuardados = {};
    }
    guardada_ = {};
    linhas_ = 0;
}

size_t MatrizLinhas::indice(int linha) const
{
    // Cell access relies on this check to turn a grid row, counted from 1, into a vector index. In
    // an empty array every row number throws.
    if (linha < 1 || linha > linhas_)
        throw std::out_of_range("MatrizLinhas: linha " + std::to_string(linha) + " fora de 1.." + std::to_string(linhas_));
    return size_t(linha - 1);
}

// Sizes just the vectors each field's kind uses, plus the stored-key vector of key fields, so the
// ones in use stay as long as the row count. New rows start blank and not stored: 0 is the place
// of the empty text, and dates start as DataNula.
void MatrizLinhas::cresce(int n)
{
    for (auto& c : campos_) {
        switch (c.tipo) {
        case Campo::Texto: c.indices.resize(size_t(n), 0); break;
        case Campo::Qualquer: c.outros.resize(size_t(n)); break;
        case Campo::Data: c.numeros.resize(size_t(n), DataNula); break;
        default: c.numeros.resize(size_t(n), 0); break;
        }
        if (c.chave && c.numerica())
            c.numerosGuardados.resize(size_t(n), 0);
        else if (c.chave)
            c.guardados.resize(size_t(n), 0);
    }
    guardada_.resize(size_t(n), false);
    linhas_ = n;
}

// A load grows the vectors as rows come; what they hold beyond the rows goes back.
void MatrizLinhas::ajusta()
{
    for (auto& c : campos_) {
        c.textos.shrink_to_fit();
        c.buffer.shrink_to_fit();
        c.trechos.shrink_to_fit();
        c.indices.shrink_to_fit();
        c.numeros.shrink_to_fit();
        c.outros.shrink_to_fit();
        c.guardados.shrink_to_fit();
        c.numerosGuardados.shrink_to_fit();
    }
    guardada_.shrink_to_fit();
}

void MatrizLinhas::carrega(const plataforma::db::Banco& banco, const QString& sql, const QList<Valor>& valores,
                           bool guardadas, const QList<Origem>& origens)
{
    limpa();
    try {
        Carga carga(*this, guardadas);
        for (size_t f = 0; f < campos_.size(); ++f) {
            if (origens.isEmpty()) {
                carga.porCampo[f].coluna = int(f);
            } else if (qsizetype(f) < origens.size()) {
                const Origem& o = origens[qsizetype(f)];
                // Registries are read here, before the main query starts, so each row finds its
                // description already in memory.
                if (o.registro.isEmpty())
                    carga.porCampo[f].coluna = o.coluna;
                else
                    carga.leRegistro(banco, f, o);
            }
        }
        // Must follow the registry reads, since it tells registry fields by the flag leRegistro
        // sets.
        carga.preparaPagina();
        // The columns are known only once a row is at hand, so names and columns are checked at
        // the first row, before any row enters the array.
        bool colunasConferidas = false;
        banco.percorre(sql, valores, [&](const LinhaConsulta& l) {
            if (!colunasConferidas) {
                if (aoVerCampos) {
                    QStringList nomes;
                    for (int i = 0; i < l.numeroCampos(); ++i) nomes << l.nomeCampo(i);
                    aoVerCampos(nomes);
                }
                // Without origens the array takes the columns the query has; origens name
                // columns the query must have.
                for (auto& pc : carga.porCampo) {
                    // With three fields and a query of two columns, field 2 has no column 2 to
                    // read, so it is set to -1 and stays blank.
                    if (origens.isEmpty() && pc.coluna >= l.numeroCampos()) pc.coluna = -1;
                    if (pc.coluna >= 0) (void)l.ehNulo(pc.coluna);
                    for (int c : pc.chave) (void)l.ehNulo(c);
                }
                colunasConferidas = true;
            }
            carga.linha(DaConsulta(l));
        });
    } catch (...) {
        // Rows already taken are discarded too, so a caller that catches the error does not see a
        // partial list.
        limpa();
        throw;
    }
    ajusta();
}

void MatrizLinhas::carrega(plataforma::db::Recordset rs, bool guardadas)
{
    limpa();
    if (aoVerCampos) {
        QStringList nomes;
        for (int i = 0; i < rs.numeroCampos(); ++i) nomes << rs.nomeCampo(i);
        aoVerCampos(nomes);
    }
    Carga carga(*this, guardadas);
    for (size_t f = 0; f < campos_.size(); ++f)
        if (int(f) < rs.numeroCampos()) carga.porCampo[f].coluna = int(f);
    // Reserved for every field whatever its kind; ajusta gives back what a field did not use.
    for (auto& c : campos_) {
        c.indices.reserve(size_t(rs.contaRegistros()));
        c.numeros.reserve(size_t(rs.contaRegistros()));
    }
    try {
        for (; !rs.eof(); rs.proximo()) carga.linha(DoRecordset(rs));
    } catch (...) {
        limpa();
        throw;
    }
    ajusta();
}

int MatrizLinhas::acrescentaValores(const QList<QVariant>& valores, bool guardada)
{
    cresce(linhas_ + 1);
    const int i = linhas_ - 1;
    // A list shorter than the fields yields invalid QVariants for the rest, which are stored as
    // blanks.
    for (int f = 0; f < campos(); ++f) guarda(i, f, valores.value(f));
    // Has to come after the cells are in, because it copies the key fields' current values.
    if (guardada) marcaGuardada(linhas_);
    return linhas_;
}

// Several rows may share a place, so a text is not overwritten where it lies. If rows 1 and 2 both
// point to place 3 and row 1 is edited, row 1 gets a new place and row 2 still reads the old text.
// Other places are not searched, so an edit may add a text the field already holds.
quint32 MatrizLinhas::lugar(Dados& c, const QString& texto, quint32 atual)
{
    if (texto.isEmpty()) return 0;
    if (textoDe(c, atual) == texto) return atual;
    if (c.emBuffer) {
        const QByteArray u = texto.toUtf8();
        return acrescentaAoBuffer(c, {u.constData(), size_t(u.size())});
    }
    c.textos.push_back(texto);
    return quint32(c.textos.size() - 1);
}

// Writes one cell, with `i` counted from 0, converting the value to the field's kind. It touches
// neither the stored flag nor the stored key, which is how an edited row can still be found by its
// database key.
void MatrizLinhas::guarda(int i, int campo, const QVariant& valor)
{
    auto& c = campos_[size_t(campo)];
    const size_t k = size_t(i);
    switch (c.tipo) {
    case Campo::Texto: c.indices[k] = lugar(c, TextoCampo(valor), c.indices[k]); break;
    // A money cell reaches the array only after its row was accepted, so it reads; a cell a
    // rule left unreadable counts 0 here, as a Null does.
    case Campo::Moeda: c.numeros[k] = LeValorCelula(valor).value_or(Moeda()).dezMilesimos(); break;
    case Campo::Inteiro: c.numeros[k] = valor.isNull() ? 0 : valor.toLongLong(); break;
    case Campo::Data: {
        QDate d = valor.toDate();
        // A typed date may arrive as text that toDate does not understand, so it gets a second
        // reading. If that fails as well, the cell becomes an empty date.
        if (!d.isValid() && valor.typeId() == QMetaType::QString) d = LeDataDigitada(valor.toString()).value_or(QDate());
        c.numeros[k] = diaJuliano(d);
        break;
    }
    case Campo::Qualquer: c.outros[k] = valor; break;
    }
}

QVariant MatrizLinhas::valor(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    const size_t k = indice(linha);
    switch (c.tipo) {
    case Campo::Texto: return textoDe(c, c.indices[k]);
    case Campo::Moeda:
    case Campo::Inteiro:
    case Campo::Data: return valorDoNumero(c, c.numeros[k]);
    case Campo::Qualquer: return c.outros[k];
    }
    return {};
}

QVariant MatrizLinhas::valorDoNumero(const Dados& c, qint64 n)
{
    switch (c.tipo) {
    case Campo::Moeda: return QVariant::fromValue(Moeda::deDezMilesimos(n));
    case Campo::Inteiro: return n;
    // The mark must be caught before the conversion, so that an empty date reads as an empty cell.
    case Campo::Data: return n == DataNula ? QVariant() : QVariant(QDate::fromJulianDay(n));
    default: return {};
    }
}

QString MatrizLinhas::texto(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    return c.tipo == Campo::Texto ? textoDe(c, c.indices[indice(linha)]) : TextoCampo(valor(linha, campo));
}

Moeda MatrizLinhas::moeda(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    // Money fields skip the QVariant and the reading of cell text; other kinds are read as a cell
    // would be, and an unreadable one counts 0.
    if (c.tipo == Campo::Moeda) return Moeda::deDezMilesimos(c.numeros[indice(linha)]);
    return LeValorCelula(valor(linha, campo)).value_or(Moeda());
}

qint64 MatrizLinhas::inteiro(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    // For a money field this is the raw count of ten-thousandths, not whole units: a cell of 12.34
    // gives 123400.
    if (c.tipo == Campo::Inteiro || c.tipo == Campo::Moeda) return c.numeros[indice(linha)];
    return valor(linha, campo).toLongLong();
}

void MatrizLinhas::setValor(int linha, int campo, const QVariant& v) { guarda(int(indice(linha)), campo, v); }

void MatrizLinhas::setMoeda(int linha, int campo, Moeda v)
{
    auto& c = campos_.at(size_t(campo));
    if (c.tipo == Campo::Moeda)
        c.numeros[indice(linha)] = v.dezMilesimos();
    else
        setValor(linha, campo, QVariant::fromValue(v));
}

void MatrizLinhas::leLinha(int linha, plataforma::ui::BufferLinha& b) const
{
    // Unlike valor, a row outside the array is no error here: the buffer is left untouched.
    if (linha < 1 || linha > linhas_) return;
    const int n = std::min(b.numeroColunas(), campos());
    for (int f = 0; f < n; ++f) b.setValor(f + 1, valor(linha, f));
}

int MatrizLinhas::acrescenta(const plataforma::ui::BufferLinha& b)
{
    // The new row is not stored, and chaveGuardada gives "" for it until marcaGuardada is called.
    cresce(linhas_ + 1);
    atualiza(linhas_, b);
    return linhas_;
}

void MatrizLinhas::atualiza(int linha, const plataforma::ui::BufferLinha& b)
{
    const int i = int(indice(linha));
    for (int f = 0; f < campos(); ++f) guarda(i, f, b.valor(f + 1));
}

void MatrizLinhas::remove(int linha)
{
    // Taken once, before anything is erased, so a bad row number throws while the vectors are
    // still whole.
    const auto k = std::ptrdiff_t(indice(linha));
    for (auto& c : campos_) {
        // Vectors the field's kind does not use are empty and are skipped. The others must all
        // lose the same position, or the fields would no longer line up by row. The removed row's
        // text stays among the field's texts.
        if (!c.indices.empty()) c.indices.erase(c.indices.begin() + k);
        if (!c.numeros.empty()) c.numeros.erase(c.numeros.begin() + k);
        if (!c.outros.empty()) c.outros.erase(c.outros.begin() + k);
        if (!c.guardados.empty()) c.guardados.erase(c.guardados.begin() + k);
        if (!c.numerosGuardados.empty()) c.numerosGuardados.erase(c.numerosGuardados.begin() + k);
    }
    guardada_.erase(guardada_.begin() + k);
    --linhas_;
}

// The place of row k's current key text, for the stored key.
quint32 MatrizLinhas::lugarDoGuardado(Dados& c, size_t k)
{
    if (c.tipo == Campo::Texto) return c.indices[k];
    // The field number comes from the position of `c` inside campos_, so `c` must be a reference
    // to an element of that vector, not a copy.
    const QString t = TextoCampo(valor(int(k) + 1, int(&c - campos_.data())));
    return lugar(c, t, c.guardados[k]);
}

// May be called with rows already present: stored rows take their current values as the stored
// key, the others stay blank. Fields marked by an earlier call remain key fields.
void MatrizLinhas::setCamposChave(const QList<int>& campos)
{
    for (int f : campos) {
        auto& c = campos_.at(size_t(f));
        c.chave = true;
        if (c.numerica()) {
            c.numerosGuardados.assign(size_t(linhas_), 0);
            for (size_t k = 0; k < size_t(linhas_); ++k)
                if (guardada_[k]) c.numerosGuardados[k] = c.numeros[k];
            continue;
        }
        c.guardados.assign(size_t(linhas_), 0);
        for (size_t k = 0; k < size_t(linhas_); ++k)
            if (guardada_[k]) c.guardados[k] = lugarDoGuardado(c, k);
    }
}

bool MatrizLinhas::guardada(int linha) const { return guardada_[indice(linha)]; }

void MatrizLinhas::marcaGuardada(int linha)
{
    const size_t k = indice(linha);
    // Call it once the row's edits are in the array: from here on chaveGuardada answers with the
    // new key, and the former one is no longer kept.
    guardada_[k] = true;
    for (auto& c : campos_)
        if (c.chave && c.numerica())
            c.numerosGuardados[k] = c.numeros[k];
        else if (c.chave)
            c.guardados[k] = lugarDoGuardado(c, k);
}

QString MatrizLinhas::chaveGuardada(int linha, int campo) const
{
    const auto& c = campos_.at(size_t(campo));
    if (!c.chave) throw std::logic_error("MatrizLinhas: o campo " + std::to_string(campo) + " não é da chave");
    const size_t k = indice(linha);
    // A row not stored has place 0 here, which already reads as the empty text.
    if (!c.numerica()) return textoDe(c, c.guardados[k]);
    // A number needs the flag, because 0 can be a real key: a stored 0 must read as its text,
    // while a row not stored must read as "".
    return guardada_[k] ? TextoCampo(valorDoNumero(c, c.numerosGuardados[k])) : QString();
}
