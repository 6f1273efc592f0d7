// The import layouts: each one against the body database's schema, and the refusal of a
// layout text with a fault in it.
#include "import/Layout.h"
#include "platform/db/Banco.h"
#include "platform/db/TipoColuna.h"
#include "support/ProgramaTemporario.h"

#include <QHash>
#include <cstring>
#include <utility>
#include <gtest/gtest.h>

using namespace importacao;
using plataforma::db::TipoColuna;

namespace {

// Answers what type a column has by asking the database afresh on each call; nothing is kept
// between calls but the open connection. That connection lasts as long as the object, so the file
// behind it must outlive the object.
class EsquemaDoBanco {
public:
    explicit EsquemaDoBanco(const QString& caminho) : banco_(plataforma::db::Banco::abre(caminho)) {}
    // The declared type of the column, or nullopt when table or column does not exist.
    std::optional<TipoColuna> tipo(const QString& tabela, const QString& coluna)
    {
        auto rs = banco_.consulta(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {tabela});
        // Names are compared without regard to case because SQLite treats column names that way: a
        // layout that writes a column in another case still names the same column.
        for (; !rs.eof(); rs.proximo())
            if (rs.campo(0).paraTexto().compare(coluna, Qt::CaseInsensitive) == 0)
                return plataforma::db::tipoColuna(rs.campo(1).paraTexto());
        return std::nullopt;
    }

private:
    plataforma::db::Banco banco_;
};

// Says whether a column of type t can hold what conversion c produces. It is looser than the exact
// comparison made by the exige lambda below, since numbers have more than one type that can take
// them.
bool combina(Conversao c, TipoColuna t)
{
    switch (c) {
    case Conversao::Texto:
    case Conversao::Mapa: return t == TipoColuna::Texto;
    // A whole number also fits a Real column, but not a Moeda one; amounts, in the next case, fit
    // Moeda or Real and not Inteiro.
    case Conversao::Inteiro: return t == TipoColuna::Inteiro || t == TipoColuna::Real;
    case Conversao::Moeda:
    case Conversao::Numero: return t == TipoColuna::Moeda || t == TipoColuna::Real;
    case Conversao::Data: return t == TipoColuna::Data;
    // No column type matches a Sequencia, so a field with this conversion that also names a column
    // is reported as a fault.
    case Conversao::Sequencia: return false;
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // that checks enum switches can point out a Conversao added later without a case here.
    return false;
}

}  // namespace

TEST(LayoutsDeImportacao, OsTrintaEDoisAnexosDaJanelaGenerica)
{
    // The lists are compared element by element, so the order counts as well as the contents: the
    // numbers must come in ascending order.
    EXPECT_EQ(AnexosComLayout(), (QList<int>{3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 17, 18, 19, 20,
                                             21, 24, 26, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 42}));
    // 22 and 40 are not in the list above; asking for such a number must give a null pointer,
    // which callers have to test for.
    EXPECT_EQ(LayoutDoAnexo(22), nullptr);
    EXPECT_EQ(LayoutDoAnexo(40), nullptr);
}

// Every table, column and key a layout names exists in the body database, and each column
// can take what the field's conversion gives it.
TEST(LayoutsDeImportacao, CadaLayoutConfereComOEsquemaDoBanco)
{
    // Declared before esquema so that it is destroyed after it: the connection closes before the
    // temporary program goes away.
    ProgramaTemporario programa;
    EsquemaDoBanco esquema(programa.arquivo(QStringLiteral("data/Tuvo.mdb")));
    // Faults are collected as text instead of failing one by one, so a single run shows every
    // mismatch in all the layouts.
    QStringList faltas;
    // Without a type only the column's existence is checked; with one, the declared type must be
    // exactly that.
    const auto exige = [&](int anexo, const QString& tabela, const QString& coluna, std::optional<TipoColuna> tipo = {}) {
        const auto t = esquema.tipo(tabela, coluna);
        if (!t)
            faltas << QStringLiteral("%1: %2.%3 não existe").arg(anexo).arg(tabela, coluna);
        else if (tipo && *t != *tipo)
            faltas << QStringLiteral("%1: %2.%3 de tipo inesperado").arg(anexo).arg(tabela, coluna);
    };
    for (int anexo : AnexosComLayout()) {
        const LayoutImportacao* l = LayoutDoAnexo(anexo);
        // An assertion that stops the test, because the pointer is dereferenced from here on.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->anexo, anexo);
        if (!l->tabelaExistencia.isEmpty()) exige(anexo, l->tabelaExistencia, QStringLiteral("BimReferencia"));
        // The filter column is looked for in the existence table, as it narrows the search made
        // there.
        if (!l->filtroColuna.isEmpty()) exige(anexo, l->tabelaExistencia, l->filtroColuna);
        for (const QString& t : l->exclusoes) exige(anexo, t, QStringLiteral("BimReferencia"));
        for (const QString& j : l->janelas)
            if (!j.startsWith(QStringLiteral("frmAnexo"))) faltas << QStringLiteral("%1: janela %2").arg(anexo).arg(j);
        for (const RegistroLayout& r : l->registros) {
            // Every table a run writes loses its bimester rows on a "Sim" (Anexo 03 has no bimester).
            if (!r.colunaBimestre.isEmpty()) {
                exige(anexo, r.tabela, r.colunaBimestre, TipoColuna::Texto);
                // A table that has a bimester column but is missing from exclusoes is a fault only
                // when the layout asks its question: after a "Sim" the old rows would stay beside
                // the new ones.
                if (l->pergunta && !l->exclusoes.contains(r.tabela, Qt::CaseInsensitive))
                    faltas << QStringLiteral("%1: %2 não é excluída pela substituição").arg(anexo).arg(r.tabela);
            }
            if (r.id) exige(anexo, r.tabela, r.id->coluna, TipoColuna::Inteiro);
            // Both lists start empty for each record, so two records of one layout may use the
            // same columns and positions.
            QStringList gravadas;
            QList<std::pair<int, int>> posicoes;
            for (const CampoLayout& c : r.campos) {
                // A field without a column is not stored, so it takes no part in the checks of
                // columns, repeats and overlaps below.
                if (c.coluna.isEmpty()) continue;
                if (gravadas.contains(c.coluna, Qt::CaseInsensitive))
                    faltas << QStringLiteral("%1: coluna %2 gravada duas vezes").arg(anexo).arg(c.coluna);
                gravadas << c.coluna;
                // Both ends of a range are included. Fields at 1-2 and 3-9 do not overlap, since 3
                // <= 2 is false; 26-39 and 39-40 do, since 39 <= 39 and 26 <= 40, sharing position
                // 39.
                for (const auto& [de, ate] : posicoes)
                    if (c.inicio <= ate && de <= c.fim)
                        faltas << QStringLiteral("%1: %2 sobrepõe outro campo").arg(anexo).arg(c.coluna);
                posicoes << std::pair{c.inicio, c.fim};
                const auto t = esquema.tipo(r.tabela, c.coluna);
                if (!t)
                    faltas << QStringLiteral("%1: %2.%3 não existe").arg(anexo).arg(r.tabela, c.coluna);
                else if (!combina(c.conversao, *t))
                    faltas << QStringLiteral("%1: %2.%3 não recebe a conversão do campo").arg(anexo).arg(r.tabela, c.coluna);
            }
            // Here the type must match exactly: an Inteiro check against a Real column is a fault,
            // though combina would accept that pair for a field.
            for (const ConferenciaLayout& c : r.conferencias)
                exige(anexo, c.tabela, c.coluna, c.inteiro ? TipoColuna::Inteiro : TipoColuna::Texto);
            // A record with a parent stores the parent's id in an integer column of its own. Each
            // table the parent may come from must offer that id, the code it is found by and the
            // bimester.
            if (r.pai) {
                exige(anexo, r.tabela, r.pai->coluna, TipoColuna::Inteiro);
                for (const PaiLayout::Origem& o : r.pai->opcoes) {
                    exige(anexo, o.tabela, o.colunaId, TipoColuna::Inteiro);
                    exige(anexo, o.tabela, r.pai->colunaCodigo);
                    exige(anexo, o.tabela, QStringLiteral("BimReferencia"));
                }
            }
        }
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// Each text has a single fault, so the message can be tied to it. The loader must throw a
// runtime_error whose text starts with the name it was given and contains the reason.
TEST(LayoutsDeImportacao, UmTextoDeLayoutComDefeitoERecusadoDizendoOnde)
{
    const QByteArray registro = R"("registros": [{"tabela": "t", "campos": [%1]}])";
    const struct {
        const char* campo;
        const char* motivo;
    } casos[] = {
        {R"({"coluna": "Valor", "de": 26, "ate": 39, "conversão": "moeda"})", "chave desconhecida \"conversão\""},
        {R"({"coluna": "Valor", "de": 39, "ate": 26})", "posições inválidas"},
        {R"({"coluna": "Valor", "de": 26, "ate": 39, "conversao": "dinheiro"})", "conversão desconhecida"},
        {R"({"nome": "Seq", "de": 1, "ate": 2, "chave": true})", "chave ou soNovo sem coluna"},
        {R"({"coluna": "Sit", "de": 1, "ate": 1, "conversao": "mapa"})", "conversão mapa sem mapa"},
        {R"({"coluna": "Valor", "de": 26})", "falta \"ate\""},
    };
    for (const auto& c : casos) {
        // replace changes the array it is called on, so it works on a copy and the template keeps
        // its %1 for the next case.
        const QByteArray json = "{\"anexo\": 5, " + QByteArray(registro).replace("%1", c.campo) + "}";
        try {
            // If the loader returns, the faulty text was accepted and the next line records the
            // failure. An exception of another type is not caught here and fails the test too.
            CarregaLayout(json, QStringLiteral("anexo05.json"));
            ADD_FAILURE() << "aceito: " << c.campo;
        } catch (const std::runtime_error& e) {
            const QString texto = QString::fromUtf8(e.what());
            EXPECT_TRUE(texto.startsWith(QStringLiteral("anexo05.json"))) << e.what();
            EXPECT_TRUE(texto.contains(QString::fromUtf8(c.motivo))) << e.what();
        }
    }
    // A dedicated importer's window: every text is required, a misspelt key refused.
    const QByteArray campo = QByteArray(registro).replace("%1", R"({"coluna": "Valor", "de": 1, "ate": 2})");
    // Everything the window needs except "recusaTipo"; completa adds it, and the other two cases
    // start from that full text.
    const QByteArray semRecusa =
        R"("legenda": "L", "tituloDialogo": "T", "tipos": ["DESPESA"], "prefixoLog": "DE", "rotuloLog": "R")";
    const QByteArray completa = semRecusa + R"(, "recusaTipo": "X")";
    // The third case removes the only entry, leaving "tipos": [], so a key that is present but
    // empty is refused as well as a missing one.
    const std::pair<QByteArray, const char*> janelas[] = {
        {semRecusa, "falta \"recusaTipo\""},
        {completa + R"(, "legendas": "L")", "chave desconhecida \"legendas\""},
        {QByteArray(completa).replace("\"DESPESA\"", ""), "\"tipos\" está vazia"},
    };
    for (const auto& [janela, motivo] : janelas) {
        try {
            CarregaLayout("{\"anexo\": 1, \"janela\": {" + janela + "}, " + campo + "}", QStringLiteral("importa1D.json"));
            ADD_FAILURE() << "aceito: " << janela.constData();
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("importa1D.json / janela"))) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(motivo))) << e.what();
        }
    }
    // Text cut off in the middle and a layout with no records both end in the same exception type.
    EXPECT_THROW(CarregaLayout("{\"anexo\": 5, \"registros\": [", QStringLiteral("x")), std::runtime_error);
    EXPECT_THROW(CarregaLayout("{\"anexo\": 5, \"registros\": []}", QStringLiteral("x")), std::runtime_error);
}

TEST(LayoutsDeImportacao, CampoAchadoPeloNomeEmQualquerCaixa)
{
    // As read from its text and as a record made by hand (searched field by field): the same
    // positions, a name in another case found, an accented letter of another case too.
    const LayoutImportacao lido = CarregaLayout(
        R"({"anexo": 5, "registros": [{"tabela": "t", "campos": [{"nome": "Codigo", "de": 1, "ate": 2},
            {"nome": "Descrição", "de": 3, "ate": 9}, {"nome": "ValorPago", "de": 10, "ate": 23}]}]})",
        QStringLiteral("anexo05.json"));
    RegistroLayout feito;
    // Only the fields are filled in by hand, so the lookup has to work from them alone.
    feito.campos = lido.registros.first().campos;
    // The whole name must match: "Valor" does not find "ValorPago", a trailing blank makes another
    // name, and an empty name finds nothing.
    const std::pair<const char*, int> casos[] = {{"Codigo", 0},    {"CODIGO", 0},    {"descrição", 1}, {"DESCRIÇÃO", 1},
                                                 {"valorpago", 2}, {"Valor", -1},    {"ValorPago ", -1}, {"", -1}};
    // The cast gives both pointers the same type, without which the braced list has no type to
    // deduce.
    for (const RegistroLayout* r : {&lido.registros.first(), static_cast<const RegistroLayout*>(&feito)}) {
        for (const auto& [nome, indice] : casos) {
            EXPECT_EQ(r->indice(QString::fromUtf8(nome)), indice) << nome;
            // Compared by address: campo must point into the record's own list, not at a copy, and
            // be null where indice gives -1.
            EXPECT_EQ(r->campo(QString::fromUtf8(nome)), indice < 0 ? nullptr : &r->campos[indice]) << nome;
        }
    }
}

// A literal name is remembered by its address: names whose addresses share a slot of the
// remembered ones, asked in turn, each give their own field, and a name the record lacks -1.
TEST(LayoutsDeImportacao, NomesLiteraisDeEnderecosVizinhosAchamCadaUmOSeu)
{
    const LayoutImportacao lido = CarregaLayout(
        R"({"anexo": 5, "registros": [{"tabela": "t", "campos": [{"nome": "A", "de": 1, "ate": 2},
            {"nome": "B", "de": 3, "ate": 9}, {"nome": "C", "de": 10, "ate": 23}]}]})",
        QStringLiteral("anexo05.json"));
    const RegistroLayout& r = lido.registros.first();
    // Four names 512 bytes apart (the same slot for any slot count dividing 64), and their neighbours.
    static char nomes[2048] = {};
    // The lower-case names at 8 and 520 show that case is ignored on this path too.
    const struct {
        size_t onde;
        const char* nome;
        int indice;
    } casos[] = {{0, "A", 0}, {512, "B", 1}, {1024, "C", 2}, {1536, "D", -1}, {8, "c", 2}, {520, "a", 0}};
    // All names are in place before the first lookup. As answers are remembered by address, text
    // changed afterwards could get the answer of the old name.
    for (const auto& c : casos) std::strcpy(nomes + c.onde, c.nome);
    // Later rounds ask again for names whose slot another name has used meanwhile; a slot trusted
    // without comparing addresses would give "B" the index of "A".
    for (int volta = 0; volta < 3; ++volta)
        for (const auto& c : casos) EXPECT_EQ(r.indiceDoLiteral(nomes + c.onde), c.indice) << c.nome << " volta " << volta;
}
