/*
 * Turns the fields of a line already read into values for the database and runs the small queries
 * its checks need. Each reader has one internal function that works by field position; the public
 * overloads find the position or the name and pass both on, so that a failure or log entry can
 * name the field. A malformed amount or date throws CampoInvalido, except in DataSeHouver, which
 * logs it, and EhData, which answers false. The text and date helpers build their bytes in the
 * caller's buffers, and the queries go to the database held by the shared estado().
 */
#include "ValoresDaLinha.h"

#include "ExecucaoImportacao.h"
#include "core/EstadoTrabalho.h"
#include "platform/base/Cp1252.h"
#include "platform/db/InstrucaoPreparada.h"
#include "platform/db/Recordset.h"

#include <QDate>

#include <stdexcept>

namespace importacao {

using plataforma::db::Valor;

namespace {
// The failure names the field as the caller does.
Moeda valorOuZero(const RegistroLido& r, int campo, const QString& nome)
{
    // The blank test comes first because an absent amount counts as zero, while text that is no
    // amount must reach the throw below.
    if (r.branco(campo)) return {};
    const auto m = r.moeda(campo);
    if (!m) throw CampoInvalido(nome, r.texto(campo), MotivoValorInvalido());
    return *m;
}
}  // namespace

Moeda ValorOuZero(const RegistroLido& r, const QString& campo) { return valorOuZero(r, r.indice(campo), campo); }

// The position indexes the layout's field list directly, so it must lie within that list.
Moeda ValorOuZero(const RegistroLido& r, int campo) { return valorOuZero(r, campo, r.layout().campos[campo].nome); }

namespace {
Valor dataOuNulo(const RegistroLido& r, int i, const QString& campo)
{
    // Three outcomes are told apart: no value means the text is not a date, an invalid QDate means
    // the field is blank, and a valid one is the date itself.
    const auto d = r.data(i);
    if (!d) throw CampoInvalido(campo, r.texto(i), MotivoDataInvalida());
    return d->isValid() ? Valor(*d) : Valor();
}

bool ehData(const RegistroLido& r, int i)
{
    const auto d = r.data(i);
    return d && d->isValid();
}

Valor dataSeHouver(const RegistroLido& r, int i, const QString& campo)
{
    const auto d = r.data(i);
    // A blank field also fails this test, but it holds an invalid QDate rather than nothing, so it
    // skips the warning and returns null silently.
    if (d && d->isValid()) return *d;
    // Stored without it, and the log says so: the user does not lose a date without a word.
    if (!d && r.execucao())
        r.execucao()->avisaCampo(campo, r.texto(i), QStringLiteral("não é uma data no formato dd/mm/aaaa; gravado sem a data"));
    return Valor();
}
}  // namespace

Valor DataOuNulo(const RegistroLido& r, const QString& campo) { return dataOuNulo(r, r.indice(campo), campo); }
bool EhData(const RegistroLido& r, const QString& campo) { return ehData(r, r.indice(campo)); }
Valor DataSeHouver(const RegistroLido& r, const QString& campo) { return dataSeHouver(r, r.indice(campo), campo); }
Moeda ValorOuZero(const RegistroLido& r, const char* campo) { return valorOuZero(r, r.indice(campo), QString::fromLatin1(campo)); }
Valor DataOuNulo(const RegistroLido& r, const char* campo) { return dataOuNulo(r, r.indice(campo), QString::fromLatin1(campo)); }
bool EhData(const RegistroLido& r, const char* campo) { return ehData(r, r.indice(campo)); }
Valor DataSeHouver(const RegistroLido& r, const char* campo) { return dataSeHouver(r, r.indice(campo), QString::fromLatin1(campo)); }
Valor DataOuNulo(const RegistroLido& r, int campo) { return dataOuNulo(r, campo, r.layout().campos[campo].nome); }
bool EhData(const RegistroLido& r, int campo) { return ehData(r, campo); }
Valor DataSeHouver(const RegistroLido& r, int campo) { return dataSeHouver(r, campo, r.layout().campos[campo].nome); }

QByteArrayView SemApostrofoUtf8(const RegistroLido& r, int campo, TextoUtf8& apoio)
{
    const QByteArrayView b = r.bytesAparados(campo);
    bool simples = true;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and never
    // pass the comparison.
    for (const char c : b)
        if (c == '\'' || static_cast<unsigned char>(c) >= 0x80) {
            simples = false;
            break;
        }
    // The result points into the line's own bytes here, and the buffers are left untouched.
    if (simples) return b;
    // "´" is 0xB4 in Windows-1252.
    apoio.cp1252.assign(b.data(), size_t(b.size()));
    for (char& c : apoio.cp1252)
        if (c == '\'') c = char(0xB4);
    // Apostrophes are replaced before the conversion, while the accent is still one byte and the
    // text keeps its length.
    return plataforma::emUtf8(apoio.cp1252, apoio.utf8);
}

void VinculaData(plataforma::db::InstrucaoPreparada& st, int n, const Valor& data, std::string& apoio)
{
    // A null, or anything else that is not a date, is bound as it came.
    if (data.tipo() != Valor::Tipo::Data) {
        st.vincula(n, data);
        return;
    }
    const QDate d = data.paraData();
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    // Years of other than four digits: as the statement writes them.
    if (!d.isValid() || ano < 1 || ano > 9999) {
        st.vincula(n, data);
        return;
    }
    // Each digit is cut out by division: for 7 March 2024 the year gives 2, 0, 2, 4, the month 0,
    // 3 and the day 0, 7, so the text is 2024-03-07.
    const char t[10] = {char('0' + ano / 1000), char('0' + ano / 100 % 10), char('0' + ano / 10 % 10), char('0' + ano % 10), '-',
                        char('0' + mes / 10),   char('0' + mes % 10),       '-',                       char('0' + dia / 10), char('0' + dia % 10)};
    apoio.assign(t, 10);
    st.vinculaUtf8(n, QByteArrayView(apoio.data(), qsizetype(apoio.size())));
}

bool Existe(const QString& sql, const QList<Valor>& valores) { return !estado().BancoOrgao.consulta(sql, valores).eof(); }

Valor Primeiro(const QString& sql, const QList<Valor>& valores)
{
    auto rs = estado().BancoOrgao.consulta(sql, valores);
    return rs.eof() ? Valor() : rs.campo(0);
}

qint64 ProximaChave(const char* tabela, const char* coluna)
{
    // Table and column names cannot be bound as parameters, so they are put into the SQL text and
    // must come from the program, never from a line. max() over an empty table still yields one
    // row, holding null. Nothing reserves the number: the row must be inserted before the next
    // call, or the same key is returned again.
    const Valor m = Primeiro(QStringLiteral("SELECT max(%1) FROM %2").arg(QLatin1String(coluna), QLatin1String(tabela)), {});
    return m.ehNulo() ? 1 : m.paraInteiro() + 1;
}

}  // namespace importacao
